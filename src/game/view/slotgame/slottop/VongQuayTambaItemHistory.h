#pragma once

#include "game/view/slotgame/slottop/SlotTopRow.h"

namespace game {

/// A history row of the wheel of fortune.
class VongQuayTambaItemHistory final : public SlotTopRow {
public:
    VongQuayTambaItemHistory() : SlotTopRow(Kind::WheelHistory) {}
};

} // namespace game
