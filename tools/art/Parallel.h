#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace art {

/// Runs work(i) for every i below count on up to `threads` threads. When some calls throw, the
/// exception of the lowest i is rethrown, so that a build reports the same fault every time.
template <typename Work>
void parallelFor(size_t count, unsigned threads, Work work) {
    std::vector<std::exception_ptr> errors(count);
    std::atomic<size_t> next = 0;
    auto worker = [&] {
        for (size_t i; (i = next++) < count;) {
            try {
                work(i);
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < std::max(1u, threads) && t < count; ++t) pool.emplace_back(worker);
    worker();
    for (auto& thread : pool) thread.join();
    for (auto& error : errors)
        if (error) std::rethrow_exception(error);
}

} // namespace art
