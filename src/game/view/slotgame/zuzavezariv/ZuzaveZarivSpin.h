#pragma once

#include "game/view/slotgame/slotbase/SlotReelsView.h"

namespace game {

/// Radavu Zidor's reels: five of 154 x 133 cells in a 775 x 400 window, stopping half as far apart
/// as the others, on the two pushes of each spin.
class ZuzaveZarivSpin final : public SlotReelsView {
public:
    ZuzaveZarivSpin()
        : SlotReelsView({.reelX = {0, 154, 308, 462, 616},
                         .windowWidth = 775,
                         .windowHeight = 400,
                         .step = 0.1,
                         .symbolPrefix = "ZuzaveZarivItem",
                         .resultType = "SlotUpdateMatchStatus",
                         .twoPhase = true}) {}
};

} // namespace game
