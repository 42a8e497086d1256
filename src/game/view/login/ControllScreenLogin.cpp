/*
 * Runs the login as a chain in which a reply handler sends the next request: "1" (auth) leads to
 * "5" (player data), then to "22" (current room) and, if there is a room, to "4" (game). An
 * attempt is first stored in typeLogin_ and dataLogin_, because the link may still have to open,
 * and sendAuth reads it back. _getData picks the handler by callId and passes refusals to
 * onRefused. ktSendInLogin_ marks the wait for player data, and dataRoom_ carries the room reply
 * over to the game reply.
 */
#include "game/view/login/ControllScreenLogin.h"

#include "game/Config/ConfigFlatform.h"
#include "game/Config/ConfigGameCode.h"
#include "game/Config/ConfigNameScreen.h"
#include "game/PlatformServices.h"
#include "game/controller/device/LoginFbMobile.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/http/ControllHttpServer.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/getDataServer/GetBankInfo.h"
#include "game/controller/server/getDataServer/GetCurrentRoom.h"
#include "game/controller/server/getDataServer/GetGame.h"
#include "game/controller/server/getDataServer/GetLoginServer.h"
#include "game/controller/server/getDataServer/GetPlayerData.h"
#include "game/controller/server/sendDataServer/LoginRequests.h"
#include "game/model/MainData.h"
#include "game/model/UserData.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllLoading.h"
#include "game/view/ControllScreen.h"

#include "platform/Page.h"

#include <utility>

