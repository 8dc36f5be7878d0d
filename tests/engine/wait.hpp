#pragma once
// Waiting for something another thread or process does: until it holds or a generous deadline
// passes, so that a busy machine is slow rather than wrong.
#include <chrono>
#include <thread>

namespace test {

constexpr std::chrono::seconds kGenerousDeadline{60};

// True when done() held before the deadline.
template <class Done>
bool WaitFor(Done done, std::chrono::steady_clock::duration deadline = kGenerousDeadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace test
