/*
 * Supplies the numbers and names that make the general card slot into the Poker one, while the
 * base classes take them through their constructors. Both layouts are function-local statics,
 * built on the first call, so the panel layout can use the reels layout whatever order the program
 * initialises its globals in. The window reads its size from the panel layout and makes the panel
 * itself later, through makePanel().
 */
#include "game/view/slotgame/pokertamba/SlotPokerTamba.h"

#include "game/controller/game/minigame/CardSlotFamilies.h"
#include "game/controller/game/minigame/ControllMiniGameBaCayTamba.h"

namespace game {

const CardReelsLayout& SlotPokerTambaSpin::reelsLayout() {
    // The named fields must stay in the order in which CardReelsLayout declares them, and a field
    // left out takes its default.
    static const CardReelsLayout layout{.reels = 5,
                                        .fullDeck = true,
                                        .fillerWindow = 10,
                                        .stopAfter = 2000,
                                        .miniGame = "slotpoker",
                                        .reelX = 8,
                                        .maskPicture = "SlotPokerMask",
                                        .maskThreshold = 0.0001f,
                                        .maskX = 5,
                                        .resultType = "SlotpokerResult",
                                        .cardsKey = "slotpokerResult"};
    return layout;
}

const CardPanelLayout& SlotPokerTamba::panelLayout() {
    // The jackpot, stepper and floating win share x 290, half of the width of 580, so a new width
    // means moving them too.
    static const CardPanelLayout layout{.prefix = "SlotPoker",
                                        .width = 580,
                                        .height = 420,
                                        .reels = SlotPokerTambaSpin::reelsLayout(),
                                        .reelsAt = {38, 140},
                                        .jackpot = {290, 102},
                                        .stepper = {290, 334},
                                        .lever = {588, 215},
                                        .autoCheck = {112, 382},
                                        .floatingWin = {290, 170},
                                        .close = {552, 30},
                                        .buttons = {372, 382},
                                        .buttonStep = 64,
                                        .closeSound = true};
    return layout;
}

// panelLayout() is static, so it can be called here before the base class is constructed.
SlotPokerTamba::SlotPokerTamba()
    : CardSlotPanel(CardSlotFamilies::poker(), panelLayout(), eng::make<SlotPokerTambaSpin>()) {}

ScreenMiniGameSlotPokerTamba::ScreenMiniGameSlotPokerTamba()
    : CardSlotWindow(ATLAS, eng::make<ControllMiniGamePokerTamba>(), SlotPokerTamba::panelLayout().width,
                     SlotPokerTamba::panelLayout().height) {}

} // namespace game
