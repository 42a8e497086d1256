#pragma once

#include "engine/display/Node.h"

#include <cstdint>
#include <vector>

namespace eng {

/// A line through points, of a width in local units. Each segment takes the colour of its starting
/// point, or the last colour given when there are fewer colours than points.
class Polyline : public Node {
public:
    Polyline(std::vector<Point> points, float width, std::vector<Color> colors = {kWhite});

    void setPoints(std::vector<Point> points);
    [[nodiscard]] const std::vector<Point>& points() const { return points_; }

protected:
    void draw(Painter& painter, const Matrix& m, float alpha) override;
    [[nodiscard]] Rect contentBounds() const override;
    [[nodiscard]] bool hasContent() const override { return !points_.empty(); }

private:
    void build();

    std::vector<Point> points_;
    std::vector<Color> colors_;
    float width_;
    std::vector<Point> corners_;
    std::vector<Color> vertexColors_;
    std::vector<std::uint16_t> indices_;
};

} // namespace eng
