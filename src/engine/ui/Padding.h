#pragma once

namespace eng {

/// Insets of a box, in stage units.
struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;
    static Padding all(float v) { return {v, v, v, v}; }
};

} // namespace eng
