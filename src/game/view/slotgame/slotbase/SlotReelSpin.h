#pragma once

#include "engine/core/Ref.h"
#include "game/view/slotgame/slotbase/SlotWheelBase.h"

#include <functional>
#include <vector>

namespace game {

/// How every reel game spins its reels: each reel eases 8 symbols in 0.5 s, runs 3 symbols further
/// per reel to its left (with the step 0.2; half as far with 0.1), then turns until its answer is in
/// and its left neighbour is stopping, and stops 0.5 s later. Reels start 0.1 s apart.
struct SlotReelSpin {
    static constexpr int BASE_OFF_ICONS = 8;
    static constexpr double BASE_DURATION = 0.5;
    static constexpr double START_GAP = 0.1;
    static constexpr const char* EASING = "WheelInOutBouncePlain";

    /// Pitches that reel `index` travels: (0.5 + step * index) * 8 / 0.5, cut to a whole number.
    [[nodiscard]] static int offIconsOf(int index, double step);
    /// Ends or settles what a reel still does, then starts every reel on a strip of `strips[i]` (the
    /// ids that follow the reel's current values).
    static void begin(const std::vector<eng::Ref<SlotWheelBase>>& wheels, const std::vector<std::vector<int>>& strips,
                      double step);
    /// Gives every reel its result rows, top first.
    static void answer(const std::vector<eng::Ref<SlotWheelBase>>& wheels, const std::vector<std::vector<int>>& rows);
    /// Stops every reel at once on its place: for a view that goes, or a result that overtakes one.
    static void settle(const std::vector<eng::Ref<SlotWheelBase>>& wheels);
};

} // namespace game
