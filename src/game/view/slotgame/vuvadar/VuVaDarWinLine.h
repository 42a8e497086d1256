#pragma once

#include "game/view/slotgame/slotbase/SlotWinLine.h"

namespace game {

/// Vu Va Dar's twenty lines, laid out by hand over its reel window (Z23 draws the same).
class VuVaDarWinLine : public SlotWinLine {
public:
    [[nodiscard]] std::vector<Stroke> strokesOf(int idx) const override;
};

} // namespace game
