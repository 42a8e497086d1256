#include "engine/display/Polyline.h"

#include "engine/display/Painter.h"

namespace eng {

Polyline::Polyline(std::vector<Point> points, float width, std::vector<Color> colors)
    : points_(std::move(points)), colors_(std::move(colors)), width_(width) {
    if (colors_.empty()) colors_.push_back(kWhite);
    build();
}

void Polyline::setPoints(std::vector<Point> points) {
    points_ = std::move(points);
    build();
}

void Polyline::build() {
    corners_.clear();
    vertexColors_.clear();
    indices_.clear();
    const float half = width_ / 2;
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        Point a = points_[i], b = points_[i + 1], d = b - a;
        float len = d.length();
        if (len == 0) continue;
        // Each segment reaches half the width past its ends, so that joints show no notch.
        Point along = d * (half / len), across{-along.y, along.x};
        a = a - along, b = b + along;
        auto base = std::uint16_t(corners_.size());
        corners_.insert(corners_.end(), {a + across, a - across, b + across, b - across});
        Color c = colors_[std::min(i, colors_.size() - 1)];
        vertexColors_.insert(vertexColors_.end(), 4, c);
        for (int k : {0, 1, 2, 1, 3, 2}) indices_.push_back(std::uint16_t(base + k));
        if (corners_.size() > 65000) break;
    }
    invalidate();
}

Rect Polyline::contentBounds() const {
    // What is drawn, with the width and the reach past the ends; the points alone for a line of no length.
    const auto& outline = corners_.empty() ? points_ : corners_;
    if (outline.empty()) return {};
    float l = outline[0].x, t = outline[0].y, r = l, b = t;
    for (Point p : outline) l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
    return {l, t, r - l, b - t};
}

void Polyline::draw(Painter& painter, const Matrix& m, float alpha) {
    if (!indices_.empty()) painter.drawTriangles(corners_, vertexColors_, indices_, m, alpha);
}

} // namespace eng
