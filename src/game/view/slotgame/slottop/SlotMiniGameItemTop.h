#pragma once

#include "game/view/slotgame/slottop/SlotTopRow.h"

namespace game {

/// A top row of the card mini slots and the X2 slot.
class SlotMiniGameItemTop final : public SlotTopRow {
public:
    SlotMiniGameItemTop() : SlotTopRow(Kind::MiniGameTop) {}
};

} // namespace game
