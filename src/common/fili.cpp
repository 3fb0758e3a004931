/*
 * Routes the core count and thread starts through one process-wide set of replaceable calls, using
 * hardware_concurrency and std::thread when a member is empty.
 */
#include "common/fili.h"

#include <algorithm>
#include <utility>

namespace common {

namespace {

ThreadCalls& Calls()
{
    static ThreadCalls calls;
    return calls;
}

}  // namespace

void SetThreadCalls(ThreadCalls calls)
{
    Calls() = std::move(calls);
}

unsigned Cores()
{
    const auto& call = Calls().cores;
    // hardware_concurrency may answer 0, which max lifts to 1.
    return std::max(1u, call ? call() : std::thread::hardware_concurrency());
}

std::thread StartThread(std::function<void()> work)
{
    const auto& call = Calls().start;
    return call ? call(std::move(work)) : std::thread(std::move(work));
}

}  // namespace common
