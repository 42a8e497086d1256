/*
 * Adds the double-up to the shared slot controller. The base class handles stakes, spins and
 * results; this class adds three bus listeners whose handlers send one request each, and turns a
 * failed guess into a bus event. Each override runs the base version first.
 */
#include "game/controller/game/minigame/ControllMiniGameSlotX2Tamba.h"

#include "game/controller/event/EventGame.h"
#include "game/controller/game/minigame/CardSlotFamilies.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/SlotRequests.h"
#include "game/log/Console.h"

namespace game {

ControllMiniGameSlotX2Tamba::ControllMiniGameSlotX2Tamba() : ControllSlot20(CardSlotFamilies::slotxxx()) {}

void ControllMiniGameSlotX2Tamba::_addToStage() {
    ControllSlot20::_addToStage();
    auto& bus = EventGame::getInstall();
    listen(bus, EventGame::SlotX2StopPlaying, &ControllMiniGameSlotX2Tamba::stopPlaying);
    listen(bus, EventGame::SlotX2SelectSmall, &ControllMiniGameSlotX2Tamba::selectSmall);
    listen(bus, EventGame::SlotX2SelectBig, &ControllMiniGameSlotX2Tamba::selectBig);
    // Sent last, after the base has called addEventServer, so that the answer finds the controller
    // listening.
    clientToServer.senData(SendSlotxxxGetMatchInfo::begin());
}

void ControllMiniGameSlotX2Tamba::_removeFromStage() {
    ControllSlot20::_removeFromStage();
    auto& bus = EventGame::getInstall();
    // The same bus, event and method as in _addToStage, so that each listen has its unlisten.
    unlisten(bus, EventGame::SlotX2StopPlaying, &ControllMiniGameSlotX2Tamba::stopPlaying);
    unlisten(bus, EventGame::SlotX2SelectSmall, &ControllMiniGameSlotX2Tamba::selectSmall);
    unlisten(bus, EventGame::SlotX2SelectBig, &ControllMiniGameSlotX2Tamba::selectBig);
}

void ControllMiniGameSlotX2Tamba::stopPlaying() { clientToServer.senData(SendSlotxxxStopPlaying::begin()); }
void ControllMiniGameSlotX2Tamba::selectSmall() { clientToServer.senData(SendSlotxxxSelectSmall::begin()); }
void ControllMiniGameSlotX2Tamba::selectBig() { clientToServer.senData(SendSlotxxxSelectBig::begin()); }

void ControllMiniGameSlotX2Tamba::_getData(const eng::Event& event) {
    ControllSlot20::_getData(event);
    const eng::JsonView message = event.view();
    // Pushes and successful replies end here, since the base has already dealt with them above.
    if (message.has("method") || message["success"].boolean()) return;
    const std::string callId = message["callId"].str();
    // Only a refused 117 or 118 is announced; any other failure stays with the base.
    if (callId != "117" && callId != "118") return;
    Console::log("slotxxx : " + message["error"].str());
    EventGame::getInstall().sendData(GUESS_REFUSED);
}

} // namespace game
