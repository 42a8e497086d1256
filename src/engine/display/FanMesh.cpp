/*
 * Builds a triangle fan once, in the constructor, and hands the same arrays to the painter at each
 * draw. The centre is point 0 and the ring follows from 1, so the bounds always have a point to
 * start from.
 */
#include "engine/display/FanMesh.h"

#include "engine/display/Painter.h"

#include <cmath>

namespace eng {

FanMesh::FanMesh(Point centre, Color centreColor, std::vector<Point> ring, std::vector<Color> ringColors, bool closed) {
    // Indices are 16-bit, so a longer ring is cut before they could wrap round.
    if (ring.size() > 65000) ring.resize(65000);
    points_.push_back(centre);
    colors_.push_back(centreColor);
    for (std::size_t i = 0; i < ring.size(); ++i) {
        points_.push_back(ring[i]);
        // When there are fewer colours than ring points, the last colour serves for the rest.
        colors_.push_back(ringColors.empty() ? centreColor : ringColors[std::min(i, ringColors.size() - 1)]);
    }
    const auto n = std::uint16_t(ring.size());
    for (std::uint16_t i = 1; i < n; ++i) indices_.insert(indices_.end(), {0, i, std::uint16_t(i + 1)});
    if (closed && n > 2) indices_.insert(indices_.end(), {0, n, 1});
}

Ref<FanMesh> FanMesh::sector(float radius, float from, float to, Color color, int segments) {
    std::vector<Point> ring;
    segments = std::max(1, segments);
    // A full turn leaves out its end point, which would fall on the first: 48 segments take 48
    // points, an arc 49.
    bool full = std::abs(to - from) >= 6.2831f;
    int count = full ? segments : segments + 1;
    for (int i = 0; i < count; ++i) {
        float a = from + (to - from) * float(i) / float(segments);
        ring.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return make<FanMesh>(Point{0, 0}, color, std::move(ring), std::vector<Color>{color}, full);
}

Rect FanMesh::contentBounds() const {
    float l = points_[0].x, t = points_[0].y, r = l, b = t;
    for (Point p : points_) l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
    return {l, t, r - l, b - t};
}

void FanMesh::draw(Painter& painter, const Matrix& m, float alpha) {
    if (!indices_.empty()) painter.drawTriangles(points_, colors_, indices_, m, alpha);
}

} // namespace eng
