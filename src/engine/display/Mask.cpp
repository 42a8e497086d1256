#include "engine/display/Mask.h"

namespace eng {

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
    triangles.resize(triangles.size() / 3 * 3);
    m->triangles_ = std::move(triangles);
    return m;
}

Ref<Mask> Mask::picture(Ref<Texture> texture, float threshold) {
    auto m = make<Mask>(Kind::Picture);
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

float cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool inTriangle(Point p, Point a, Point b, Point c) {
    float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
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
        for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3)
            if (inTriangle(p, triangles_[i], triangles_[i + 1], triangles_[i + 2])) return true;
        return false;
    }
    return false;
}

} // namespace eng
