/*
 * Polls the server for the round's state, sends bets, and passes two pushes on to the bus. The
 * first state request comes from a view's event, not from entering the stage; from then on each
 * request arms the timer for the next one until the controller leaves the stage.
 */
#include "game/controller/game/minigame/ControllScreenZurAvoCa.h"

#include "game/controller/event/EventGame.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/MiniGameRequests.h"

namespace game {

ControllScreenZurAvoCa::ControllScreenZurAvoCa() { setVisible(false); }

void ControllScreenZurAvoCa::_addToStage() {
    addEventServer();
    auto& bus = EventGame::getInstall();
    listen(bus, EventGame::ZuravoGetInfo, &ControllScreenZurAvoCa::_sendZurAvoGetInfo);
    listen(bus, EventGame::ZuravoAddBet, &ControllScreenZurAvoCa::_sendZuravoAddBet);
}

void ControllScreenZurAvoCa::_removeFromStage() {
    removeEventServer();
    // The pending callback would arm the next one, so cancelling it ends the chain; the 0 makes
    // pollPending() false.
    cancelTimer(pollTimer_);
    pollTimer_ = 0;
    auto& bus = EventGame::getInstall();
    unlisten(bus, EventGame::ZuravoGetInfo, &ControllScreenZurAvoCa::_sendZurAvoGetInfo);
    unlisten(bus, EventGame::ZuravoAddBet, &ControllScreenZurAvoCa::_sendZuravoAddBet);
}

void ControllScreenZurAvoCa::_sendZurAvoGetInfo() {
    // Keeps a single chain of polls: with a request at 0 ms and a bus event at 2000 ms, the next
    // poll comes at 5000 ms, not also at 3000 ms.
    cancelTimer(pollTimer_);
    clientToServer.senData(SendZuravoGetInfo::begin());
    pollTimer_ = after(kPollMs, [this] {
        // This timer has fired, so its id is cleared before the call below cancels and arms again.
        pollTimer_ = 0;
        _sendZurAvoGetInfo();
    });
}

void ControllScreenZurAvoCa::_sendZuravoAddBet(const eng::Event& event) {
    if (event.stopped) return;
    event.stopPropagation();
    eng::JsonView data = event.view();
    clientToServer.senData(SendZuravoAddBet::begin(data["selection"].str(), data["moneyValue"].i64()));
}

void ControllScreenZurAvoCa::_getData(const eng::Event& event) {
    eng::JsonView message = event.view();
    if (!message.has("method")) return;
    const std::string method = message["method"].str();
    auto& bus = EventGame::getInstall();
    if (method == UPDATE_FOR_PLAYER) {
        // A record is an object; anything else carries no field a view could read.
        const eng::Json& data = message["data"].raw();
        bus.sendData(method, data.is_object() ? data : eng::Json::object());
    } else if (method == START_GAME) {
        bus.sendData(method, eng::Json::object());
    }
}

} // namespace game
