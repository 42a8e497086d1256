/*
 * Turns the wheel's bus events into server requests, and puts two kinds of server message back on
 * the bus: the result push and a failed call 131. It keeps no record of a spin under way.
 */
#include "game/controller/game/minigame/ControllMiniGameVongQuayTamba.h"

#include "game/controller/event/EventGame.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/SlotRequests.h"
#include "game/log/Console.h"

namespace game {

void ControllMiniGameVongQuayTamba::_addToStage() {
    addEventServer();
    listen(EventGame::getInstall(), EventGame::Wheel2Spin, &ControllMiniGameVongQuayTamba::spin);
    listen(EventGame::getInstall(), EventGame::exchange_wheel2_spin, &ControllMiniGameVongQuayTamba::exchange);
}

void ControllMiniGameVongQuayTamba::_removeFromStage() {
    removeEventServer();
    unlisten(EventGame::getInstall(), EventGame::Wheel2Spin, &ControllMiniGameVongQuayTamba::spin);
    unlisten(EventGame::getInstall(), EventGame::exchange_wheel2_spin, &ControllMiniGameVongQuayTamba::exchange);
}

void ControllMiniGameVongQuayTamba::spin() { clientToServer.senData(SendWheel2Spin::begin()); }

void ControllMiniGameVongQuayTamba::exchange(const eng::Event& event) {
    const std::int64_t spins = event.view()["nSpin"].i64();
    // A count of 0 or less sends nothing and gives no notice: nSpin 5 goes out, nSpin 0 does not.
    if (spins > 0) clientToServer.senData(SendExchangeWheel2Spin::begin(spins));
}

void ControllMiniGameVongQuayTamba::_getData(const eng::Event& event) {
    const eng::JsonView message = event.view();
    if (message.has("method")) {
        if (message["method"].str() == "Wheel2Result")
            EventGame::getInstall().sendData("Wheel2Result", message["data"].raw());
        // Ends every push here, also the unknown ones, so that none is read as a reply below.
        return;
    }
    // A successful reply needs no event, since the outcome of a spin comes as the Wheel2Result
    // push.
    if (message["callId"].str() != "131" || message["success"].boolean()) return;
    Console::log("wheel2 : " + message["error"].str());
    EventGame::getInstall().sendData("131", {{"success", false}});
}

} // namespace game
