#pragma once

#include "engine/display/Node.h"
#include "engine/display/Polyline.h"

#include <functional>
#include <vector>

namespace game {

/// A line chart: one line of a width and colour through points given in the chart's own space, with
/// an optional marker centred on each point above the line. Plotting again replaces the line and
/// the markers.
class LineChart final : public eng::Node {
public:
    using Marker = std::function<eng::Ref<eng::Node>(int index)>;
    LineChart(float lineWidth, eng::Color color);

    void plot(std::vector<eng::Point> points, const Marker& marker = {});
    [[nodiscard]] const std::vector<eng::Point>& points() const { return line_->points(); }
    [[nodiscard]] int markerCount() const { return markers_->numChildren(); }

private:
    eng::Ref<eng::Polyline> line_;
    eng::Ref<eng::Node> markers_;
};

} // namespace game
