#pragma once

#include "game/view/slotgame/slottop/SlotTopRow.h"

namespace game {

/// A top row of the 20-line slots.
class SlotItemTop final : public SlotTopRow {
public:
    SlotItemTop() : SlotTopRow(Kind::Top) {}
};

} // namespace game
