/*
 * Drives a row of reels through one spin: begin starts them staggered, answer hands over the
 * result, settle halts them. Wheels without a rotation handler are skipped throughout.
 */
#include "game/view/slotgame/slotbase/SlotReelSpin.h"

#include "game/view/slotgame/slotbase/SlotWheelRotationRealisticBase.h"

namespace game {

// With step 0.2, reel 2 gets (0.5 + 0.4) * 8 / 0.5 = 14.4, cut to 14.
int SlotReelSpin::offIconsOf(int index, double step) {
    // A tiny margin keeps rounding from costing a whole pitch in the cut.
    return int((BASE_DURATION + step * index) * BASE_OFF_ICONS / BASE_DURATION + 1e-9);
}

void SlotReelSpin::settle(const std::vector<eng::Ref<SlotWheelBase>>& wheels) {
    for (const auto& wheel : wheels)
        if (auto* driver = wheel->rotation_handler()) driver->settle();
}

void SlotReelSpin::begin(const std::vector<eng::Ref<SlotWheelBase>>& wheels,
                         const std::vector<std::vector<int>>& strips, double step) {
    settle(wheels);
    // Stops at the shorter list, so a wheel without a strip stays still.
    for (std::size_t i = 0; i < wheels.size() && i < strips.size(); ++i) {
        auto* driver = wheels[i]->rotation_handler();
        if (!driver) continue;
        const int index = int(i);
        driver->setForceSameBehaviour(true, BASE_OFF_ICONS, BASE_DURATION);
        driver->SetIcons(strips[i]);
        driver->SetTransition(EASING, offIconsOf(index, step), int(BASE_DURATION + step * index));
        // Reel 0 has no left neighbour and waits for none.
        if (i > 0) driver->setWheelToWaitFor(wheels[i - 1].get());
        driver->BeginRotation(START_GAP * index, 0);
    }
}

void SlotReelSpin::answer(const std::vector<eng::Ref<SlotWheelBase>>& wheels,
                          const std::vector<std::vector<int>>& rows) {
    for (std::size_t i = 0; i < wheels.size() && i < rows.size(); ++i) {
        if (auto* driver = wheels[i]->rotation_handler()) {
            // The target goes in before the answer is signalled, so the driver has its rows when
            // it may stop.
            driver->setTarget(rows[i]);
            driver->gotAnswer();
        }
    }
}

} // namespace game
