#pragma once
// A machine whose system refuses to start threads, for the tests of what
// spreads its work over several: as long as a ThreadFault lives, the program
// sees `cores` cores, and the `refused`-th start of a thread (counting from
// 1; 0 refuses none) throws std::system_error as std::thread does on EAGAIN,
// once or, with `fromThenOn`, together with every later start.

#include "common/fili.h"

#include <functional>
#include <system_error>
#include <thread>
#include <utility>

class ThreadFault {
public:
    ThreadFault(unsigned cores, int refused = 0, bool fromThenOn = false)
    {
        common::SetThreadCalls({
            [cores] { return cores; },
            [this, refused, fromThenOn](std::function<void()> work) {
                const int n = ++m_asked;
                if (refused > 0 && (n == refused || (fromThenOn && n > refused))) {
                    ++m_refused;
                    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                            "thread refused");
                }
                return std::thread(std::move(work));
            },
        });
    }
    ~ThreadFault() { common::SetThreadCalls({}); }
    ThreadFault(const ThreadFault&) = delete;
    ThreadFault& operator=(const ThreadFault&) = delete;

    // How many thread starts were asked for, and how many of them refused.
    int Asked() const { return m_asked; }
    int Refused() const { return m_refused; }

private:
    int m_asked = 0;
    int m_refused = 0;
};

// The refusals every user of threads is tried with: the first, second or
// third start refused, once or from then on.
struct Refusal {
    int which;
    bool fromThenOn;
    const char* name;
};
inline const Refusal kRefusals[] = {
    {1, false, "1st start refused once"},   {1, true, "every start refused"},
    {2, false, "2nd start refused once"},   {2, true, "2nd start refused and every later one"},
    {3, false, "3rd start refused once"},   {3, true, "3rd start refused and every later one"},
};
