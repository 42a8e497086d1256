/*
 * Supplies the measures, names and family that turn the shared reels, panel and window into one
 * game. The window takes its size from the same panel layout that places the pieces, so centring
 * and contents agree.
 */
#include "game/view/slotgame/bacaytamba/SlotBaCayTamba.h"

#include "game/controller/game/minigame/CardSlotFamilies.h"
#include "game/controller/game/minigame/ControllMiniGameBaCayTamba.h"

namespace game {

const CardReelsLayout& SlotBaCayTambaSpin::reelsLayout() {
    // Three windows of ten start at deck positions 0, 10 and 20, so the reels draw their fillers
    // from separate parts of the 36 cards. The layout is built on the first call and then shared.
    static const CardReelsLayout layout{.reels = 3,
                                        .fullDeck = false,
                                        .fillerWindow = 10,
                                        .stopAfter = 2000,
                                        .miniGame = "slotbacay",
                                        .reelX = 8,
                                        .clipWidth = 300,
                                        .clipHeight = 146,
                                        .resultType = "SlotbacayResult",
                                        .cardsKey = "slotbacayResult"};
    return layout;
}

const CardPanelLayout& SlotBaCayTamba::panelLayout() {
    // Points are in the panel's 550 by 445 space. The reels' clip is 300 wide and starts at 125,
    // so its middle is at 275, in line with the jackpot, the stepper and the floating win.
    static const CardPanelLayout layout{.prefix = "SlotBaCay",
                                        .width = 550,
                                        .height = 445,
                                        .reels = SlotBaCayTambaSpin::reelsLayout(),
                                        .reelsAt = {125, 158},
                                        .jackpot = {275, 112},
                                        .stepper = {275, 345},
                                        .lever = {497, 222},
                                        .autoCheck = {112, 400},
                                        .floatingWin = {275, 190},
                                        .close = {522, 32},
                                        .buttons = {342, 400},
                                        .buttonStep = 64,
                                        .closeSound = false};
    return layout;
}

// The panel keeps its own copy of the layout, whose prefix views a string literal and so stays
// valid.
SlotBaCayTamba::SlotBaCayTamba()
    : CardSlotPanel(CardSlotFamilies::bacay(), panelLayout(), eng::make<SlotBaCayTambaSpin>()) {}

ScreenMiniGameSlotBaCayTamba::ScreenMiniGameSlotBaCayTamba()
    : CardSlotWindow(ATLAS, eng::make<ControllMiniGameBaCayTamba>(), SlotBaCayTamba::panelLayout().width,
                     SlotBaCayTamba::panelLayout().height) {}

} // namespace game
