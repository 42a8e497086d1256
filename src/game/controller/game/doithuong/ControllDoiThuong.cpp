/*
 * Carries a cash-out from the bus to the server and shows the server's notice in a dialog. The
 * listener is owned by onStage_, so cancelOwned ends it when the controller leaves the stage.
 */
#include "game/controller/game/doithuong/ControllDoiThuong.h"

#include "game/controller/event/EventGame.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/CashierRequests.h"
#include "game/log/Console.h"
#include "game/view/ControllDialog.h"

namespace game {

void ControllDoiThuong::_addToStage() {
    addEventServer();
    EventGame::getInstall().addListener(onStage_, EventGame::CASHOUT_CARD, [](const eng::Event& e) {
        const eng::JsonView data = e.view();
        ClientToServer::getInstall().senData(SendCashOutCard::begin(data["vendor"].str(), data["money"].i64()));
    });
}

void ControllDoiThuong::_removeFromStage() {
    removeEventServer();
    onStage_.cancelOwned();
}

void ControllDoiThuong::_getData(const eng::Event& event) {
    const eng::JsonView message = event.view();
    // A message with a method is a push, not a reply, so only the answer to call 104 goes on.
    if (message.has("method") || message["callId"].str() != "104") return;
    if (!message["success"].boolean())
        return Console::log("cash_out_card refused: " + message["error"]["message"].str());
    ControllDialog::getInstall().addDialogThongBao(eng::Markup::trusted(message["data"]["msg"].str()));
}

} // namespace game
