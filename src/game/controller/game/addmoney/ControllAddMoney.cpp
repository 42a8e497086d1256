/*
 * Carries the add-money screen's requests to the server and its answers back. While on stage, four
 * bus events are turned into server requests; incoming messages reach _getData, which separates
 * pushes, successful replies and failures. A credited amount is reported to the web page or the
 * phone's analytics and then shown to the player. Card results also go back over the bus, so that
 * the views can update. Adding to and removing from the stage have to come in pairs, since the
 * subscriptions live between them.
 */
#include "game/controller/game/addmoney/ControllAddMoney.h"

#include "game/Config/ConfigFlatform.h"
#include "game/Config/ConfigRequestServer.h"
#include "game/PlatformServices.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/device/LoginFbMobile.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/logic/Links.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/CashierRequests.h"
#include "game/log/Console.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllLoading.h"

#include <string>

namespace game {

namespace {
// Call ids as the server returns them in "callId", kept as text because they are compared as text.
// "137" also serves as the event type under which the card result goes to the views.
constexpr std::string_view kAddCardCall = "137", kAddExchangeCall = "37", kAddStep2Call = "177", kAddBankCall = "169";

// Looks up a numbered text, puts the formatted amount in place of {0} and shows it as a notice.
void notice(std::string_view textId, std::int64_t amount) {
    ControllDialog::getInstall().addDialogThongBao(
        ControllLanguage::getInstall().getMarkup(textId).fill({PlayingLogic::format(amount)}));
}
} // namespace

void ControllAddMoney::_addToStage() {
    addEventServer();
    auto& bus = EventGame::getInstall();
    auto& link = ClientToServer::getInstall();
    // Subscribed under onStage_ rather than this object, so that one cancelOwned ends all four
    // handlers. They hold link by reference and must not outlive it.
    bus.addListener(onStage_, EventGame::ADD_MONEY_WITH_CARD, [&link](const eng::Event& e) {
        const eng::JsonView card = e.view();
        link.senData(SendPurchaseMoney::c2cPayCard(card["seri"].str(), card["mathe"].str(), card["vendor"].str(),
                                                   card["captchaId"].str(), card["captchaDigits"].str()));
    });
    bus.addListener(onStage_, EventGame::ADD_MONEY_WITH_CARD_VT, [&link](const eng::Event& e) {
        const eng::JsonView card = e.view();
        link.senData(SendLangNgoangPayCard::begin(card["seri"].str(), card["mathe"].str(), card["vendor"].str(),
                                                  card["captchaId"].str(), card["captchaDigits"].str(),
                                                  card["money"].i64()));
    });
    bus.addListener(onStage_, EventGame::ADD_MONEY_PAY_TRUST_88BANK, [&link](const eng::Event& e) {
        const eng::JsonView payment = e.view();
        link.senData(SendPurchasePayTrust88Bank::begin(payment["amount"].i64(), payment["bank_code"].str()));
    });
    bus.addListener(onStage_, EventGame::CHANGE_VIZ_TO_XU, [&link](const eng::Event& e) {
        link.senData(SendPurchaseTestMoney::begin(e.view()["value"].i64()));
    });
}

void ControllAddMoney::_removeFromStage() {
    removeEventServer();
    // Without this a second visit to the stage would add the handlers again, and one event would
    // send its request twice.
    onStage_.cancelOwned();
}

void ControllAddMoney::_getData(const eng::Event& event) {
    const eng::JsonView message = event.view();
    // The text is built only while debugging, and the message goes through Console::masked before
    // it is written.
    if (Console::debugging()) Console::debug("data ------- : " + eng::writeJson(Console::masked(message.raw())));
    // A message with "method" was started by the server and has no call to match, so it is handled
    // before callId and success are read.
    if (message.has("method")) return onPush(message["method"].str(), message["data"]);
    const std::string callId = message["callId"].str();
    if (message["success"].boolean()) return onReply(callId, message["data"]);
    Console::log(message["error"]["message"].str());
    // Only failures get here. The views learn of a failed card through kt = false, and a failed
    // second step must still take down the loading screen.
    if (callId == kAddCardCall) EventGame::getInstall().sendData(kAddCardCall, {{"kt", false}});
    if (callId == kAddStep2Call) ControllLoading::getInstall().hideLoading();
}

void ControllAddMoney::onPush(std::string_view method, eng::JsonView data) {
    if (method == ConfigRequestServer::SMS_CHANRGE) {
        // Without an amount there is nothing to report or show, so the push is dropped.
        if (!data.has("moneyValue")) return;
        const std::int64_t amount = data["moneyValue"].i64();
        reportCredit(amount, "addMoneySMSWeb", "addMoneySMSMobile");
        return notice("5", amount);
    }
    // The server's second step of a Viettel card, for the card panel that waits on it.
    if (method == ConfigRequestServer::loangNgoangPayCardResponse || method == ConfigRequestServer::loadCaptcha)
        EventGame::getInstall().sendData(method, data.isObject() ? data.raw() : eng::Json::object());
}

void ControllAddMoney::onReply(std::string_view callId, eng::JsonView data) {
    if (callId == kAddExchangeCall) return notice("6", data["test_money"].i64());
    if (callId == kAddCardCall || callId == kAddStep2Call) {
        // Hidden whether or not the reply has an amount, so that the screen does not stay covered.
        if (callId == kAddStep2Call) ControllLoading::getInstall().hideLoading();
        // A successful reply may come without an amount. Nothing is then reported or announced,
        // yet a card call still sends kt = true below.
        if (data.has("amount")) {
            const std::int64_t amount = data["amount"].i64();
            reportCredit(amount, "addMoneyCardWeb", "addMoneyCardMobile");
            notice("5", amount);
        }
        if (callId == kAddCardCall) EventGame::getInstall().sendData(kAddCardCall, {{"kt", true}});
        return;
    }
    if (callId == kAddBankCall) {
        const std::string site = data["UrlToPaymentSite"].str();
        // The address comes from the server, so it is opened only if Links accepts it and it
        // begins with "http"; an empty one ends in the log line.
        if (Links::openable(site) && site.starts_with("http"))
            Links::open(site);
        else
            Console::log("purchase_pay_trust_88bank: no payment site to open");
    }
}

// Chooses the channel by platform. For 50000 the web page's function is called with the text
// "50000", while a phone logs the value 50000 twice, under the given event name and under
// "fb_mobile_purchase". On a platform that is neither, or on the web without a page service,
// nothing is reported.
void ControllAddMoney::reportCredit(std::int64_t amount, const char* webFunction, const char* mobileEvent) const {
    if (mainData.flatform == ConfigFlatform::WEB) {
        if (auto* page = PlatformServices::getInstall().page) page->call(webFunction, {std::to_string(amount)});
    } else if (mainData.isMobile) {
        auto& analytics = LoginFbMobile::getInstall();
        analytics.logEvent(mobileEvent, double(amount));
        analytics.logEvent("fb_mobile_purchase", double(amount));
    }
}

} // namespace game
