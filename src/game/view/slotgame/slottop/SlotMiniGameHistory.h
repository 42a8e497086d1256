#pragma once

#include "game/view/slotgame/slottop/SlotTopRow.h"

namespace game {

/// A history row of the card mini slots.
class SlotMiniGameHistory final : public SlotTopRow {
public:
    SlotMiniGameHistory() : SlotTopRow(Kind::MiniGameHistory) {}
};

} // namespace game
