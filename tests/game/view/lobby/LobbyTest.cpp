/*
 * Checks which stakes a balance opens and how the lobby turns them into tables that can be tapped.
 * The window rule is tested alone on lists of numbers; the lobby tests log in against the
 * fixture's server, open a game by its code and feed stake lists in as replies. A list carries
 * stakes only, while the balance comes from MainData, so the player is set before the list is
 * sent. Taps are then followed from the button through MainData to the request that the server
 * receives.
 */
#include "game/view/EntryFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollContainer.h"
#include "game/controller/event/EventGame.h"
#include "game/model/MainData.h"
#include "game/view/ControllScreen.h"
#include "game/view/ScreenSize.h"
#include "game/view/lobby/ButtonTable.h"
#include "game/view/lobby/LobbyCore.h"
#include "game/view/lobby/LobbyStakes.h"
#include "game/view/lobby/ScreenLobby.h"

#include <gtest/gtest.h>

using game::LobbyStakes;
using game::MainData;

TEST(LobbyStakes, TheWindowOfEnabledStakesFollowsTheBalanceByPosition) {
    // With a factor of 10, a stake is affordable when the balance is greater than ten times it,
    // and k is the index of the last such stake. Balance 75 affords 1 to 7, so k is 6 and the
    // window is the five below it, 1 to 5. When k is the last index the window ends on k itself:
    // 101 gives 5 to 9.
    const std::vector<std::int64_t> ten = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    struct Case {
        std::int64_t balance;
        int k, min, max;
        std::vector<int> enabled;
    };
    // Once the grid is open, index 0 stays enabled even when the window has moved past it, as in
    // the rows for 100 and 101.
    const Case cases[] = {
        {5, 0, 0, 0, {}},
        {11, 0, 0, 0, {}}, // affording only the first disables the grid
        {20, 0, 0, 0, {}}, // equal to 10 × 2 does not afford it
        {21, 1, 0, 1, {0, 1}},
        {55, 4, 0, 4, {0, 1, 2, 3, 4}},
        {75, 6, 1, 5, {0, 1, 2, 3, 4, 5}},
        {100, 8, 3, 7, {0, 3, 4, 5, 6, 7}},
        {101, 9, 5, 9, {0, 5, 6, 7, 8, 9}},
    };
    for (const auto& c : cases) {
        const auto w = LobbyStakes::window(ten, c.balance, 10);
        EXPECT_EQ(w.k, c.k) << c.balance;
        EXPECT_EQ(w.min, c.min) << c.balance;
        EXPECT_EQ(w.max, c.max) << c.balance;
        std::vector<int> enabled;
        for (int i = 0; i < 10; ++i)
            if (w.enabled(i)) enabled.push_back(i);
        EXPECT_EQ(enabled, c.enabled) << c.balance;
        EXPECT_FALSE(w.secondPage());
    }
    const std::vector<std::int64_t> twelve = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // 121 affords all twelve, so the window ends on index 11, beyond the first ten, and the second
    // page is asked for. 111 affords eleven, which gives k 10 and a window from 5 that stays on
    // the first page.
    const auto w = LobbyStakes::window(twelve, 121, 10);
    EXPECT_EQ(w.min, 7);
    EXPECT_EQ(w.max, 11);
    EXPECT_TRUE(w.secondPage());
    EXPECT_TRUE(LobbyStakes::window(twelve, 111, 10).min == 5 && !LobbyStakes::window(twelve, 111, 10).secondPage());
    // An empty list must give a window of zeros whatever the balance.
    EXPECT_TRUE(LobbyStakes::window({}, 1000, 10).max == 0);
}

namespace {

// The login has to finish before the game is opened, hence the first pump; the second gives the
// lobby time to receive its stakes.
game::LobbyCore& openLobbyOf(test::EntryFixture& client, const char* code) {
    client.login();
    client.pump(300);
    game::ControllScreen::getInstall().changeScreenWithGameCode(code);
    client.pump(200);
    auto* lobby = dynamic_cast<game::ScreenLobby*>(game::ControllScreen::getInstall().currentScreen());
    EXPECT_NE(lobby, nullptr);
    return *lobby->core();
}

} // namespace

