#pragma once

#include "game/view/play/BetDoorTile.h"

namespace game {

/// A Xóc Đĩa door of a count of red faces: the total 5 below the top and the own stake 80 below
/// it, both 29 in, the lit picture shifted by (-5, -14).
class XocDiaButtonCuoc final : public BetDoorTile {
public:
    XocDiaButtonCuoc();

    static constexpr float kWidth = 178, kHeight = 120;
};

} // namespace game
