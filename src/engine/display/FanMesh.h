#pragma once

#include "engine/display/Node.h"

#include <cstdint>
#include <vector>

namespace eng {

/// A filled shape of coloured triangles spread from a centre to a ring of points (pie slices,
/// wheel segments, soft glows with a transparent rim).
class FanMesh : public Node {
public:
    /// `ring` goes round the centre; `ringColors` gives one colour per ring point, or one for all.
    FanMesh(Point centre, Color centreColor, std::vector<Point> ring, std::vector<Color> ringColors,
            bool closed = true);

    /// A disc or an arc of `segments` between two angles (radians), all in one colour.
    static Ref<FanMesh> sector(float radius, float from, float to, Color color, int segments = 48);

protected:
    void draw(Painter& painter, const Matrix& m, float alpha) override;
    [[nodiscard]] Rect contentBounds() const override;
    [[nodiscard]] bool hasContent() const override { return points_.size() > 2; }

private:
    std::vector<Point> points_;
    std::vector<Color> colors_;
    std::vector<std::uint16_t> indices_;
};

} // namespace eng
