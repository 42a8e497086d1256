#include "StandinServer.h"

#include "engine/core/Context.h"
#include "platform/desktop/BeastWebSocket.h"
#include "platform/desktop/CurlHttp.h"
#include "support/Pump.h"

#include <gtest/gtest.h>

#include <optional>

using eng::Json;
using eng::JsonView;

/// The stand-in behind real sockets on free loopback ports, and the desktop clients in front of it.
struct StandinServerFixture : ::testing::Test {
    eng::Context context;
    // Declared ahead of the server that is built on it, so it is also destroyed after it.
    standin::Standin logic{context.clock()};
    standin::StandinServer server{logic};
    platform::BeastWebSocket socket;
    platform::CurlHttp http;
    bool opened = false;
    std::vector<Json> heard;
    std::optional<std::string> closed;

    void SetUp() override {
        std::string error;
        // Port 0 lets the system choose a free port; ports() tells which ones were taken.
        ASSERT_TRUE(server.listen({.http = 0, .ws = 0}, error)) << error;
    }
    bool pump(const std::function<bool()>& done) {
        return test::pumpUntil(
            [this] {
                server.poll();
                socket.poll();
                http.poll();
            },
            done);
    }
    void connect(const std::string& resource = "/ws") {
        socket.connect("127.0.0.1", server.ports().ws, resource,
                       {.onOpen = [this] { opened = true; },
                        .onMessage = [this](const std::string& t) { heard.push_back(eng::parseJson(t)); },
                        .onClose = [this](const std::string& reason) { closed = reason; }});
        // Either outcome ends the wait, so a refused upgrade returns here as well and the caller
        // checks which one came.
        ASSERT_TRUE(pump([this] { return opened || closed; }));
    }
    Json ask(const std::string& method, const std::string& callId, Json data = Json::object()) {
        heard.clear();
        socket.send(eng::writeJson({{"method", method}, {"callId", callId}, {"data", std::move(data)}}));
        // Takes the first message heard as the reply without comparing its callId. A close also
        // ends the wait, and then the result is null.
        pump([this] { return !heard.empty() || closed; });
        return heard.empty() ? Json() : heard[0];
    }
};

TEST_F(StandinServerFixture, TheWayInOverRealSockets) {
    connect();
    ASSERT_TRUE(opened) << *closed;
    const Json authDoc =
        ask("auth", "1", {{"type", "auth_player_by_password"}, {"username", "demo"}, {"password", "demo1234"}});
    JsonView auth(authDoc);
    ASSERT_TRUE(auth["success"].boolean());
    EXPECT_EQ(JsonView(ask("get_player_data", "5", {{"player_id", 1001}}))["data"]["username"].str(), "demo");

    std::optional<platform::HttpResponse> list;
    // The doubled slash and the query must still lead to the game list.
    http.request({.url = "http://127.0.0.1:" + std::to_string(server.ports().http) + "//get_game_list?cache=no+cache",
                  .headers = {{"pragma", "no-cache"}}},
                 [&](const platform::HttpResponse& r) { list = r; });
    ASSERT_TRUE(pump([&] { return list.has_value(); }));
    ASSERT_TRUE(list->ok()) << list->error;
    EXPECT_TRUE(JsonView(eng::parseJson(list->body))["games"].isArray());

    ask("logout", "101");
    ASSERT_TRUE(pump([this] { return closed.has_value(); }));
    // 1000 is the WebSocket status code for a normal closure.
    EXPECT_NE(closed->find("1000"), std::string::npos) << *closed;
    EXPECT_TRUE(logic.links().empty());
}

TEST_F(StandinServerFixture, ACutLinkEndsWithoutACloseFrame) {
    connect();
    ASSERT_TRUE(opened);
    // The client may see the link open before the test has seen it in `links()`, and links()[0]
    // below needs an entry.
    ASSERT_TRUE(pump([this] { return logic.links().size() == 1; }));
    logic.cut(logic.links()[0]);
    ASSERT_TRUE(pump([this] { return closed.has_value(); }));
    EXPECT_EQ(closed->find("closed by the server"), std::string::npos) << *closed;
}

TEST_F(StandinServerFixture, OnlyTheResourceWsUpgrades) {
    connect("/other");
    EXPECT_FALSE(opened);
    EXPECT_TRUE(closed);
}

TEST_F(StandinServerFixture, APortInUseIsNamedWithItsFlag) {
    // The first server keeps these ports for the whole test, so asking for one of them again has
    // to clash.
    const auto taken = server.ports();
    struct Case {
        standin::StandinServer::Ports ports;
        std::string flag;
    };
    // Each case repeats one port and leaves the other at 0, so only the repeated one can clash and
    // the error must name its flag.
    for (const auto& c :
         {Case{{.http = taken.http, .ws = 0}, "--http-port"}, Case{{.http = 0, .ws = taken.ws}, "--ws-port"}}) {
        standin::StandinServer second(logic);
        std::string error;
        EXPECT_FALSE(second.listen(c.ports, error));
        EXPECT_NE(error.find("already in use"), std::string::npos) << error;
        EXPECT_NE(error.find(c.flag), std::string::npos) << error;
    }
}
