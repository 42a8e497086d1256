/*
 * Makes clip shapes and answers hit tests against them. Each maker fills only the fields its kind
 * needs, and `hidesAll` and `contains` then switch on that kind. A mesh is also tested once, when
 * made, for being a simple convex fan, and the resulting outline is kept beside its triangles.
 */
#include "engine/display/Mask.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace {

// Twice the signed area of the triangle o, a, b: the sign tells which way it turns, and zero means
// the points lie on one line.
float cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

/// The polygon that the triangles cover when they are one triangle, or a fan round the first point
/// of the first triangle in which each triangle starts where the one before ended, all turning one
/// way, whose corners make a convex polygon going round once; empty otherwise.
std::vector<Point> convexFanOutline(const std::vector<Point>& t) {
    // The length must be a multiple of three, as the loop reads whole triangles. A square given as
    // (0,0) (1,0) (1,1) and (0,0) (1,1) (0,1) yields (0,0) (1,0) (1,1) (0,1).
    if (t.empty()) return {};
    const Point centre = t[0];
    std::vector<Point> outline{centre, t[1]};
    float sign = 0;
    for (std::size_t i = 0; i < t.size(); i += 3) {
        if (!(t[i] == centre) || (i > 0 && !(t[i + 1] == t[i - 1]))) return {};
        const float turn = cross(t[i], t[i + 1], t[i + 2]);
        if (turn * sign < 0) return {};
        if (turn != 0) sign = turn;
        if (!(t[i + 2] == outline.back())) outline.push_back(t[i + 2]);
    }
    // A fan that comes back to its centre would otherwise list that corner twice.
    if (outline.back() == centre) outline.pop_back();
    if (sign == 0 || !isConvexPolygon(outline)) return {};
    return outline;
}

} // namespace

bool isConvexPolygon(const std::vector<Point>& polygon) {
    const std::size_t n = polygon.size();
    if (n < 3) return false;
    float sign = 0, turned = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = polygon[i], b = polygon[(i + 1) % n], c = polygon[(i + 2) % n];
        const float turn = cross(a, b, c);
        if (turn * sign < 0) return false;
        if (turn != 0) sign = turn;
        const Point u = b - a, v = c - b;
        // Adds the signed angle between neighbouring edges. Turning one way is not enough: a
        // five-pointed star drawn in one stroke does so too, but totals two full turns, where a
        // convex polygon totals one.
        turned += std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y);
    }
    return sign != 0 && std::abs(std::abs(turned) - 2 * std::numbers::pi_v<float>) < 0.01f;
}

Ref<Mask> Mask::rectangle(Rect rect) {
    auto m = make<Mask>(Kind::Rectangle);
    m->rect_ = rect;
    return m;
}

Ref<Mask> Mask::circle(Point centre, float radius) {
    auto m = make<Mask>(Kind::Circle);
    m->centre_ = centre;
    m->radius_ = radius;
    m->rect_ = {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
    return m;
}

Ref<Mask> Mask::mesh(std::vector<Point> triangles) {
    auto m = make<Mask>(Kind::Mesh);
    // Drops one or two leftover points, so 8 become 6; this must come before the outline is worked
    // out.
    triangles.resize(triangles.size() / 3 * 3);
    m->triangles_ = std::move(triangles);
    m->outline_ = convexFanOutline(m->triangles_);
    return m;
}

Ref<Mask> Mask::picture(Ref<Texture> texture, float threshold) {
    auto m = make<Mask>(Kind::Picture);
    // The size is read before the texture is moved away on the next step.
    if (texture) m->rect_ = {0, 0, texture->width(), texture->height()};
    m->texture_ = std::move(texture);
    m->threshold_ = threshold;
    return m;
}

bool Mask::hidesAll() const {
    switch (kind_) {
    case Kind::Rectangle:
        return rect_.isEmpty();
    case Kind::Circle:
        return radius_ <= 0;
    case Kind::Mesh:
        return triangles_.empty();
    case Kind::Picture:
        return !texture_ || rect_.isEmpty();
    }
    return true;
}

namespace {

bool inTriangle(Point p, Point a, Point b, Point c) {
    float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    // Mixed signs mean outside. Either winding works, and a point on an edge gives a zero and
    // counts as inside.
    bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

} // namespace

bool Mask::contains(Point p) const {
    switch (kind_) {
    case Kind::Rectangle:
    case Kind::Picture:
        return rect_.contains(p);
    case Kind::Circle:
        return (p - centre_).length() <= radius_;
    case Kind::Mesh:
        // Tests the triangles rather than the outline, which is empty for meshes that are not
        // convex fans.
        for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3)
            if (inTriangle(p, triangles_[i], triangles_[i + 1], triangles_[i + 2])) return true;
        return false;
    }
    return false;
}

} // namespace eng
