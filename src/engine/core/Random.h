#pragma once

#include <cstdint>
#include <random>

namespace eng {

/// The injected random source: seeded, so that a test or a replay gives the same draws.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed) : engine_(seed) {}
    void seed(std::uint64_t s) { engine_.seed(s); }
    /// A whole number from lo to hi, both included.
    std::int64_t between(std::int64_t lo, std::int64_t hi) {
        if (hi <= lo) return lo;
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(engine_);
    }
    /// A real from 0 up to 1.
    double unit() { return std::uniform_real_distribution<double>(0, 1)(engine_); }
    std::mt19937_64& engine() { return engine_; }

private:
    std::mt19937_64 engine_;
};

} // namespace eng
