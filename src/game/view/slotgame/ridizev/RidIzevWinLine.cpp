/*
 * Turns a pay line's row numbers into strokes through the middles of the cells.
 */
#include "game/view/slotgame/ridizev/RidIzevWinLine.h"

#include "game/controller/logic/SlotRules.h"

namespace game {

std::vector<SlotWinLine::Stroke> RidIzevWinLine::strokesOf(int idx) const {
    std::vector<Stroke> strokes;
    // An index that is no pay line gives no strokes.
    if (!SlotRules::isLine(idx)) return strokes;
    const auto rows = SlotRules::getIdxLine(idx);
    // Row 1 lies at y 131 + 65.5 = 196.5, and reel 1 at x 165 + 82.5 = 247.5.
    auto level = [](int row) { return CELL_H * float(row) + CELL_H / 2; };
    auto centre = [](int reel) { return CELL_W * float(reel) + CELL_W / 2; };
    strokes.push_back({{0, level(rows[0])}, {centre(0), level(rows[0])}});
    for (int w = 1; w < SlotRules::REELS; ++w)
        strokes.push_back({{centre(w - 1), level(rows[std::size_t(w - 1)])}, {centre(w), level(rows[std::size_t(w)])}});
    strokes.push_back({{centre(SlotRules::REELS - 1), level(rows[4])}, {CELL_W * SlotRules::REELS, level(rows[4])}});
    return strokes;
}

} // namespace game
