#include "game/view/slotgame/ridizev/RidIzevCore.h"

#include "game/view/slotgame/ridizev/RidIzevSpin.h"
#include "game/view/slotgame/ridizev/RidIzevWinLine.h"

namespace game {

// The frame behind the reels, the reels and the overlay share one place, so that the lines are drawn
// in the reels' own space.
const SlotPanelLayout RidIzevCore::LAYOUT{
    .reelFrame = {26, 93},
    .machineFrame = {52, 165},
    .reels = {52, 165},
    .overlay = {52, 165},
    .bar = {0, 558},
    .reelFrameFirst = true,
    .jackpot = {464, 129, 180, 30},
    .bet = {190, 611, 120, 32},
    .total = {428, 611, 170, 32},
    .win = {652, 611, 230, 32},
    .jackpotBox = true,
    .betDown = {100, 611},
    .betUp = {280, 611},
    .autoSpin = {846, 603},
    .spin = {1024, 601},
    .back = {14, 12},
    .column = {939, 180},
    .columnStep = 76,
    // Centred on the reel window, its top 100 above the window's bottom edge.
    .floatingWin = {464.5f, 458},
};

RidIzevCore::RidIzevCore()
    : SlotMachinePanel(SlotFamily::slot2(), LAYOUT, eng::make<RidIzevSpin>(), eng::make<RidIzevWinLine>()) {}

} // namespace game
