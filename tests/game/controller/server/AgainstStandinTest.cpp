/*
 * Sends the login requests through a socket to a Standin server and reads the replies into the
 * player model. The socket has to be open before the first ask, and the auth reply has to be read
 * before the player data is asked for, because it supplies the player_id that request carries. ask
 * pairs request and reply by callId.
 */
#include "LocalWebSocket.h"
#include "Standin.h"

#include "game/Fakes.h"
#include "game/controller/server/getDataServer/GetLoginServer.h"
#include "game/controller/server/getDataServer/GetPlayerData.h"
#include "game/controller/server/sendDataServer/LoginRequests.h"

using namespace game;

namespace {

/// Sends one request and gives the reply of its type, after as many polls as it takes.
eng::Json ask(standin::LocalWebSocket& socket, std::vector<eng::Json>& inbox, const std::string& text) {
    std::string callId = eng::Json::parse(text)["callId"];
    socket.send(text);
    for (int turn = 0; turn < 10; ++turn) {
        socket.poll();
        for (auto it = inbox.begin(); it != inbox.end(); ++it)
            if (eng::JsonView(*it)["callId"].str() == callId) {
                eng::Json reply = *it;
                // A taken reply leaves the inbox. Both password logins of the test share a callId,
                // so the second could otherwise be answered with the first one's reply.
                inbox.erase(it);
                return reply;
            }
    }
    // No reply within ten polls gives an empty Json rather than a wait without end.
    return {};
}

} // namespace

TEST(AgainstStandin, TheLoginRoadReadsIntoTheModel) {
    fakes::Run run;
    standin::Standin server(run.ctx.clock());
    standin::LocalWebSocket socket(server);
    std::vector<eng::Json> inbox;
    bool open = false;
    socket.connect("127.0.0.1", 2052, "/ws",
                   {.onOpen = [&] { open = true; },
                    .onMessage = [&](const std::string& text) { inbox.push_back(eng::parseJson(text)); }});
    for (int turn = 0; turn < 5 && !open; ++turn) socket.poll();
    ASSERT_TRUE(open);

    MainData::getInstall().flatform = "desktop";
    auto auth =
        ask(socket, inbox, SendLoginServer::begin("demo", "demo1234", "", SendLoginServer::auth_player_by_password));
    ASSERT_TRUE(eng::JsonView(auth)["success"].boolean()) << auth.dump();
    GetLoginServer::begin(eng::JsonView(auth)["data"]);
    // The reference is taken once and later shows what GetPlayerData fills in, as that reader
    // writes to the same player.
    const Player& player = MainData::getInstall().player();
    EXPECT_NE(player.player_id, 0);

    auto data = ask(socket, inbox, SendGetPlayerData::begin(player.player_id));
    ASSERT_TRUE(eng::JsonView(data)["success"].boolean()) << data.dump();
    GetPlayerData::begin(eng::JsonView(data)["data"]);
    EXPECT_EQ(player.username, "demo");
    EXPECT_GT(player.money, 0);

    auto room = ask(socket, inbox, SendGetCurrentRoom::begin());
    EXPECT_TRUE(eng::JsonView(room)["success"].boolean()) << room.dump();

    auto wrong =
        ask(socket, inbox, SendLoginServer::begin("demo", "wrong", "", SendLoginServer::auth_player_by_password));
    EXPECT_FALSE(eng::JsonView(wrong)["success"].boolean());
    EXPECT_FALSE(eng::JsonView(wrong)["error"]["message"].str().empty());
}
