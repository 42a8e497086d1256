/*
 * Gathers the strokes of the won lines in one child node, made at the first valid line and kept
 * when cleared. Each stroke is laid twice, a dark one 8 wide and then the coloured one 5 wide,
 * which leaves an edge of 1.5 on either side.
 */
#include "game/view/slotgame/slotbase/SlotWinLine.h"

#include "engine/display/Polyline.h"
#include "game/controller/logic/SlotRules.h"

namespace game {

namespace {
constexpr float kEdge = 3;
constexpr eng::Color kEdgeColour = eng::Color::rgb(0x100305, 0.7f);
} // namespace

void SlotWinLine::addLine(int idx) {
    // This comes first because `idx` is used below to index lineColours.
    if (!SlotRules::isLine(idx)) return;
    if (!line_) line_ = eng::make<eng::Node>();
    const std::uint32_t rgb = SlotRules::lineColours[std::size_t(idx)];
    const eng::Color colour = eng::Color::rgb(rgb);
    for (const auto& [from, to] : strokesOf(idx)) {
        line_->addChild<eng::Polyline>(std::vector<eng::Point>{from, to}, LINE_WIDTH + kEdge,
                                       std::vector<eng::Color>{kEdgeColour});
        line_->addChild<eng::Polyline>(std::vector<eng::Point>{from, to}, LINE_WIDTH, std::vector<eng::Color>{colour});
        ++strokes_;
    }
    // The one drawing goes on top of the overlay again each time.
    addChild(line_);
}

void SlotWinLine::clearLine() {
    if (line_) line_->removeChildren();
    strokes_ = 0;
}

} // namespace game
