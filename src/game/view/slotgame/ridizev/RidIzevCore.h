#pragma once

#include "game/view/slotgame/slotbase/SlotMachinePanel.h"

namespace game {

/// The Vad Arav machine: the same game as Vu Va Dar in a wider window, the jackpot on a black box,
/// the buttons of the lists in a column at the right of the reels.
class RidIzevCore final : public SlotMachinePanel {
public:
    RidIzevCore();
    static const SlotPanelLayout LAYOUT;
};

} // namespace game
