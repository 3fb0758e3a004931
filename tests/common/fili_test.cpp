// The first successful of several tries, spread over threads: the same
// answer whatever number of threads the system lets start.

#include "common/fili.h"
#include "thread_faults.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <set>
#include <string>
#include <vector>

using common::PrimaRiuscita;

namespace {

// Eight tries, the ones in `buone` succeeding, and the try that must be chosen.
struct Prove {
    const char* nome;
    std::set<size_t> buone;
    size_t scelta;
};
const Prove kProve[] = {
    {"the first succeeds", {0, 4}, 0},
    {"the second", {1, 2, 7}, 1},
    {"one in the middle", {5}, 5},
    {"two succeed: the earlier is taken", {3, 6}, 3},
    {"the last", {7}, 7},
    {"none: the last is taken", {}, 7},
};

// Runs the tries and checks the choice, that no try ran twice and that
// every try up to the chosen one ran.
void Controlla(const Prove& p)
{
    constexpr size_t n = 8;
    std::vector<std::atomic<int>> corse(n);
    const size_t scelta = PrimaRiuscita(n, [&](size_t i) {
        ++corse[i];
        return p.buone.count(i) > 0;
    });
    EXPECT_EQ(scelta, p.scelta);
    for (size_t i = 0; i < n; ++i) {
        EXPECT_LE(corse[i].load(), 1) << "try " << i;
        if (i <= p.scelta) {
            EXPECT_EQ(corse[i].load(), 1) << "try " << i;
        }
    }
}

}  // namespace

TEST(PrimaRiuscita, TheChoiceIsTheFirstSuccessWithThreadsToSpare)
{
    for (unsigned cores : {1u, 2u, 4u, 8u, 64u})
        for (const Prove& p : kProve) {
            SCOPED_TRACE(std::string(p.nome) + ", cores " + std::to_string(cores));
            ThreadFault fault(cores);
            Controlla(p);
            // The first try runs alone; after it, one thread per core
            // beyond the caller's, no more than the tries left.
            EXPECT_EQ(fault.Asked(), p.scelta == 0 ? 0 : int(std::min(cores, 7u)) - 1);
            EXPECT_EQ(fault.Refused(), 0);
        }
}

// A thread the system will not start is no error: the tries run on the
// threads that did start and on the caller, and the choice is the same.
TEST(PrimaRiuscita, AThreadTheSystemRefusesChangesNothing)
{
    for (const Refusal& r : kRefusals)
        for (const Prove& p : kProve) {
            SCOPED_TRACE(std::string(p.nome) + ", " + r.name);
            ThreadFault fault(8, r.which, r.fromThenOn);
            Controlla(p);
            if (p.scelta > 0) {
                EXPECT_EQ(fault.Asked(), r.which) << "starting stops at the first refusal";
                EXPECT_EQ(fault.Refused(), 1);
            }
        }
}

TEST(PrimaRiuscita, OneTryRunsAndIsChosen)
{
    for (bool riesce : {true, false}) {
        ThreadFault fault(8, 1, true);
        int corse = 0;
        EXPECT_EQ(PrimaRiuscita(1, [&](size_t i) {
                      EXPECT_EQ(i, 0u);
                      ++corse;
                      return riesce;
                  }),
                  0u);
        EXPECT_EQ(corse, 1);
        EXPECT_EQ(fault.Asked(), 0);
    }
}
