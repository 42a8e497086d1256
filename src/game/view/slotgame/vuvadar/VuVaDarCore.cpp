#include "game/view/slotgame/vuvadar/VuVaDarCore.h"

#include "game/view/slotgame/vuvadar/VuVaDarSpin.h"
#include "game/view/slotgame/vuvadar/VuVaDarWinLine.h"

namespace game {

// The win lines are drawn for reels 132 below and 195 right of the overlay's origin.
const SlotPanelLayout VuVaDarCore::LAYOUT{
    .reelFrame = {196, 154},
    .machineFrame = {118, 0},
    .reels = {210, 168},
    .overlay = {15, 38},
    .bar = {0, 556},
    .reelFrameFirst = false,
    .jackpot = {604, 136, 280, 42},
    .bet = {190, 610, 120, 32},
    .total = {428, 610, 170, 32},
    .win = {652, 610, 230, 32},
    .betDown = {100, 610},
    .betUp = {280, 610},
    .autoSpin = {862, 602},
    .spin = {1032, 600},
    .back = {14, 12},
    .column = {12, 190},
    .columnStep = 76,
    .floatingWin = {568, 350},
};

VuVaDarCore::VuVaDarCore()
    : SlotMachinePanel(SlotFamily::slot2(), LAYOUT, eng::make<VuVaDarSpin>(), eng::make<VuVaDarWinLine>()) {}

} // namespace game
