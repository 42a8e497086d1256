#pragma once

#include "engine/core/Object.h"
#include "engine/geom/Geometry.h"
#include "engine/render/Texture.h"

#include <vector>

namespace eng {

/// A clip for a node and its children, in the node's own space. Touches outside it miss.
class Mask : public Object {
public:
    enum class Kind : std::uint8_t { Rectangle, Circle, Mesh, Picture };

    /// Keeps what lies inside `rect`; right under any scale and turn.
    static Ref<Mask> rectangle(Rect rect);
    static Ref<Mask> circle(Point centre, float radius);
    /// Keeps what the triangles cover (three points each); an empty mesh hides everything.
    static Ref<Mask> mesh(std::vector<Point> triangles);
    /// Keeps what lies under the picture's pixels of alpha at least `threshold` (0..1), with the
    /// picture drawn at (0, 0) in design units.
    static Ref<Mask> picture(Ref<Texture> texture, float threshold = 0.5f);

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] const Rect& rect() const { return rect_; }
    [[nodiscard]] Point centre() const { return centre_; }
    [[nodiscard]] float radius() const { return radius_; }
    [[nodiscard]] const std::vector<Point>& triangles() const { return triangles_; }
    /// For a mesh that is one triangle, or a fan of triangles round a shared first point that makes
    /// a convex polygon: that polygon's corners in order. Empty for any other mesh.
    [[nodiscard]] const std::vector<Point>& convexOutline() const { return outline_; }
    [[nodiscard]] const Ref<Texture>& texture() const { return texture_; }
    [[nodiscard]] float threshold() const { return threshold_; }
    /// Whether the mask keeps nothing at all.
    [[nodiscard]] bool hidesAll() const;

    /// Whether a point of the masked node's space is kept. A picture mask keeps its whole box.
    [[nodiscard]] bool contains(Point p) const;

    /// Use the named makers above.
    explicit Mask(Kind kind) : kind_(kind) {}

private:
    Kind kind_;
    Rect rect_;
    Point centre_;
    float radius_ = 0;
    std::vector<Point> triangles_;
    std::vector<Point> outline_;
    Ref<Texture> texture_;
    float threshold_ = 0.5f;
};

/// Whether a polygon turns one way only, or goes straight on, and goes round once.
[[nodiscard]] bool isConvexPolygon(const std::vector<Point>& polygon);

} // namespace eng
