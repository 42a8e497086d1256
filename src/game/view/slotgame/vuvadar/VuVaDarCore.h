#pragma once

#include "game/view/slotgame/slotbase/SlotMachinePanel.h"

namespace game {

/// The Vu Va Dar machine: the reels under a pagoda roof, the buttons of the lists in a column at the
/// left edge.
class VuVaDarCore final : public SlotMachinePanel {
public:
    VuVaDarCore();
    static const SlotPanelLayout LAYOUT;
};

} // namespace game
