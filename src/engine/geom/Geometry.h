/*
 * Small value types for positions, rectangles, transforms and colours, built on one another: a
 * matrix maps points, and maps a rectangle by way of its corners. A rectangle is a corner and a
 * size, with y growing downwards, so its far edges are derived whenever they are compared.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

struct Point {
    float x = 0, y = 0;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Point, Point) = default;
    [[nodiscard]] float length() const { return std::sqrt(x * x + y * y); }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    [[nodiscard]] float right() const { return x + width; }
    [[nodiscard]] float bottom() const { return y + height; }
    // The far edges are left out: a rectangle from 0 with width 10 holds x = 0 but not x = 10, so
    // two that share an edge never both claim a point.
    [[nodiscard]] bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
    [[nodiscard]] bool isEmpty() const { return width <= 0 || height <= 0; }
    /// The smallest rectangle that holds both, an empty one included where it lies.
    [[nodiscard]] Rect united(const Rect& o) const {
        float l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    [[nodiscard]] Rect intersected(const Rect& o) const {
        float l = std::max(x, o.x), t = std::max(y, o.y);
        float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Rectangles that don't meet give size 0, not a negative one: spans 0 to 10 and 20 to 30
        // give l = 20, r = 10 and width 0.
        return {l, t, std::max(0.f, r - l), std::max(0.f, b - t)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    [[nodiscard]] Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// This transform after `inner`: first inner, then this.
    [[nodiscard]] Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    [[nodiscard]] Matrix inverted() const {
        float det = a * d - b * c;
        // A transform that flattens the plane has no inverse; the all-zero matrix sends every
        // point to the origin and avoids dividing by zero.
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The offset is carried back through the inverted linear part: x' = 2x + 10 becomes x =
        // 0.5x' - 5.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    /// The bounds of a rectangle after this transform.
    [[nodiscard]] Rect applyToRect(const Rect& r) const {
        // All four corners are needed, since a rotation or flip can make any of them the
        // outermost.
        Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                      apply({r.right(), r.bottom()})};
        float l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) l = std::min(l, q.x), t = std::min(t, q.y), rr = std::max(rr, q.x), bb = std::max(bb, q.y);
        return {l, t, rr - l, bb - t};
    }
    [[nodiscard]] bool isAxisAligned() const { return b == 0 && c == 0; }
};

/// A colour as 0xRRGGBB with a separate alpha, as the views write it.
struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    static constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
        // The casts keep the low eight bits of each shift. Alpha is expected from 0 to 1 and is
        // rounded: 0.5 gives 127.5 + 0.5 = 128.
        return {std::uint8_t(hex >> 16), std::uint8_t(hex >> 8), std::uint8_t(hex), std::uint8_t(alpha * 255 + 0.5f)};
    }
    [[nodiscard]] constexpr std::uint32_t hex() const { return std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | b; }
    friend bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{};

} // namespace eng
