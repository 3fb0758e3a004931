#pragma once
// Spreading a few independent tries over the machine's cores, for a
// computation that wants the first of them that succeeds. A thread the
// system will not start (a per-user process limit, a container's task limit,
// no memory left for a stack) is no error: the tries run on the threads that
// did start and on the calling thread, or on the calling thread alone, and
// the answer is the same.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <thread>
#include <vector>

namespace common {

// How the program learns the number of cores and starts a thread. Tests
// replace them to run as on a machine of so many cores whose system refuses
// some starts (by throwing std::system_error, as std::thread does); an empty
// member is the system's own.
struct ThreadCalls {
    std::function<unsigned()> cores;
    std::function<std::thread(std::function<void()> work)> start;
};
void SetThreadCalls(ThreadCalls calls);

// The cores of the machine, at least 1.
unsigned Cores();
// A new thread running `work`; throws (std::system_error) when the system
// will not start it.
std::thread StartThread(std::function<void()> work);

// The first of `n` tries (n >= 1) for which `riuscita(i)` says yes, or the
// last when none does. The first try runs alone, as most computations need
// no other; the others run several at a time, in their order, on as many
// threads as the machine has cores: `riuscita` must be safe to call from
// any thread, for different tries at once. A try after one that already
// succeeded is not started. Which try is chosen never depends on how many
// threads could be started.
template <class Riuscita>
size_t PrimaRiuscita(size_t n, Riuscita riuscita)
{
    if (n == 0)
        return 0;  // nothing to try
    if (riuscita(0) || n == 1)
        return 0;
    std::atomic<size_t> prossima{1};
    std::atomic<size_t> migliore{n};
    auto lavora = [&] {
        for (;;) {
            const size_t i = prossima.fetch_add(1);
            if (i >= n || i > migliore.load())
                return;
            if (riuscita(i)) {
                size_t m = migliore.load();
                while (i < m && !migliore.compare_exchange_weak(m, i)) {
                }
            }
        }
    };
    std::vector<std::thread> aiuti;
    try {
        const size_t quanti = std::min<size_t>(Cores(), n - 1) - 1;
        // Room for every thread first: a thread started is never left
        // unjoined by a vector that could not grow.
        aiuti.reserve(quanti);
        while (aiuti.size() < quanti)
            aiuti.push_back(StartThread(lavora));
    } catch (const std::exception&) {
        // No more threads: the ones started and this one take every try.
    }
    lavora();
    for (std::thread& t : aiuti)
        t.join();
    return migliore.load() < n ? migliore.load() : n - 1;
}

}  // namespace common