namespace game {

namespace {

constexpr std::string_view kLoggedInMenu = "top_menu_info";

// Pairs a bus event with the value that typeLogin_ takes for it, so that adding and removing the
// listeners walk the same table.
struct Attempt {
    std::string_view event;
    std::string_view kind;
};

/// The four events of the bus and the kind of attempt each starts.
constexpr Attempt kAttempts[] = {
    {EventGame::LOGIN_DANG_NHAP_WITH_USER, ControllScreenLogin::LOGIN_WITH_USER},
    {EventGame::REGISTER_WITH_USER, ControllScreenLogin::REGISTER},
    {EventGame::LOGIN_DANG_NHAP_WITH_FB, ControllScreenLogin::LOGIN_WITH_FB},
    {EventGame::LOGIN_DANG_NHAP_WITH_TOKEN, ControllScreenLogin::LOGIN_WITH_TOKEN},
};

// Gives null both when there is no page service and when it reports itself unavailable, so callers
// need a single test.
platform::PageBridge* pageBridge() {
    auto* page = PlatformServices::getInstall().page;
    return page && page->available() ? page : nullptr;
}

} // namespace

// The listener keys are built from this object and the event name's data pointer. _removeFromStage
// has to build them from the same constants, or the listeners would stay behind.
void ControllScreenLogin::_addToStage() {
    auto& bus = EventGame::getInstall();
    for (const auto& a : kAttempts)
        bus.addListener(
            *this, a.event, [this, kind = a.kind](const eng::Event& e) { attempt(kind, e.data); },
            eng::ListenerKey::of(this, a.event.data()));
    // Completes an attempt that found the link closed. The listener stays after that, so a later
    // CONNECT sends the stored attempt again; before the first attempt typeLogin_ is empty and
    // nothing is sent.
    clientToServer.addListener(
        *this, ClientToServer::CONNECT, [this](const eng::Event&) { sendAuth(); },
        eng::ListenerKey::of(this, ClientToServer::CONNECT.data()));
    addEventServer();
}

void ControllScreenLogin::_removeFromStage() {
    auto& bus = EventGame::getInstall();
    for (const auto& a : kAttempts) bus.removeListener(a.event, eng::ListenerKey::of(this, a.event.data()));
    clientToServer.removeListener(ClientToServer::CONNECT, eng::ListenerKey::of(this, ClientToServer::CONNECT.data()));
    removeEventServer();
}

// The attempt is stored before the link is looked at, since sendAuth takes no arguments and may
// run only later, from CONNECT. Data that is not an object becomes an empty one, so the field
// lookups have an object to work on.
void ControllScreenLogin::attempt(std::string_view kind, const eng::Json& data) {
    typeLogin_ = std::string(kind);
    dataLogin_ = data.is_object() ? data : eng::Json::object();
    if (clientToServer.isConnect()) return sendAuth();
    clientToServer.connect();
}

void ControllScreenLogin::sendAuth() {
    const eng::JsonView d(dataLogin_);
    std::string text;
    if (typeLogin_ == LOGIN_WITH_USER)
        text = SendLoginServer::begin(d["username"].str(), d["passwork"].str(), "",
                                      SendLoginServer::auth_player_by_password);
    else if (typeLogin_ == REGISTER)
        text = SendLoginServer::begin(d["username"].str(), d["passwork"].str(), d["mobile"].str(),
                                      SendLoginServer::create_new_player);
    else if (typeLogin_ == LOGIN_WITH_FB)
        text = SendLoginServer::facebook(d["username"].str(), d["user_id"].str(), d["access_token"].str());
    else if (typeLogin_ == LOGIN_WITH_TOKEN)
        text = SendLoginServer::loginWithToken();
    // The text is still empty when typeLogin_ matches none of the four kinds.
    if (!text.empty()) clientToServer.senData(text);
}

// Messages that carry a method are skipped, and the rest are treated as replies to calls. The
// success test comes before the dispatch, so the handlers below see accepted replies only. The
// room handler gets the whole message, not just its data, because it keeps the message for the
// table screen.
void ControllScreenLogin::_getData(const eng::Event& e) {
    const eng::JsonView message(e.data);
    if (!message["method"].str().empty()) return;
    const std::string callId = message["callId"].str();
    if (!message["success"].boolean()) return onRefused(callId);
    const eng::JsonView data = message["data"];
    if (callId == "1") return onAuth(data);
    if (callId == "5") return onPlayerData(data);
    if (callId == "22") return onCurrentRoom(e.data);
    if (callId == "4") return onGame(data);
    if (callId == "172") return onAgency(data);
}

void ControllScreenLogin::onAuth(eng::JsonView data) {
    const bool created = data["new_player_created"].boolean();
    analytics(created);
    if (created) ControllDialog::getInstall().addRegisterComplete();
    // Only these two kinds carry a typed name and password, and they are stored only once the
    // server has accepted them.
    if (typeLogin_ == LOGIN_WITH_USER || typeLogin_ == REGISTER) remember();
    // With upStore set, the three payment switches keep the values they had, whatever the reply
    // says.
    if (!mainData.upStore) {
        mainData.setIsCardPayOn(data["isCardPayOn"].boolean());
        mainData.isCardChargeOn = data["isCardChargeOn"].boolean();
        mainData.isSmsChargeOn = data["isSmsChargeOn"].boolean();
    }
    mainData.ktLogin = true;
    // Set before the request goes out, so that the "5" reply is recognised as part of the login.
    // The login data is also handed over before player_id is read for that request.
    ktSendInLogin_ = true;
    GetLoginServer::begin(data);
    clientToServer.senData(SendGetPlayerData::begin(mainData.player().player_id));
}

// On the web the event depends on whether the attempt went through Facebook; on mobile the names
// are the same for all kinds. A new player is logged both as a registration and as a login.
void ControllScreenLogin::analytics(bool created) const {
    if (mainData.flatform == ConfigFlatform::WEB) {
        auto* page = pageBridge();
        if (!page) return;
        const bool facebook = typeLogin_ == LOGIN_WITH_FB;
        if (created) page->call(facebook ? "logRegisterFBEvent" : "logRegisterEvent");
        page->call(facebook ? "logLoginFBEvent" : "logLoginEvent");
    } else if (mainData.isMobile) {
        LoginFbMobile::getInstall().logEvent("Login");
        if (created) LoginFbMobile::getInstall().logEvent("Register");
    }
}

void ControllScreenLogin::remember() const {
    const eng::JsonView d(dataLogin_);
    if (d["username"].isString()) UserData::save(UserData::USER_NAME, d["username"].str());
    if (d["passwork"].isString()) UserData::save(UserData::PASS_WORK, d["passwork"].str());
}

// Player data is taken here only while the login waits for it. Clearing the flag first makes a
// second "5" reply do nothing, so the chain does not advance twice.
void ControllScreenLogin::onPlayerData(eng::JsonView data) {
    if (!ktSendInLogin_) return;
    ktSendInLogin_ = false;
    GetPlayerData::begin(data);
    clientToServer.senData(SendGetCurrentRoom::begin());
}

// The top bar changes first, then one of three ways is taken: back to the player's room through a
// game request, to the screen asked for before the login, or to the default game. The agency and
// card requests at the end follow in all three cases.
void ControllScreenLogin::onCurrentRoom(const eng::Json& message) {
    EventGame::getInstall().PushEvent(EventGame::CHANG_MENU, {{"menu", kLoggedInMenu}});
    const eng::JsonView data = eng::JsonView(message)["data"];
    if (data.isObject()) {
        GetCurrentRoom::begin(data);
        dataRoom_ = message;
        clientToServer.senData(SendGetGame::begin());
    } else if (!mainData.nameScreenAfterLogin.empty()) {
        // Takes the name and empties it in one step, so that a later login does not open the same
        // screen again.
        const std::string code = std::exchange(mainData.nameScreenAfterLogin, {});
        ControllScreen::getInstall().changeScreenWithGameCode(code);
    } else {
        ControllLoading::getInstall().hideLoading();
        if (mainData.ktLogin) ControllScreen::getInstall().changeScreenWithGameCode(ConfigGameCode::TAI_XIU);
    }
    clientToServer.senData(SendGetMyAgencyInfo::begin());
    ControllHttpServer::getInstall().getKMCardVT();
}

void ControllScreenLogin::onGame(eng::JsonView data) {
    GetGame::begin(data);
    // The table may replace the screens and with them what holds this controller: keep the room.
    const eng::Json room = std::exchange(dataRoom_, eng::Json::object());
    ControllScreen::getInstall().changeScreen(ConfigNameScreen::PLAYING, room);
}

// A reply without a usable entry is dropped, and the bank info stays as it was.
void ControllScreenLogin::onAgency(eng::JsonView data) {
    const eng::JsonView entry = GetBankInfo::entryOf(data);
    if (entry.isObject()) GetBankInfo::begin(entry);
}

void ControllScreenLogin::onRefused(const std::string& callId) {
    if (callId == "1") {
        if (mainData.flatform == ConfigFlatform::WEB)
            if (auto* page = pageBridge()) page->call("logout");
        return ControllLoading::getInstall().hideLoading();
    }
    // A later step of the road refused: the road stops, and the overlay that waited for it goes.
    // A "5" is the road's only while it waits for one; other views ask for player data too.
    const bool roadsPlayerData = callId == "5" && std::exchange(ktSendInLogin_, false);
    // The exchange runs only for a "5", so the refusal of another call leaves the wait for player
    // data in place. A refused "172" hides nothing, as the login does not wait for it.
    if (roadsPlayerData || callId == "22" || callId == "4") ControllLoading::getInstall().hideLoading();
}

} // namespace game
