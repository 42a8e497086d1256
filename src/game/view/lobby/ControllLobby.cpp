/*
 * Stands between the lobby view and the server connection. View events go through a table that
 * pairs an event name with a function that builds and sends the request. Replies come back through
 * one handler, which either republishes the requirement list as a view event or opens the playing
 * screen. Both kinds of listener are tied to the stay on the stage.
 */
#include "game/view/lobby/ControllLobby.h"

#include "game/Config/ConfigNameScreen.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/getDataServer/GetCurrentRoom.h"
#include "game/controller/server/sendDataServer/LobbyRequests.h"
#include "game/log/Console.h"
#include "game/model/MainData.h"
#include "game/view/ControllScreen.h"

namespace game {

namespace {

using Send = void (*)(ClientToServer&, eng::JsonView);

// The functions are captureless lambdas, so a plain pointer holds them and the table can be
// constexpr; the connection is therefore passed in as an argument.
struct LobbyEvent {
    std::string_view name;
    Send send;
};

/// The view's events and the request each sends.
constexpr LobbyEvent kLobbyEvents[] = {
    {EventGame::JOIN_REQUIREMENT,
     [](ClientToServer& link, eng::JsonView d) { link.senData(SendJoinRequirement::begin(d["money"].i64())); }},
    {EventGame::QuickJoinRoom,
     [](ClientToServer& link, eng::JsonView d) { link.senData(SendQuickJoinRoom::begin(d["type"].str())); }},
    {EventGame::CreateRoom,
     [](ClientToServer& link, eng::JsonView d) { link.senData(SendCreateRoom::begin(d["requirement"].i64())); }},
    {EventGame::JOIN_ROOM,
     [](ClientToServer& link, eng::JsonView d) {
         RoomData room;
         room.id = d["id"].i64();
         room.game_code = d["game_code"].str();
         room.currency_type = d["currency_type"].str();
         link.senData(SendJoinRoom::begin(room));
     }},
};

constexpr std::string_view kSeatingReplies[] = {"72", "26", "23"};

} // namespace

void ControllLobby::_addToStage() {
    // Subscribing comes before the two requests, so that no reply can arrive unheard.
    addEventServer();
    clientToServer.senData(SendGetRequirementList::begin("money"));
    clientToServer.senData(SendGetRequirementList::begin("test_money"));
    auto& bus = EventGame::getInstall();
    for (const auto& event : kLobbyEvents)
        bus.addListener(
            *this, event.name,
            [this, send = event.send](const eng::Event& e) { send(clientToServer, eng::JsonView(e.data)); },
            eng::ListenerKey::of(this, event.name.data()));
}

void ControllLobby::_removeFromStage() {
    removeEventServer();
    // The key must be the one used when adding: this object plus the address of the name's text.
    // Both loops read it from the same table, so the addresses agree. The listeners capture `this`
    // and must not outlive it.
    auto& bus = EventGame::getInstall();
    for (const auto& event : kLobbyEvents)
        bus.removeListener(event.name, eng::ListenerKey::of(this, event.name.data()));
}

void ControllLobby::_getData(const eng::Event& e) {
    const eng::JsonView message(e.data);
    if (!message["method"].str().empty()) return;
    if (!message["success"].boolean()) return Console::log(message["error"]["message"].str());
    const std::string callId = message["callId"].str();
    if (callId == "71") {
        eng::Json data = eng::Json::object();
        // The list is wrapped under "data", and the view unwraps it again as
        // event["data"]["data"]. Lists of either currency pass here; the view picks the one it
        // shows.
        data["data"] = message["data"].raw();
        return EventGame::getInstall().sendData("71", std::move(data));
    }
    for (auto seating : kSeatingReplies)
        if (callId == seating) {
            // The room is read from the reply before the playing screen is opened.
            GetCurrentRoom::begin(message["data"]);
            // The new screen replaces the lobby and with it this controller: keep the message.
            const eng::Json reply = e.data;
            return ControllScreen::getInstall().changeScreen(ConfigNameScreen::PLAYING, reply);
        }
}

} // namespace game
