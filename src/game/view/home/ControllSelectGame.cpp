/*
 * Subscribes to server messages on entering the stage, then requests the game list, and drops the
 * subscription on leaving.
 */
#include "game/view/home/ControllSelectGame.h"

#include "game/controller/http/ControllHttpServer.h"
#include "game/controller/server/getDataServer/GetPlayerData.h"
#include "game/log/Console.h"

namespace game {

void ControllSelectGame::_addToStage() {
    addEventServer();
    ControllHttpServer::getInstall().getListGame();
}

void ControllSelectGame::_removeFromStage() { removeEventServer(); }

void ControllSelectGame::_getData(const eng::Event& e) {
    const eng::JsonView message(e.data);
    // Messages that name a method are skipped first, since the success check below would treat
    // them as failed replies.
    if (!message["method"].str().empty()) return;
    if (!message["success"].boolean()) return Console::log(message["error"]["message"].str());
    if (message["callId"].str() == "5") GetPlayerData::begin(message["data"]);
}

} // namespace game
