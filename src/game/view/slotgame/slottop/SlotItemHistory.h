#pragma once

#include "game/view/slotgame/slottop/SlotTopRow.h"

namespace game {

/// A history row of the 20-line slots.
class SlotItemHistory final : public SlotTopRow {
public:
    SlotItemHistory() : SlotTopRow(Kind::History) {}
};

} // namespace game
