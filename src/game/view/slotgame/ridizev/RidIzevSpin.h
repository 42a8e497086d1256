#pragma once

#include "game/view/slotgame/slotbase/SlotReelsView.h"

namespace game {

/// Vad Arav's reels: 166 apart from x 6, in an 825 x 393 window of 131-high rows.
class RidIzevSpin final : public SlotReelsView {
public:
    RidIzevSpin() : SlotReelsView({.reelX = {6, 172, 338, 504, 670}, .windowWidth = 825, .windowHeight = 393}) {}
};

} // namespace game
