#pragma once

#include "game/view/play/dragontiger/DragonTigerTile.h"

namespace game {

/// A small door of a Dragon Tiger side, 120 × 100: a suit picture, or the title of small or big.
class DragonTigerChooseSmall final : public DragonTigerTile {
public:
    explicit DragonTigerChooseSmall(std::string_view strIcon = "", std::string_view title = "");
    static constexpr float kWidth = 120, kHeight = 100;
};

} // namespace game
