#pragma once

#include "game/view/slotgame/slotbase/SlotWheelBase.h"

namespace game {

/// One Zezuz Azi reel: three gem cells with no gap, over the seven gem textures. Its cells are
/// `SlotHKIcon`s, the driver's hidden one too, because the Zezuz Azi screen builds them.
class SlotHKWheel final : public SlotWheelBase {
public:
    static constexpr int ROWS = 3;
    explicit SlotHKWheel(std::vector<eng::Ref<eng::Texture>> icons) : SlotWheelBase(ROWS, std::move(icons), 0) {}
};

} // namespace game