TEST(Lobby, BuildsTheVizGridOnceAndEntersATableAtTheTappedStake) {
    test::EntryFixture client;
    auto& lobby = openLobbyOf(client, "tienlen");
    const auto* screen = game::ControllScreen::getInstall().currentScreen();
    // The request goes out twice, yet the grid and the stored requirements both hold six, so
    // replies do not pile up.
    EXPECT_EQ(client.received("get_requirement_list"), 2);
    ASSERT_EQ(lobby.stakes().size(), 6u);
    EXPECT_EQ(MainData::getInstall().requirements.size(), 6u);

    // A list that comes again replaces the grid; a play-money list changes nothing.
    auto list = [](const char* currency, eng::Json levels) {
        // Hands the reply straight to the listeners, so its effect can be checked on the next line
        // without pumping.
        game::EventGame::getInstall().sendData("71",
                                               {{"data", {{"currencyType", currency}, {"requirements", levels}}}});
    };
    list("money", eng::Json::array({100, 500, 1000}));
    EXPECT_EQ(lobby.grid().content().numChildren(), 3);
    list("test_money", eng::Json::array({1, 2}));
    EXPECT_EQ(lobby.grid().content().numChildren(), 3);
    EXPECT_EQ(MainData::getInstall().requirements.size(), 3u);

    // The balance 0 affords nothing; quick join still goes.
    auto player = MainData::getInstall().player();
    player.money = 0;
    MainData::getInstall().setPlayer(player);
    // The list is sent again after the balance changes so that the tables are rebuilt against it.
    list("money", eng::Json::array({100, 500, 1000}));
    for (const auto& table : lobby.stakes()) EXPECT_FALSE(table->enabled());
    // The refusal must be waiting before the press, as it applies to the next such request.
    client.server.refuseNext("quick_join_room", "err:room_is_full");
    lobby.quickJoinButton().dispatch(eng::events::TRIGGERED);
    client.pump(200);
    EXPECT_EQ(client.received("quick_join_room"), 1);
    EXPECT_EQ(game::ControllScreen::getInstall().currentScreen(), screen); // a refused join keeps the lobby
    EXPECT_NE(client.toast(), "");

    player.money = 50'000'000;
    MainData::getInstall().setPlayer(player);
    list("money", eng::Json::array({100, 500, 1000}));
    ASSERT_TRUE(lobby.stakes()[1]->enabled());
    lobby.stakes()[1]->dispatch(eng::events::TRIGGERED);
    // The tap stores the chosen stake at once, before time is pumped and the request reaches the
    // server.
    EXPECT_EQ(MainData::getInstall().currentRoomData->money, 500);
    client.pump(200);
    bool sent = false;
    // The request is looked up by method because others, such as the login's, are in the same
    // record. Both the stake and the game code must match.
    for (const auto& r : client.server.received())
        if (eng::JsonView(r)["method"].str() == "join_requirement")
            sent = eng::JsonView(r)["data"]["requirement"].i64() == 500 &&
                   eng::JsonView(r)["data"]["game_code"].str() == "tienlen";
    EXPECT_TRUE(sent);
}

TEST(Lobby, OnATallerStageStandsInTheMiddleUnderTheTopBar) {
    test::EntryFixture client;
    auto& lobby = openLobbyOf(client, "tienlen");
    // At the starting size the view fills the stage height, so any later y comes from the resize
    // alone.
    EXPECT_FLOAT_EQ(lobby.y(), 0);
    game::ScreenSize::getInstall() = {1024, 768};
    MainData::getInstall().scaleMin = 0.9;
    MainData::getInstall().scaleMax = 1.2;
    game::EventGame::getInstall().PushEvent(game::EventGame::RESIZE);
    EXPECT_FLOAT_EQ(lobby.y(), 96); // half of 768 less the view's 576
    // The scaled view is 1022.4 wide, which leaves a margin of 0.8 on each side.
    EXPECT_NEAR(lobby.x(), (1024 - 1136 * 0.9) / 2, 0.01);
}
