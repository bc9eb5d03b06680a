#pragma once
// Waiting for a condition that another process or thread brings about.

#include <windows.h>

#include <chrono>

namespace rig {

// Polls `condition` until it holds or `deadline` has passed; true when it held.
template <class Condition>
bool WaitUntil(Condition condition,
               std::chrono::milliseconds deadline = std::chrono::milliseconds(10000)) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        Sleep(10);
    }
}

} // namespace rig
