#pragma once

#include "game/view/slotgame/slotbase/SlotReelsView.h"

namespace game {

/// Z23's reels: Vu Va Dar's five of 150 x 120 cells side by side in a 750 x 360 window.
class Z23Spin final : public SlotReelsView {
public:
    Z23Spin() : SlotReelsView({.reelX = {0, 150, 300, 450, 600}, .windowWidth = 750, .windowHeight = 360}) {}
};

} // namespace game
