#include "game/controller/game/giaodichkim/ControllGiaoDichViz.h"

#include "game/controller/event/EventGame.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/CashierRequests.h"
#include "game/log/Console.h"
#include "game/model/Partner.h"

namespace game {

namespace {

/// A number of an event: a text is read as a decimal number (none is null), a number stays exact.
Number numberOf(eng::JsonView value) {
    if (value.isNumber()) return value.raw().is_number_integer() ? Number(value.i64()) : Number(value.num());
    return Number(value.str());
}

void send(const std::string& text) { ClientToServer::getInstall().senData(text); }

void sendTransfer(eng::JsonView d) {
    send(SendTransferMoney::begin(numberOf(d["targetPlayerId"]), numberOf(d["moneyAmount"]), d["note"].str(),
                                  d["captchaId"].str(), d["captchaDigits"].str()));
}
void sendMessage(eng::JsonView d) {
    send(SendMsgToPlayerId::begin(numberOf(d["targetId"]), d["msgTitle"].str(), d["msgContent"].str(),
                                  d["captchaId"].str(), d["captchaDigits"].str()));
}
void sendSellers(eng::JsonView) { send(SendGetSellers::begin()); }
void sendBuyers(eng::JsonView) { send(SendGetBuyers::begin()); }
void sendAgencies(eng::JsonView d) { send(SendGetAgencies::begin(d["isSeller"].boolean())); }

/// The entries of a list reply: an array's elements or an object's members, in order, that are
/// records; anything else is no list and gives none.
template <class F>
void eachEntry(eng::JsonView list, F&& fn) {
    auto take = [&](eng::JsonView entry) {
        if (entry.isObject()) fn(entry);
    };
    list.forEach(take);
    list.forEachMember([&](std::string_view, eng::JsonView entry) { take(entry); });
}

} // namespace

void ControllGiaoDichViz::on(std::string_view event, void (*sendIt)(eng::JsonView data)) {
    EventGame::getInstall().addListener(onStage_, event, [sendIt](const eng::Event& e) { sendIt(e.view()); });
}

void ControllGiaoDichViz::_addToStage() {
    addEventServer();
    on(EventGame::TransferMoney, sendTransfer);
    on(EventGame::SEND_MESS_TO_PLAYER, sendMessage);
    on(EventGame::GET_SELLER, sendSellers);
    on(EventGame::GET_BUYER, sendBuyers);
    on(EventGame::GetAgencies, sendAgencies);
}

void ControllGiaoDichViz::_removeFromStage() {
    removeEventServer();
    onStage_.cancelOwned();
}

void ControllGiaoDichViz::_getData(const eng::Event& event) {
    const eng::JsonView message = event.view();
    if (message.has("method")) return;
    const std::string callId = message["callId"].str();
    // The player has seen the central error message; a refusal of the transfer or the message,
    // whose forms have closed, is kept in the log beside those of the lists.
    if (!message["success"].boolean())
        return Console::log("agency request " + callId + " refused: " + message["error"]["message"].str());
    if (callId != "128" && callId != "129" && callId != "173") return;
    eng::Json list = eng::Json::array();
    eachEntry(message["data"], [&](eng::JsonView entry) {
        list.push_back(callId == "173" ? entry.raw() : Partner::read(entry).record());
    });
    EventGame::getInstall().sendData(callId, {{"data", std::move(list)}});
}

} // namespace game
