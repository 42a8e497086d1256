#pragma once

#include "game/view/slotgame/slotbase/SlotReelsView.h"

namespace game {

/// Vo Va Zadad Uzuz Ar's reels: five of 120 x 98 cells, 2 apart, in a 612 x 300 window, on the two
/// pushes of each spin.
class RiDaRovorIvevOdSpin final : public SlotReelsView {
public:
    RiDaRovorIvevOdSpin()
        : SlotReelsView({.reelX = {1.5f, 123.5f, 245.5f, 367.5f, 489.5f},
                         .reelY = 1,
                         .windowWidth = 612,
                         .windowHeight = 300,
                         .gap = 2,
                         .symbolPrefix = "ZUVUZItem",
                         .resultType = "SlotUpdateMatchStatus",
                         .twoPhase = true}) {}
};

} // namespace game
