#pragma once

#include "engine/geom/Geometry.h"
#include "game/view/BaseScreen.h"

#include <utility>
#include <vector>

namespace game {

/// Draws the pay lines that a spin won over the reels, each in its colour, 5 wide over a dark edge,
/// until `clearLine`. The games give the strokes of each line.
class SlotWinLine : public BaseScreen {
public:
    static constexpr float LINE_WIDTH = 5;
    using Stroke = std::pair<eng::Point, eng::Point>;

    /// Draws line `idx` (0 to 19) beside those drawn; any other index draws nothing.
    void addLine(int idx);
    void clearLine();
    [[nodiscard]] int strokeCount() const { return strokes_; }
    [[nodiscard]] virtual std::vector<Stroke> strokesOf(int idx) const = 0;

private:
    eng::Ref<eng::Node> line_;
    int strokes_ = 0;
};

} // namespace game
