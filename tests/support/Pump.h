#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace test {

/// Calls `poll` until `done` holds or `limit` passes; true when it holds. For tests over real
/// sockets, whose time is the network's and not a clock's.
inline bool pumpUntil(const std::function<void()>& poll, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace test
