#pragma once

#include <cstdint>

namespace eng {

/// Clock time and delays in whole milliseconds.
using Millis = std::int64_t;

inline constexpr int kFramesPerSecond = 60;

/// Milliseconds from seconds, rounded to the nearest.
constexpr Millis seconds(double s) { return Millis(s * 1000 + (s >= 0 ? 0.5 : -0.5)); }

} // namespace eng
