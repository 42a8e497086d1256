#pragma once

#include "game/view/slotgame/slotbase/SlotMachinePanel.h"

namespace game {

class TopMenuGameSlot;

/// The Z23 machine: the reels in a stadium frame that hangs out to the left of the panel, the slot
/// top bar with the player's balances over it, the buttons of the lists in a column at the left edge.
/// The screen centres it by its backdrop, so the hanging frame does not move it.
class Z23Core final : public SlotMachinePanel {
public:
    Z23Core();
    static const SlotPanelLayout LAYOUT;

    [[nodiscard]] float centringWidth() const override;
    [[nodiscard]] TopMenuGameSlot& topBar() const { return *topBar_; }

private:
    eng::Ref<TopMenuGameSlot> topBar_;
};

} // namespace game
