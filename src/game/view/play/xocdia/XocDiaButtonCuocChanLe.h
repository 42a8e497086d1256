#pragma once

#include "game/view/play/BetDoorTile.h"

namespace game {

/// The wide Xóc Đĩa door of even (type 1, its labels right-aligned) or odd (any other type, left-
/// aligned): the total 5 below the top and the own stake 95 below it, the lit picture shifted by
/// (-17, -13).
class XocDiaButtonCuocChanLe final : public BetDoorTile {
public:
    explicit XocDiaButtonCuocChanLe(int type);

    void defaulSkill(eng::Ref<eng::Texture> picture) { defaultSkill(std::move(picture)); }

    static constexpr float kWidth = 290, kHeight = 150;
};

} // namespace game
