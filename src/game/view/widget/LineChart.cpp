/*
 * Draws a line with markers in a node added after it, and so above it; `plot` rebuilds both.
 */
#include "game/view/widget/LineChart.h"

namespace game {

LineChart::LineChart(float lineWidth, eng::Color color)
    : line_(addChild<eng::Polyline>(std::vector<eng::Point>{}, lineWidth, std::vector<eng::Color>{color})),
      markers_(addChild<eng::Node>()) {}

void LineChart::plot(std::vector<eng::Point> points, const Marker& marker) {
    markers_->removeChildren();
    if (marker)
        for (std::size_t i = 0; i < points.size(); ++i) {
            auto node = marker(int(i));
            if (!node) continue;
            const eng::Rect box = node->localBounds();
            // Subtracting the box's own origin centres markers not drawn from 0: with x -5 and
            // width 10, a point at 50 gives 50 - 5 + 5 = 50.
            node->setPosition(points[i].x - box.width / 2 - box.x, points[i].y - box.height / 2 - box.y);
            markers_->addChild(node);
        }
    // Moved last, since the loop above still reads the points.
    line_->setPoints(std::move(points));
}

} // namespace game
