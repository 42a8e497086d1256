/*
 * Plays the 20-line slot through its panel: stakes, a full spin with its wins, auto-spin,
 * refusals, a lost link and leaving the screen. Tests that depend on the outcome fix the grid
 * before the press, then pump past the stop of the reels at about 2.7 s and, after a win, past the
 * reset about 1.5 s later. They compare the panel with the requests that reached the server,
 * because a spin blocked on the client must leave no request at all.
 */
#include "game/view/slotgame/SlotClient.h"

#include "game/Config/ConfigNameScreen.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllScreen.h"
#include "game/view/slotgame/ridizev/RidIzevWinLine.h"
#include "game/view/slotgame/ridizev/ScreenRidIzev.h"
#include "game/view/slotgame/slotbase/SlotItemAnimated.h"
#include "game/view/slotgame/vuvadar/ScreenSlotVuVadar.h"

#include <algorithm>

using namespace game;

// The total is the stake times twenty lines: 25 * 20 = 500. The number in the jackpot code is not
// the stake itself: 25 goes with 100, 250 with 1000 and 10'000 with 10000.
TEST_F(SlotClient, OpensAtTheFirstStakeAndSendsAllTwentyLines) {
    EXPECT_EQ(panel()->currentBet(), 25);
    EXPECT_EQ(panel()->totalBet(), 500);
    EXPECT_EQ(panel()->jackpotCode(), "SLOT_JACKPOT_CODE_100");
    ASSERT_EQ(sent("SlotChooseMoneyPerLine").size(), 1u);
    EXPECT_EQ(sent("SlotChooseMoneyPerLine")[0]["data"]["moneyPerLine"].i64(), 25);
    ASSERT_EQ(sent("SlotChoosePaylines").size(), 1u);
    EXPECT_EQ(sent("SlotChoosePaylines")[0]["data"]["paylineIndexs"].size(), 20u);

    press(panel()->betDownButton()); // wraps to the last
    EXPECT_EQ(panel()->currentBet(), 10'000);
    EXPECT_EQ(panel()->totalBet(), 200'000);
    EXPECT_EQ(panel()->jackpotCode(), "SLOT_JACKPOT_CODE_10000");
    // The first press wraps from the last stake to 25, and three more reach 250.
    press(panel()->betUpButton());
    press(panel()->betUpButton());
    press(panel()->betUpButton());
    press(panel()->betUpButton());
    EXPECT_EQ(panel()->currentBet(), 250);
    EXPECT_EQ(panel()->jackpotCode(), "SLOT_JACKPOT_CODE_1000");
    // The lines are sent again with each change of stake: one on opening, one for the press down
    // and four for the presses up.
    EXPECT_EQ(sent("SlotChoosePaylines").size(), 6u);
}

TEST_F(SlotClient, ASpinStopsOnTheServersGridAndShowsItsWins) {
    // Line 0 (the middle row) holds four of symbol 6, line 1 (the top row) nothing three times.
    fix("[[1,6,2],[3,6,4],[5,6,1],[2,6,3],[4,1,5]]");
    const auto before = money();
    press(panel()->spinButton());
    EXPECT_TRUE(panel()->ktPlay());
    EXPECT_FALSE(panel()->spinButton().enabled());
    press(panel()->spinButton()); // a second press during the spin sends nothing
    EXPECT_EQ(sent("SlotSpin").size(), 1u);

    client.pump(2'700);
    auto& reels = panel()->reels();
    // The same grid as fixed above, with each symbol one lower because the wheels count from 0.
    const std::array<std::array<int, 3>, 5> grid = {{{0, 5, 1}, {2, 5, 3}, {4, 5, 0}, {1, 5, 2}, {3, 0, 4}}};
    for (int w = 0; w < 5; ++w)
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(reels.list_wheels()[std::size_t(w)]->get(r), grid[std::size_t(w)][std::size_t(r)]);
    ASSERT_TRUE(reels.lastResult());
    const auto won = reels.lastResult()->sumWonMoney;
    EXPECT_GE(won, 25 * 40); // four of symbol 6 on line 0, and more lines besides
    // Each won line is a pair of line index and amount; four of symbol 6 pay forty times the
    // stake, 25 * 40 = 1'000.
    EXPECT_TRUE(std::any_of(reels.lastResult()->wonLines.begin(), reels.lastResult()->wonLines.end(),
                            [](const auto& l) { return l.first == 0 && l.second == 25 * 40; }));
    EXPECT_GT(panel()->winLines().strokeCount(), 0);
    // Casting to a reference throws if a cell is of another type, so a wrong cell fails the test
    // instead of reading as not playing.
    auto playing = [&](int w, int r) { return dynamic_cast<SlotItemAnimated&>(reels.cell(w, r)).playing(); };
    EXPECT_TRUE(playing(0, 1) && playing(3, 1));
    EXPECT_FALSE(playing(4, 1));
    EXPECT_NE(std::find(client.logLines.begin(), client.logLines.end(), R"(objCount[icon.value] : {"5":4,"0":1})"),
              client.logLines.end());
    EXPECT_EQ(panel()->winLabel().text(), PlayingLogic::format(won));
    // The 500 is taken once, although the button was pressed twice.
    EXPECT_EQ(money(), before - 500 + won);

    client.pump(1'600); // the reset after a win
    EXPECT_FALSE(panel()->ktPlay());
    EXPECT_TRUE(panel()->spinButton().enabled());
    press(panel()->spinButton());
    EXPECT_EQ(panel()->winLines().strokeCount(), 0); // the next spin clears the lines
    EXPECT_FALSE(playing(0, 1));
}

// The balance is set on both sides, and the deal is fixed to lose so that no win can pay for
// another spin: 600 - 500 = 100, less than the 500 needed.
TEST_F(SlotClient, AutoSpinRunsUntilTheBalanceIsShortAndOffersTheShop) {
    MainData::getInstall().player().money = 600;
    client.server.accounts().byId(MainData::getInstall().player().player_id)->money = 600;
    // A spin that wins nothing leaves 100, which covers no second.
    fix("[[7,2,5],[1,3,1],[1,1,6],[5,1,4],[6,2,4]]");
    press(panel()->autoButton());
    EXPECT_TRUE(panel()->ktAuto());
    client.pump(6'000);
    EXPECT_EQ(sent("SlotSpin").size(), 1u);
    EXPECT_EQ(money(), 100);
    EXPECT_FALSE(panel()->ktAuto());
    EXPECT_FALSE(panel()->ktPlay());
    EXPECT_NE(ControllDialog::getInstall().shown("nap_tien"), nullptr);
}

// One below the total bet of 500. The single spin and auto-spin both check the balance before
// sending, and a failed check leaves auto mode off.
TEST_F(SlotClient, AShortBalanceSendsNothing) {
    MainData::getInstall().player().money = 499;
    press(panel()->spinButton());
    press(panel()->autoButton());
    EXPECT_TRUE(sent("SlotSpin").empty());
    EXPECT_FALSE(panel()->ktAuto());
    EXPECT_FALSE(panel()->ktPlay());
    EXPECT_NE(ControllDialog::getInstall().shown("nap_tien"), nullptr);
}

TEST_F(SlotClient, ARefusedStakeBringsBackTheOneTheServerHolds) {
    client.server.refuseNext("SlotChooseMoneyPerLine", "Mức cược không hợp lệ");
    press(panel()->betUpButton());
    EXPECT_EQ(panel()->currentBet(), 25);
    EXPECT_EQ(panel()->totalBet(), 500);
    // The refusal must not block the panel, so a spin still goes out afterwards.
    press(panel()->spinButton());
    client.pump(3'000);
    ASSERT_EQ(sent("SlotSpin").size(), 1u);
}

TEST_F(SlotClient, ARefusedSpinReArmsThePanelAndEndsAutoSpin) {
    client.server.refuseNext("SlotSpin", "U r playing a slot match");
    press(panel()->autoButton());
    client.pump(200);
    EXPECT_FALSE(panel()->ktAuto());
    EXPECT_FALSE(panel()->ktPlay());
    EXPECT_TRUE(panel()->spinButton().enabled());
}

// The first spin gets time to land and reset, so the broken result arrives on its own. It carries
// a string where the grid of arrays belongs, and the panel must not be left playing.
TEST_F(SlotClient, AnUnreadableResultFreesThePanel) {
    press(panel()->spinButton());
    client.pump(2'700);
    client.pump(1'600);
    client.push({{"method", "SlotResult"}, {"data", {{"slotResult", "broken"}}}});
    EXPECT_FALSE(panel()->ktPlay());
}

TEST_F(SlotClient, LeavingDuringASpinEndsEverything) {
    press(panel()->autoButton());
    client.pump(500);
    ControllScreen::getInstall().changeScreen(ConfigNameScreen::SELECT_GAME);
    // Enough time for several auto-spins, so a timer that outlived the screen would show up as a
    // second request.
    client.pump(10'000);
    EXPECT_EQ(sent("SlotSpin").size(), 1u);
    // A result pushed now reaches no slot view.
    client.push({{"method", "SlotResult"},
                 {"data", {{"slotResult", eng::Json::parse("[[1,1,1],[1,1,1],[1,1,1],[1,1,1],[1,1,1]]")}}}});
    EXPECT_EQ(sent("SlotSpin").size(), 1u);
}

TEST_F(SlotClient, VadAravPlaysTheSameGameAndDrawsItsLinesFromTheTable) {
    open(ConfigNameScreen::SLOT_RIDIZEV);
    // The fixture had already opened Vu Va Dar, which sent the first of the two.
    EXPECT_EQ(sent("SlotChooseMoneyPerLine").size(), 2u);
    RidIzevWinLine lines;
    const auto strokes = lines.strokesOf(7);
    ASSERT_EQ(strokes.size(), 6u);
    EXPECT_EQ(strokes[0].first, (eng::Point{0, 65.5f}));
    EXPECT_EQ(strokes[1].second, (eng::Point{247.5f, 327.5f}));
    EXPECT_EQ(strokes[5].second, (eng::Point{825, 65.5f}));
    // Lines are numbered 0 to 19, so 20 gives no strokes instead of failing.
    EXPECT_TRUE(lines.strokesOf(20).empty());
    fix("[[1,6,2],[3,6,4],[5,6,1],[2,6,3],[4,1,5]]");
    press(panel()->spinButton());
    client.pump(4'000);
    EXPECT_EQ(panel()->reels().list_wheels()[0]->get(1), 5);
}

// The event is dispatched directly because press() would pump 50 ms and could let the result
// arrive before the cut.
TEST_F(SlotClient, ALinkLostDuringASpinReArmsThePanel) {
    // The spin goes out, and the link goes before its result comes.
    panel()->autoButton().dispatch(eng::events::TRIGGERED);
    ASSERT_TRUE(panel()->ktPlay());
    client.server.cut(client.socket.link());
    client.pump(5'000);
    EXPECT_FALSE(panel()->ktAuto());
    EXPECT_FALSE(panel()->ktPlay());
    EXPECT_TRUE(panel()->spinButton().enabled());
}
