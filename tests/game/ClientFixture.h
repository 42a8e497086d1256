#pragma once

#include "LocalHttp.h"
#include "LocalWebSocket.h"
#include "Standin.h"

#include "engine/app/Headless.h"
#include "engine/core/Context.h"
#include "engine/display/Stage.h"
#include "game/Config/ConfigGameCode.h"
#include "game/Config/ConfigNameScreen.h"
#include "game/Main.h"
#include "game/PlatformServices.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/getDataServer/GetCurrentRoom.h"
#include "game/controller/server/getDataServer/GetLoginServer.h"
#include "game/controller/server/sendDataServer/LobbyRequests.h"
#include "game/controller/server/sendDataServer/LoginRequests.h"
#include "game/model/MainData.h"
#include "game/view/ControllMiniGame.h"
#include "game/view/ControllScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test {

/// The client's layers on a headless stage, with the stand-in in the same process on the client's
/// clock. Log lines are kept for the test to read.
struct ClientFixture {
    eng::Context context;
    eng::Headless headless{1136, 640};
    standin::Standin server{context.clock()};
    standin::LocalWebSocket socket{server};
    standin::LocalHttp http{server};
    std::vector<std::string> logLines;
    eng::Ref<game::Main> main;

    ClientFixture() {
        context.logger().setSink([this](std::string_view line) { logLines.emplace_back(line); });
        context.logger().setDebug(true); // every line, for the tests that read them
        auto& services = game::PlatformServices::getInstall();
        services.http = &http;
        services.webSocket = &socket;
        game::ControllLanguage::getInstall().setDataLanguage();
    }
    ~ClientFixture() {
        if (main) main->removeFromParent();
        context.endTurn();
    }

    /// Moves time on, letting the network deliver before each frame.
    void pump(eng::Millis ms = 50) {
        for (eng::Millis done = 0; done < ms; done += 16) {
            socket.poll();
            http.poll();
            headless.advance(16);
        }
        socket.poll();
        http.poll();
        context.endTurn();
    }
    /// Stacks the layers as the start of the client does, and reports releases as it does.
    void startLayers() {
        headless.stage().addListener(context.instance<eng::Owner>(), eng::events::POINTER_RELEASE,
                                     [](const eng::Event&) { game::MainData::getInstall().setMouseUp(true); });
        main = headless.stage().addChild<game::Main>();
        main->start();
        pump();
    }
    /// Opens the link and logs the ready account in, as the login will. The login opens the Ror Ere
    /// window over everything; unless asked to keep it, it is closed again, as a player would.
    void login(bool keepRorEre = false) {
        auto& link = game::ClientToServer::getInstall();
        link.connect();
        pump();
        ASSERT_TRUE(link.isConnect());
        link.addListener(context.instance<eng::Owner>(), game::ClientToServer::DATA, [](const eng::Event& e) {
            eng::JsonView m(e.data);
            if (m["callId"].str() == "1" && m["success"].boolean()) {
                game::GetLoginServer::begin(m["data"]);
                game::MainData::getInstall().ktLogin = true;
            }
        });
        link.senData(
            game::SendLoginServer::begin("demo", "demo1234", "", game::SendLoginServer::auth_player_by_password));
        pump();
        ASSERT_TRUE(game::MainData::getInstall().ktLogin);
        if (!keepRorEre) game::ControllMiniGame::getInstall().removeWindow(game::ConfigGameCode::TAI_XIU);
    }
    /// Enters a stake table of the stand-in as the lobby does: the join by stake for `game`, and the
    /// playing screen opened on its reply.
    void joinStakeTable(const game::GameData& game, std::int64_t stake) {
        game::MainData::getInstall().currentGameData = game;
        game::ClientToServer::getInstall().addListener(
            context.instance<eng::Owner>(), game::ClientToServer::DATA, [](const eng::Event& e) {
                eng::JsonView m(e.data);
                if (m.has("method") || m["callId"].str() != "72" || !m["success"].boolean()) return;
                game::GetCurrentRoom::begin(m["data"]);
                game::ControllScreen::getInstall().changeScreen(game::ConfigNameScreen::PLAYING, e.data);
            });
        game::ClientToServer::getInstall().senData(game::SendJoinRequirement::begin(stake));
        pump(100);
    }
    /// Makes a room of `game` at `stake` the current one, as the lobby does before its table opens.
    static void enterRoom(const game::GameData& game, std::int64_t stake, std::int64_t roomId) {
        auto& data = game::MainData::getInstall();
        data.currentGameData = game;
        game::RoomData room;
        room.game_code = game.game_code;
        room.currency_type = game.currency_type;
        room.requirement = stake;
        room.id = roomId;
        data.currentRoomData = room;
    }
    /// Opens the playing screen on a join reply that carries `data`, and lets a frame pass.
    void openTable(const eng::Json& data) {
        game::ControllScreen::getInstall().changeScreen(game::ConfigNameScreen::PLAYING,
                                                        {{"success", true}, {"callId", "72"}, {"data", data}});
        pump(16);
    }
    /// Puts a finger on the point `at` of `node`, moves it by `move` and lifts it, a frame apart, as a
    /// person touches.
    void touch(const eng::Node& node, eng::Point at, eng::Point move = {}) {
        const eng::Point from = node.localToGlobal(at), to{from.x + move.x, from.y + move.y};
        auto& stage = headless.stage();
        stage.pointerDown(0, from);
        pump(16);
        stage.pointerMove(0, to);
        pump(16);
        stage.pointerUp(0, to);
        pump(16);
    }
    /// The requests of `method` that the stand-in has received, oldest first.
    [[nodiscard]] std::vector<eng::Json> requests(std::string_view method) const {
        std::vector<eng::Json> out;
        for (const auto& m : server.received())
            if (eng::JsonView(m)["method"].str() == method) out.push_back(m);
        return out;
    }
    /// A message pushed by the server to the current link.
    void push(const eng::Json& message) {
        server.pushRaw(socket.link(), message);
        pump();
    }
    [[nodiscard]] bool logged(std::string_view part) const {
        for (const auto& line : logLines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

/// A player as a room's list seats it: online, with 100,000 money and nothing else.
inline eng::Json seatedPlayer(std::int64_t id, const char* name) {
    return {{"id", id},
            {"username", "u" + std::to_string(id)},
            {"display_name", name},
            {"avatar_url", "avatar3.png"},
            {"is_online", true},
            {"currency", {{"money", 100'000}, {"test_money", 0}, {"CustomMoney", 0}, {"vip_point", 0}}}};
}

} // namespace test
