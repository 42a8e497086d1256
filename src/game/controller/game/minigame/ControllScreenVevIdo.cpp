/*
 * Passes bets and state requests from the bus to the server, and the game's pushes from the server
 * to the bus. Each push keeps its method name as the event name, so a view listens for the same
 * string the server sends. Replies are ignored.
 */
#include "game/controller/game/minigame/ControllScreenVevIdo.h"

#include "game/controller/event/EventGame.h"
#include "game/controller/game/minigame/VevIdoRecords.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/MiniGameRequests.h"

namespace game {

ControllScreenVevIdo::ControllScreenVevIdo() { setVisible(false); }

void ControllScreenVevIdo::_addToStage() {
    addEventServer();
    // Asks for the state at once, without waiting for the table, and after addEventServer so that
    // the answer is heard.
    clientToServer.senData(SendVevIdoGetInfo::begin());
    auto& bus = EventGame::getInstall();
    listen(bus, EventGame::SendVevIdoAddBet, &ControllScreenVevIdo::sendVevIdoAddBet);
    listen(bus, EventGame::SendVevIdoGetInfo, &ControllScreenVevIdo::sendVevIdoGetInfo);
}

void ControllScreenVevIdo::_removeFromStage() {
    removeEventServer();
    auto& bus = EventGame::getInstall();
    unlisten(bus, EventGame::SendVevIdoAddBet, &ControllScreenVevIdo::sendVevIdoAddBet);
    unlisten(bus, EventGame::SendVevIdoGetInfo, &ControllScreenVevIdo::sendVevIdoGetInfo);
}

void ControllScreenVevIdo::sendVevIdoAddBet(const eng::Event& event) {
    eng::JsonView data = event.view();
    const std::string side = data["selection"].str();
    const std::int64_t money = data["money"].i64();
    // An unknown side or an amount of 0 or less is dropped without notice: TAI with 500 is sent,
    // TAI with 0 is not.
    if ((side != VevIdoRecords::TAI && side != VevIdoRecords::XIU) || money <= 0) return;
    clientToServer.senData(SendVevIdoAddBet::begin(side, money));
}

void ControllScreenVevIdo::sendVevIdoGetInfo(const eng::Event&) { clientToServer.senData(SendVevIdoGetInfo::begin()); }

void ControllScreenVevIdo::_getData(const eng::Event& event) {
    eng::JsonView message = event.view();
    if (!message.has("method")) return;
    const std::string method = message["method"].str();
    auto& bus = EventGame::getInstall();
    if (method == UPDATE_FOR_PLAYER || method == UPDATE_FOR_ALL) {
        // A match record is an object; anything else carries no field the table could read.
        const eng::Json& data = message["data"].raw();
        // An array or a null becomes {}, so listeners can rely on getting an object.
        bus.sendData(method, data.is_object() ? data : eng::Json::object());
    } else if (method == START_GAME) {
        // Whatever data the start push carries is left out.
        bus.sendData(method, eng::Json::object());
    }
}

} // namespace game
