#pragma once

#include "game/view/slotgame/slotbase/SlotWinLine.h"

namespace game {

/// Vad Arav's lines, computed from the pay-line table over cells 165 wide and 131 high: from the
/// window's left edge to the first reel's centre, from centre to centre, and on to the right edge.
class RidIzevWinLine final : public SlotWinLine {
public:
    static constexpr float CELL_W = 165;
    static constexpr float CELL_H = 131;
    [[nodiscard]] std::vector<Stroke> strokesOf(int idx) const override;
};

} // namespace game
