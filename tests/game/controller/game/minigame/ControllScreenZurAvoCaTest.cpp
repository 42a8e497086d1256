/*
 * Runs the ZurAvo controllers on a headless stage against a test server and checks both directions
 * of their traffic. Asks and stakes are pushed on the event bus, and the messages that reach the
 * server are counted by method. Server pushes come back as CHANGE_DATA_SCREEN events, which the
 * fixture stores in the order they arrive. Time moves only through pump, so polls can be placed to
 * the millisecond.
 */
#include "game/ClientFixture.h"

#include "game/controller/event/EventGame.h"
#include "game/controller/game/minigame/ControllScreenZurAvoCa.h"

#include <algorithm>

using namespace game;

/// Zed Eza's controllers on the stage, talking to the stand-in.
struct ZurAvoController : ::testing::Test {
    test::ClientFixture client;
    eng::Owner owner;
    std::vector<eng::Json> forwarded;

    // The layers and the login come first, so a controller added by a test finds a running client.
    void SetUp() override {
        client.startLayers();
        client.login();
        EventGame::getInstall().addListener(owner, EventGame::CHANGE_DATA_SCREEN,
                                            [this](const eng::Event& e) { forwarded.push_back(e.data); });
    }
    eng::Ref<ControllScreenZurAvoCa> add() { return client.headless.stage().addChild<ControllScreenZurAvoCa>(); }
    std::size_t sent(std::string_view method) const {
        const auto& all = client.server.received();
        return std::size_t(std::count_if(
            all.begin(), all.end(), [&](const eng::Json& m) { return eng::JsonView(m)["method"].str() == method; }));
    }
    static void ask() { EventGame::getInstall().PushEvent(EventGame::ZuravoGetInfo, eng::Json::object()); }
};

TEST_F(ZurAvoController, AnAskSendsAtOnceAndRestartsTheThreeSecondPoll) {
    auto controller = add();
    client.pump(5'000);
    EXPECT_EQ(sent("ZuravoGetInfo"), 0u) << "the controller sends nothing of itself";
    ask();
    client.pump(16);
    EXPECT_EQ(sent("ZuravoGetInfo"), 1u);
    client.pump(1'000);
    ask();
    client.pump(16);
    EXPECT_EQ(sent("ZuravoGetInfo"), 2u) << "an ask 1 s after a poll sends at once";
    // The first ask was sent at about 5.0 s and the second at about 6.0 s. This pump ends near 8.5
    // s, past the 8.0 s poll of the first ask, so a count still at 2 proves that poll was dropped.
    // The next 600 ms pass 9.0 s, where the third message is due.
    client.pump(2'500);
    EXPECT_EQ(sent("ZuravoGetInfo"), 2u) << "the next poll is 3 s after the ask, not 2 s";
    client.pump(600);
    EXPECT_EQ(sent("ZuravoGetInfo"), 3u);
    client.pump(3'000);
    EXPECT_EQ(sent("ZuravoGetInfo"), 4u);

    // Removal must end both the timer and the subscription: 10 s would cover three polls, and the
    // ask after it would send at once.
    controller->removeFromParent();
    client.pump(10'000);
    ask();
    client.pump(100);
    EXPECT_EQ(sent("ZuravoGetInfo"), 4u) << "a controller off the stage polls and hears no more";
    EXPECT_FALSE(controller->pollPending());
}

TEST_F(ZurAvoController, ThePushesGoToTheViewsAndRepliesDoNot) {
    auto controller = add();
    client.push({{"method", "ZuravoNotifyStartGame"}, {"data", {{"ignored", 1}}}});
    client.push({{"method", "ZuravoUpdateMatchStatusForPlayer"}, {"data", {{"moneyOn1", 5}}}});
    client.push({{"method", "ZuravoUpdateMatchStatusForPlayer"}, {"data", "broken"}});
    client.push({{"method", "VevidoNotifyStartGame"}, {"data", eng::Json::object()}});
    client.push({{"callId", "159"}, {"success", false}, {"error", "Not enough money"}});
    // Five messages went in and three come out: the method of another game and the reply, which
    // has a callId but no method, are left to others.
    ASSERT_EQ(forwarded.size(), 3u);
    // The start notice is forwarded with an empty object, whatever data the server put in it.
    EXPECT_EQ(forwarded[0], (eng::Json{{"type", "ZuravoNotifyStartGame"}, {"data", eng::Json::object()}}));
    EXPECT_EQ(forwarded[1]["data"]["moneyOn1"], 5);
    EXPECT_EQ(forwarded[2]["data"], eng::Json::object()) << "a record that is no object carries nothing";
    controller->removeFromParent();
}

TEST_F(ZurAvoController, WithTwoViewsOpenAStakeIsSentOnce) {
    auto first = add(), second = add();
    ask();
    client.pump(100);
    EventGame::getInstall().PushEvent(EventGame::ZuravoAddBet, {{"selection", "SELECTION_3"}, {"moneyValue", 1000}});
    client.pump(100);
    // Both controllers are on the stage when the stake is pushed, so one of them has to hold back
    // or the player would bet 1000 twice.
    EXPECT_EQ(sent("ZuravoAddBet"), 1u);
    const auto& all = client.server.received();
    // Searches from the newest message back, as the asks sent earlier are in the same list.
    const auto bet = std::find_if(all.rbegin(), all.rend(), [](const eng::Json& m) {
        return eng::JsonView(m)["method"].str() == "ZuravoAddBet";
    });
    ASSERT_NE(bet, all.rend());
    EXPECT_EQ((*bet)["callId"], "159");
    EXPECT_EQ((*bet)["data"], (eng::Json{{"selection", "SELECTION_3"}, {"moneyValue", 1000}}));
    // The right to send must not stay with a removed controller, or the stake of 500 would be
    // lost.
    first->removeFromParent();
    EventGame::getInstall().PushEvent(EventGame::ZuravoAddBet, {{"selection", "SELECTION_1"}, {"moneyValue", 500}});
    client.pump(100);
    EXPECT_EQ(sent("ZuravoAddBet"), 2u) << "the other view's controller sends alone";
    second->removeFromParent();
}
