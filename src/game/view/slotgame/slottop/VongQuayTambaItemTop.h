#pragma once

#include "game/view/slotgame/slottop/SlotTopRow.h"

namespace game {

/// A top row of the wheel of fortune.
class VongQuayTambaItemTop final : public SlotTopRow {
public:
    VongQuayTambaItemTop() : SlotTopRow(Kind::WheelTop) {}
};

} // namespace game
