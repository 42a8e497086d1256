#pragma once

#include "game/view/slotgame/slottop/SlotTopRow.h"

namespace game {

/// A row of the Zezuz Azi ranking: date, player (on the left), lines played, total stake, winning
/// lines or the jackpot mark, and winnings.
class SlotHKItemTop final : public SlotTopRow {
public:
    SlotHKItemTop() : SlotTopRow(Kind::ZezuzTop) {}
};

} // namespace game
