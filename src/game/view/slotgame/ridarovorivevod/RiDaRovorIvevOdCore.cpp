/*
 * Sets up the reel machine with its own layout and reels, and answers questions about auto-spin
 * over the event bus. While the panel is on stage, each GET_AUTO_SLOT is answered with a
 * CHANGE_AUTO_SLOT, which the bonus pick waits for.
 */
#include "game/view/slotgame/ridarovorivevod/RiDaRovorIvevOdCore.h"

#include "game/controller/event/EventGame.h"
#include "game/view/slotgame/ridarovorivevod/RiDaRovorIvevOdSpin.h"

namespace game {

// The reel window runs from (262, 150) to (874, 450), inside the frame that starts 38 outside it.
const SlotPanelLayout RiDaRovorIvevOdCore::LAYOUT{
    .reelFrame = {224, 84},
    .reels = {262, 150},
    .bar = {0, 540},
    .jackpot = {568, 114, 260, 36},
    .bet = {262, 600, 110, 34},
    .total = {470, 600, 160, 34},
    .win = {660, 600, 190, 34},
    .betDown = {190, 600},
    .betUp = {334, 600},
    .autoSpin = {848, 598},
    .spin = {1028, 592},
    .back = {10, 8},
    .column = {124, 168},
    .columnStep = 80,
    .floatingWin = {568, 290},
    .pressedScale = 0.96f,
};

RiDaRovorIvevOdCore::RiDaRovorIvevOdCore()
    : SlotMachinePanel(SlotFamily::riDaRovorIvevOd(), LAYOUT, eng::make<RiDaRovorIvevOdSpin>()) {}

void RiDaRovorIvevOdCore::_addToStage() {
    SlotMachinePanel::_addToStage();
    listen(EventGame::getInstall(), EventGame::GET_AUTO_SLOT, &RiDaRovorIvevOdCore::_getAutoSlot);
}

// Must undo the subscription made in _addToStage() with the same event and handler.
void RiDaRovorIvevOdCore::_removeFromStage() {
    SlotMachinePanel::_removeFromStage();
    unlisten(EventGame::getInstall(), EventGame::GET_AUTO_SLOT, &RiDaRovorIvevOdCore::_getAutoSlot);
}

// The answer goes out with auto off as well, so that a listener can clear its flag. The game code
// lets listeners on the shared bus skip answers from other machines.
void RiDaRovorIvevOdCore::_getAutoSlot() {
    EventGame::getInstall().PushEvent(EventGame::CHANGE_AUTO_SLOT,
                                      {{"gamecode", family().serverCode}, {"auto", ktAuto()}});
}

} // namespace game
