/*
 * Links the personal-info dialog to the server in both directions. While on stage, it turns bus
 * events into requests and sends them through ClientToServer; replies arrive in _getData, which
 * picks out its own by call id and answers with a dialog, a fresh request for player data or a bus
 * event. The bus listeners belong to onStage_, so they come and go with the stage.
 */
#include "game/controller/game/thongtincanhan/ControllThongTinCaNhan.h"

#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/logic/Links.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/AccountRequests.h"
#include "game/controller/server/sendDataServer/CashierRequests.h"
#include "game/controller/server/sendDataServer/LoginRequests.h"
#include "game/log/Console.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"

namespace game {

void ControllThongTinCaNhan::_addToStage() {
    addEventServer();
    auto& bus = EventGame::getInstall();
    // Ties one bus event to one request builder. The builders capture nothing, which lets them
    // convert to the plain function pointer taken here. The listener copies that pointer, since it
    // runs long after this function has returned.
    auto on = [&](std::string_view event, std::string (*build)(eng::JsonView)) {
        bus.addListener(onStage_, event,
                        [build](const eng::Event& e) { ClientToServer::getInstall().senData(build(e.view())); });
    };
    on("change_password",
       [](eng::JsonView d) { return SendUpdatePassword::begin(d["password"].str(), d["old_password"].str()); });
    on("VerifySDT", [](eng::JsonView d) { return SendHkRegisterVerifyPhoneNumber::begin(d["mobile"].str()); });
    on("changeSDT", [](eng::JsonView d) { return SendHkRegisterChangePhoneNumber::begin(d["mobile"].str()); });
    on(EventGame::SEND_GIFTCODE, [](eng::JsonView d) { return SendUseGiftCode::begin(d["giftcode"].str()); });
}

void ControllThongTinCaNhan::_removeFromStage() {
    removeEventServer();
    // Ends the bus listeners added under this owner; without it, each return to the stage would
    // add a second set and send every request twice.
    onStage_.cancelOwned();
}

void ControllThongTinCaNhan::_getData(const eng::Event& event) {
    const eng::JsonView message = event.view();
    // Messages that name a method are passed over; what follows deals with replies, which are told
    // apart by callId.
    if (message.has("method")) return;
    const std::string callId = message["callId"].str();
    if (callId != "111" && callId != "103" && callId != "106" && callId != "11" && callId != "8") return;
    // A refusal goes to the log only: no dialog opens and fmt_ keeps its earlier value.
    if (!message["success"].boolean())
        return Console::log("personal info " + callId + " refused: " + message["error"]["message"].str());
    auto& dialogs = ControllDialog::getInstall();
    const eng::JsonView data = message["data"];
    // The service's own text, markup and all, as every other dialog shows the same replies.
    const eng::Markup msg = eng::Markup::trusted(data["msg"].str());
    if (callId == "111") return dialogs.addDialogThongBao(msg);
    if (callId == "103" || callId == "106") {
        // Stored before the platform check, so fmt() has the link on desktop too, where only the
        // message is shown.
        fmt_ = data["fmt"].str();
        if (!mainData.isMobile) return dialogs.addDialogThongBao(msg);
        // The callback gets its own copy, because another phone reply may replace fmt_ while the
        // dialog is still open.
        const std::string link = fmt_;
        return dialogs.addDialogXacNhan(
            msg,
            [link] {
                if (Links::openable(link)) Links::open(link);
            },
            ControllLanguage::getInstall().getMarkup("84"));
    }
    if (callId == "11") {
        return ClientToServer::getInstall().senData(SendGetPlayerData::begin(mainData.player().player_id));
    }
    // Only "8" is left at this point, as the other ids returned above.
    dialogs.addDialogThongBao(ControllLanguage::getInstall().getMarkup("8"));
    EventGame::getInstall().sendData("8");
}

} // namespace game
