#pragma once

#include "game/view/slotgame/slotbase/SlotReelsView.h"

namespace game {

/// Vu Va Dar's reels: five of 150 x 120 cells side by side in a 750 x 360 window.
class VuVaDarSpin final : public SlotReelsView {
public:
    VuVaDarSpin() : SlotReelsView({.reelX = {0, 150, 300, 450, 600}, .windowWidth = 750, .windowHeight = 360}) {}
};

} // namespace game
