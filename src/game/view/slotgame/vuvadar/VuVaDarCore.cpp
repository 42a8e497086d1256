/*
 * Describes the machine by data alone: a table of positions and the reels and win lines passed to
 * SlotMachinePanel, which does the work. The overlay and the reels must move together: 15 + 195
 * gives the reels' x of 210, and 15 + 165 their y of 180.
 */
#include "game/view/slotgame/vuvadar/VuVaDarCore.h"

#include "game/view/slotgame/vuvadar/VuVaDarSpin.h"
#include "game/view/slotgame/vuvadar/VuVaDarWinLine.h"

namespace game {

// The overlay's lines fit reels 165 below and 195 right of its origin.
const SlotPanelLayout VuVaDarCore::LAYOUT{
    .reelFrame = {198, 168},
    .machineFrame = {118, 0},
    .reels = {210, 180},
    .overlay = {15, 15},
    .bar = {0, 556},
    .reelFrameFirst = false,
    .jackpot = {600, 139, 240, 42},
    .bet = {190, 610, 120, 32},
    .total = {428, 610, 170, 32},
    .win = {652, 610, 230, 32},
    .betDown = {100, 610},
    .betUp = {280, 610},
    .autoSpin = {846, 602},
    .spin = {1024, 600},
    .back = {14, 12},
    .column = {12, 190},
    .columnStep = 76,
    .floatingWin = {568, 350},
};

VuVaDarCore::VuVaDarCore()
    : SlotMachinePanel(SlotFamily::slot2(), LAYOUT, eng::make<VuVaDarSpin>(), eng::make<VuVaDarWinLine>()) {}

} // namespace game
