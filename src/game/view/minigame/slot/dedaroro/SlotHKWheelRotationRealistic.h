#pragma once

#include "game/view/slotgame/slotbase/SlotWheelRotationRealisticBase.h"

namespace game {

/// The driver of one Zezuz Azi reel: the shared reel driver, unchanged.
class SlotHKWheelRotationRealistic final : public SlotWheelRotationRealisticBase {
public:
    explicit SlotHKWheelRotationRealistic(SlotWheelBase& reel) : SlotWheelRotationRealisticBase(reel) {}
};

} // namespace game
