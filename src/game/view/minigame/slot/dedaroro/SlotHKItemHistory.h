#pragma once

#include "game/view/slotgame/slottop/SlotTopRow.h"

namespace game {

/// A row of the player's own Zezuz Azi spins: date and time, lines played, total stake, winning lines
/// or the jackpot mark, and winnings.
class SlotHKItemHistory final : public SlotTopRow {
public:
    SlotHKItemHistory() : SlotTopRow(Kind::ZezuzHistory) {}
};

} // namespace game
