/*
 * Runs the connection to the game server and sorts what arrives on it. Socket callbacks lead to
 * the open, message and close handlers, which keep the two flags open_ and connecting_ that
 * connecting, sending and disconnecting test. An incoming text is parsed, then treated as a push,
 * a successful reply or a failure, and last given to the listeners. Failed openings and lost links
 * share one close path that resets the player and the views. The jackpot request re-arms its own
 * timer for as long as the login flag holds.
 */
#include "game/controller/server/ClientToServer.h"

#include "game/Config/ConfigError.h"
#include "game/Config/ConfigNameGame.h"
#include "game/PlatformServices.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/server/getDataServer/GetPlayerData.h"
#include "game/controller/server/sendDataServer/SlotRequests.h"
#include "game/log/Console.h"
#include "game/model/MainData.h"
#include "game/model/Settings.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllLoading.h"
#include "game/view/ControllMiniGame.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/dialog/DialogTexts.h"
#include "platform/Page.h"

#include <map>

namespace game {

namespace {

constexpr std::string_view kResource = "/ws";
constexpr eng::Millis kJackpotPollMs = 10000;
constexpr eng::Millis kOwnHitDelayMs = 3000, kOtherHitDelayMs = 1000;
constexpr double kBigJackpot = 99999;
constexpr std::string_view kJackpotCallId = "45";
/// Failed replies of the X2 mini slot's match-info and stop requests, which show nothing.
constexpr std::string_view kSilentFailures[] = {"115", "116"};
constexpr std::string_view kIgnoredError = "err:request_timeout z";

// Can be null: connect and disconnect test for that, while senData relies on open_, which is set
// only after a socket has reported that it opened.
platform::WebSocket* socket() { return PlatformServices::getInstall().webSocket; }

void setCardCharge(bool on) { MainData::getInstall().isCardChargeOn = on; }
void setSmsCharge(bool on) { MainData::getInstall().isSmsChargeOn = on; }

} // namespace

bool ClientToServer::isConnect() const { return open_; }

void ClientToServer::connect() {
    Console::log("connect : " + std::string(open_ ? "true" : "false"));
    if (open_ || connecting_) return;
    platform::WebSocket* ws = socket();
    // A missing socket takes the normal close path, so CLOSED is raised before connect returns and
    // listeners need no separate case for it.
    if (!ws) return handleWebSocketClosed("no WebSocket on this machine");
    // Raised before the socket is asked to connect, so a handler that runs inside that call finds
    // the flag up and can clear it.
    connecting_ = true;
    const auto& settings = Settings::getInstall();
    const std::string& host = MainData::getInstall().isTest ? settings.gameTestHost : settings.gameProductionHost;
    platform::WebSocket::Handlers handlers;
    // The socket outlives none of these calls' owner: the handlers check this link's token first.
    auto alive = callbackToken();
    handlers.onOpen = [this, alive] {
        if (!alive.expired()) handleOpen();
    };
    handlers.onMessage = [this, alive](const std::string& text) {
        if (!alive.expired()) handleWebSocketMessage(text);
    };
    // Binary messages are only logged and never reach the listeners. The handler uses no member,
    // so it needs no token check.
    handlers.onBinary = [](std::size_t bytes) {
        Console::log("handleWebSocketMessage binary message of length " + std::to_string(bytes));
    };
    handlers.onClose = [this, alive](const std::string& reason) {
        if (!alive.expired()) handleWebSocketClosed(reason);
    };
    handlers.onLog = [](const std::string& line) { Console::log(line); };
    ws->connect(host, settings.gamePort, std::string(kResource), std::move(handlers));
}

void ClientToServer::disconnect() {
    if (platform::WebSocket* ws = socket(); ws && (open_ || connecting_)) ws->close();
}

void ClientToServer::senData(const std::string& text) {
    // The masked copy is built only while debugging. Masking matters because request texts can
    // carry passwords.
    if (Console::debugging()) {
        Console::debug("connect : " + std::string(open_ ? "true" : "false"));
        Console::debug("senData : " + Console::maskedText(text));
    }
    // The caller gets no sign that a text was dropped; one that depends on the sending has to ask
    // isConnect first.
    if (open_) socket()->send(text);
}

void ClientToServer::sendGetJackPot() {
    // Cancelling first keeps at most one timer pending, so an extra call from outside restarts the
    // wait and does not start a second polling chain.
    killSendGetJackpot();
    senData(SendGetJackpotData::begin());
    // The login flag is tested anew on each round. Closing the link clears it without cancelling
    // the timer, so the pending call still runs, but it sends nothing while the link is down and
    // does not re-arm while logged out.
    if (MainData::getInstall().ktLogin)
        jackpotTimer_ = eng::Context::current().clock().after(*this, kJackpotPollMs, [this] { sendGetJackPot(); });
}

void ClientToServer::killSendGetJackpot() {
    eng::Context::current().clock().cancel(jackpotTimer_);
    jackpotTimer_ = 0;
}

void ClientToServer::handleOpen() {
    // Both flags change before the dispatch, so a CONNECT listener can send its first request at
    // once.
    connecting_ = false;
    open_ = true;
    dispatch(CONNECT);
}

void ClientToServer::handleWebSocketMessage(const std::string& text) {
    if (Console::debugging()) Console::debug("handleWebSocketMessage : " + Console::maskedText(text));
    bool ok = false;
    eng::Json message = eng::parseJson(text, &ok);
    // Text that is not a JSON object ends here and is not passed to the DATA listeners either.
    if (!ok || !message.is_object()) return;
    const eng::JsonView view(message);
    // A non-empty `method` marks a push, whatever else the message holds. Without one, `success`
    // must be the boolean true to count as a reply; a missing or non-boolean `success` is handled
    // as a failure.
    const std::string method = view["method"].str();
    if (!method.empty()) {
        applyPush(method, view["data"]);
    } else if (view["success"].isBool() && view["success"].boolean()) {
        // Only the text "45": the server writes identifiers as text, and a number is some other reply.
        if (view["callId"].isString() && view["callId"].str() == kJackpotCallId) {
            auto& data = MainData::getInstall();
            data.objJackPot = view["data"].raw();
            EventGame::getInstall().PushEvent(EventGame::CHANG_JACKPOT_GAME, data.objJackPot);
        }
    } else {
        applyFailure(view);
    }
    // The move comes last because `view` looks into `message`. After "session_timeout" the
    // listeners get this DATA later than CLOSED, since the close handling has already run inside
    // applyPush.
    dispatch(DATA, std::move(message));
}

void ClientToServer::applyPush(const std::string& method, eng::JsonView data) {
    auto& dialogs = ControllDialog::getInstall();
    auto& language = ControllLanguage::getInstall();
    if (method == "TurnOffCardCharge") return setCardCharge(false);
    if (method == "TurnOnCardCharge") return setCardCharge(true);
    if (method == "TurnOffSmsCharge") return setSmsCharge(false);
    if (method == "TurnOnSmsCharge") return setSmsCharge(true);
    if (method == "Wheel2History") {
        // The free wheel is offered only when the member is present and false; a push that lacks
        // it updates the remaining time and nothing else.
        if (data.has("isReceivedFreeSpin") && !data["isReceivedFreeSpin"].boolean()) dialogs.addGetFreeWheel();
        MainData::getInstall().setRemainingDurationToGetFreeSpinInseconds(
            data["remainingDurationToGetFreeSpinInseconds"].i32());
        return;
    }
    if (method == "player_data_change") return GetPlayerData::begin(data);
    // The operators' notices are their own markup.
    if (method == "force_popup") {
        // A missing type reads as -1 and is therefore shown; only type 3 is held back.
        if (data["type"].i64(-1) != 3)
            dialogs.addDialogThongBao(eng::Markup::trusted(data["content"].str()),
                                      eng::Markup::trusted(data["title"].str()));
        return;
    }
    if (method == "PopUp") return dialogs.addDialogThongBao(eng::Markup::trusted(data["msg"].str()));
    if (method == "session_timeout") {
        // Disconnecting comes first because the close handling removes all dialogs, and would take
        // a notice added earlier with it.
        disconnect();
        return dialogs.addDialogThongBao(numberedText("9"));
    }
    if (method == "NotifySomeoneHitJackpot") return notifyJackpotHit(data);
    if (method == "maintenance_notice")
        return dialogs.addDialogThongBao(eng::Markup::trusted(language.getData("10")).fill({data["duration"].str()}));
}

void ClientToServer::notifyJackpotHit(eng::JsonView data) {
    const auto& player = MainData::getInstall().player();
    // The exists test keeps a push without a player id from being taken for the player's own hit.
    const bool own = data["hitPlayerId"].exists() && data["hitPlayerId"].i64() == player.player_id;
    const std::string name = ConfigNameGame::getNameGame(data["gamecode"].str());
    const double amount = data["moneyAmount"].num();
    const std::string money = PlayingLogic::format(amount);
    const std::string who = data["hitPlayerUsername"].str();
    // The comparison is strict: 99999 is not big, 100000 is. A small hit by someone else is the
    // one case whose text gets no amount.
    const bool big = amount > kBigJackpot;
    eng::Markup text;
    if (big && own)
        text = numberedText("68").fill({name, money});
    else if (big)
        text = numberedText("69").fill({who, name, money});
    else if (own)
        text = numberedText("70").fill({name, money});
    else
        text = numberedText("71").fill({who, name});
    // Not cancelled by a close of the link: the popup still shows.
    eng::Context::current().clock().after(*this, own ? kOwnHitDelayMs : kOtherHitDelayMs,
                                          [text] { ControllDialog::getInstall().addNoHu(text); });
}

void ClientToServer::applyFailure(eng::JsonView message) {
    const std::string callId = message["callId"].str();
    // Only the dialog is skipped for these; the failed reply still goes to the DATA listeners,
    // which can react to it.
    for (auto silent : kSilentFailures)
        if (callId == silent) return;
    // A reply without words to show (no message, or an empty or null one) shows nothing.
    const std::string key = message["error"]["message"].str();
    if (key.empty() || key == kIgnoredError) return;
    // A key of the table shows its text; anything else is the server's own words, shown as written.
    auto known = ConfigError::textFor(key);
    // Unknown words are escaped, so characters that mean something in markup are shown as
    // themselves.
    ControllDialog::getInstall().addMessErr(known ? eng::Markup::trusted(*known) : eng::Markup::escape(key));
}

void ClientToServer::handleWebSocketClosed(const std::string& reason) {
    // Remembered before the flags are cleared, because it tells a link that was lost from one that
    // never opened.
    const bool wasOpen = open_;
    // Cleared first, so code called further down, such as a CLOSED listener, sees the link as
    // closed and can call connect again.
    open_ = connecting_ = false;
    if (!wasOpen) Console::log("handleConnectionFail: " + reason);
    Console::log("handleWebSocketClosed");
    auto& data = MainData::getInstall();
    EventGame::getInstall().PushEvent(EventGame::CHANG_MENU, {{"menu", "top_menu_login"}});
    // The views are emptied before the notice below is added; the other way round the notice would
    // vanish with them.
    ControllDialog::getInstall().removeAll();
    ControllScreenDialog::getInstall().removeAll();
    ControllMiniGame::getInstall().removeAll();
    data.setPlayer(Player{});
    if (auto* page = PlatformServices::getInstall().page; page && data.flatform == "web") page->call("logout");
    // Only a player who was logged in gets the notice, so a failed first connection shows none.
    // Clearing the flag also ends the jackpot polling.
    if (data.ktLogin) {
        data.ktLogin = false;
        ControllDialog::getInstall().addDialogThongBao(numberedText("9"));
    }
    ControllLoading::getInstall().hideLoading();
    dispatch(CLOSED);
}

} // namespace game
