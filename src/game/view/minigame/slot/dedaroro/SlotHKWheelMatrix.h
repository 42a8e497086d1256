#pragma once

#include "game/view/slotgame/slotbase/SlotWheelMatrixBase.h"

namespace game {

/// The five Zezuz Azi reels, left to right; "end_rotation" once all have stopped.
class SlotHKWheelMatrix final : public SlotWheelMatrixBase {
public:
    explicit SlotHKWheelMatrix(std::vector<eng::Ref<SlotWheelBase>> wheels) : SlotWheelMatrixBase(std::move(wheels)) {}
};

} // namespace game
