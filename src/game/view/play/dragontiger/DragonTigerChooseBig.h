#pragma once

#include "game/view/play/dragontiger/DragonTigerTile.h"

namespace game {

/// The large door of a Dragon Tiger side, 315 × 140, darker, with the side's name and its odds.
class DragonTigerChooseBig final : public DragonTigerTile {
public:
    explicit DragonTigerChooseBig(std::string_view title);
    static constexpr float kWidth = 315, kHeight = 140;
};

} // namespace game
