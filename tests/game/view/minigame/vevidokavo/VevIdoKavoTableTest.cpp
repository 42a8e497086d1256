/*
 * Exercises the table without its window by putting server updates on the event bus and recording
 * what the table sends back there: state requests, bets and the signal to hide the chooser. The
 * tests follow a match through betting, refund, result and reset, and check which repeated updates
 * are ignored. The chooser's part is played by direct calls to the table, and the countdown is
 * also tested alone. Timing checks leave some slack because each update moves the clock a little.
 */
#include "game/ClientFixture.h"

#include "engine/ui/Button.h"

#include "engine/display/Image.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/game/minigame/ControllScreenVevIdo.h"
#include "game/view/ControllDialog.h"
#include "game/view/minigame/vevidokavo/VevIdoKavo8Bat.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoCore.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoCountDown.h"
#include "game/view/widget/SlotHKMoneyWin.h"

using namespace game;

/// A table on the stage without its window, fed on the bus as its controller feeds it.
struct RorEreTable : ::testing::Test {
    test::ClientFixture client;
    eng::Owner owner;
    eng::Ref<VevIdoKavoCore> table;
    int polls = 0, hides = 0;
    std::vector<eng::Json> bets;

    void SetUp() override {
        client.startLayers();
        client.login();
        auto& bus = EventGame::getInstall();
        // Registered before the table is created, so a request made on creation would be counted
        // too; the polls == 1 below therefore means that only the timer asked.
        bus.addListener(owner, EventGame::SendVevIdoGetInfo, [this](const eng::Event&) { ++polls; });
        bus.addListener(owner, EventGame::SendVevIdoAddBet, [this](const eng::Event& e) { bets.push_back(e.data); });
        table = client.headless.stage().addChild<VevIdoKavoCore>();
        table->addListener(owner, VevIdoKavoCore::HIDE_CHOOSE, [this](const eng::Event&) { ++hides; });
    }
    void TearDown() override { table->removeFromParent(); }
    // Events are told apart by type, so the same helper can send a match start or another game's
    // update. Each call advances the clock by 16 ms, which the sums of pumps below have to allow
    // for.
    void update(eng::Json data, std::string_view type = ControllScreenVevIdo::UPDATE_FOR_ALL) {
        EventGame::getInstall().sendData(type, std::move(data));
        client.pump(16);
    }
    // Every third record from index 0 is Xỉu, which makes the first visible entry of a shortened
    // row predictable.
    static eng::Json history(int count) {
        eng::Json out = eng::Json::array();
        for (int i = 0; i < count; ++i) out.push_back(i % 3 ? "SELECTION_TAI|[6 5 1]" : "SELECTION_XIU|[1 2 3]");
        return out;
    }
};

TEST_F(RorEreTable, UpdatesShowTheServersFiguresAndAbsentOnesAsZero) {
    // Bets arrive keyed by player id as text, so the id given at login has to be converted.
    const auto me = std::to_string(MainData::getInstall().player().player_id);
    update({{"NOPlayersOnTai", 1234},
            {"NOPlayersOnXiu", 5},
            {"moneyOnTai", 2'500'000},
            {"moneyOnXiu", 10},
            {"myBetInfo", {{me, {{"SELECTION_TAI", 10'000}, {"SELECTION_XIU", 2'000}}}}},
            {"matchId", "vevido_money_4321"}});
    EXPECT_EQ(table->text(VevIdoKavoCore::PlayersTai), "1.234");
    EXPECT_EQ(table->text(VevIdoKavoCore::MoneyTai), "2.500.000");
    EXPECT_EQ(table->text(VevIdoKavoCore::BetTai), "10.000");
    EXPECT_EQ(table->text(VevIdoKavoCore::Phien), "#4321");
    EXPECT_NE(ControllDialog::getInstall().shown(ControllDialog::CHAT_VEVIDO), nullptr)
        << "the first update opens the chat";

    // The sides stand directly in myBetInfo here, without the player id above them, and are read
    // just the same. Missing totals fall to 0, while a missing bet keeps its figure.
    update({{"moneyOnXiu", 77}, {"myBetInfo", {{"SELECTION_XIU", 3000}}}, {"matchId", "broken"}});
    EXPECT_EQ(table->text(VevIdoKavoCore::PlayersTai), "0");
    EXPECT_EQ(table->text(VevIdoKavoCore::MoneyTai), "0");
    EXPECT_EQ(table->text(VevIdoKavoCore::MoneyXiu), "77");
    EXPECT_EQ(table->text(VevIdoKavoCore::BetTai), "10.000") << "a side that is not given stays";
    EXPECT_EQ(table->text(VevIdoKavoCore::BetXiu), "3.000");
    EXPECT_EQ(table->text(VevIdoKavoCore::Phien), "#4321") << "an unreadable match id changes nothing";

    // The state is asked for 3 s after the last update; another game's update neither shows nor re-arms.
    client.pump(2'000);
    // By the end of the next pump about 3.1 s have passed since the last real update, but only 1.1
    // s since this one. Had it restarted the timer, the count would still be 0.
    update({{"moneyOnTai", 999}}, "ZuravoUpdate");
    EXPECT_EQ(table->text(VevIdoKavoCore::MoneyTai), "0");
    client.pump(1'100);
    EXPECT_EQ(polls, 1);
    client.pump(5'000);
    EXPECT_EQ(polls, 1) << "the next request waits for the next update";
}

// The server repeats the current phase in each update, so the table must act on a phase once and
// ignore the repeats until the match is over. None of these updates has a match id; the reset or a
// start event is what lets the next match through.
TEST_F(RorEreTable, APhaseStepRunsOncePerMatchAndTheResultResetsEightSecondsLater) {
    update({{"phase", "PHASE_1_BET"}, {"remainingBetDuration", 45}});
    EXPECT_TRUE(table->ktPlay);
    EXPECT_EQ(table->countDown().text(), "45");
    client.pump(1'000);
    // The repeated phase brings 10, but the running countdown goes from 45 to 44 after one second
    // and is not restarted.
    update({{"phase", "PHASE_1_BET"}, {"remainingBetDuration", 10}});
    EXPECT_EQ(table->countDown().count(), 44) << "the countdown keeps its own time";

    update({{"phase", "PHASE_2_REFUND"}});
    EXPECT_FALSE(table->ktPlay);
    EXPECT_FALSE(table->countDown().visible());
    // The refund phase ends betting, so whoever shows the chooser is told once to hide it.
    EXPECT_EQ(hides, 1);

    update({{"phase", "PHASE_3_RESULT"}, {"shakingResult", {6, 5, 1}}, {"myEndMatchWinningMoney", 19'800}});
    client.pump(1'000);
    // Comes while the first result is still being played; taking its faces would change the dice
    // in mid-shake.
    update({{"phase", "PHASE_3_RESULT"}, {"shakingResult", {1, 1, 1}}});
    EXPECT_EQ(table->bowl().faces(), (std::array<int, 3>{6, 5, 1})) << "one shake per match";
    client.pump(1'000);
    // 6+5+1 = 12, above 10 and so Tài: that icon grows and the other keeps its scale of exactly 1.
    EXPECT_EQ(table->score, 12);
    EXPECT_TRUE(table->scoreShown());
    EXPECT_EQ(table->text(VevIdoKavoCore::Score), "12");
    EXPECT_GT(table->icon(VevIdoSide::Tai).scaleX(), 1.f);
    EXPECT_FLOAT_EQ(table->icon(VevIdoSide::Xiu).scaleX(), 1.f);
    EXPECT_TRUE(table->moneyWin().visible());
    EXPECT_LT(table->bowl().lid().y(), 0.f);

    // The pumps since the result add up to 8 s, and the two updates add 32 ms, which takes the
    // clock just past the reset.
    client.pump(6'000); // 8 s after the first result, and the lid's way down
    client.pump(400);
    EXPECT_FALSE(table->scoreShown());
    EXPECT_FLOAT_EQ(table->icon(VevIdoSide::Tai).scaleX(), 1.f);
    EXPECT_EQ(table->text(VevIdoKavoCore::MoneyTai), "0");
    EXPECT_FLOAT_EQ(table->bowl().lid().y(), VevIdoKavo8Bat::kLidRest);

    update({{"phase", "PHASE_1_BET"}, {"remainingBetDuration", 30}});
    EXPECT_EQ(table->countDown().count(), 30) << "a new match starts its own countdown";
    update({}, ControllScreenVevIdo::START_GAME);
    update({{"phase", "PHASE_3_RESULT"}, {"shakingResult", {4, 3, 3}}});
    client.pump(2'000);
    EXPECT_GT(table->icon(VevIdoSide::Xiu).scaleX(), 1.f) << "10 is XỈU";
    EXPECT_FALSE(table->moneyWin().visible()) << "no winnings, no amount";
    // The start event clears the previous result, which was still on show 2 s after it came.
    // Without it ktShowEnd would be left over from 4 3 3, and the check below would say nothing
    // about the face 9.
    update({{"phase", "PHASE_3_RESULT"}, {"shakingResult", {4, 3}}}, ControllScreenVevIdo::START_GAME);
    update({{"phase", "PHASE_3_RESULT"}, {"shakingResult", {4, 3, 9}}});
    EXPECT_FALSE(table->ktShowEnd) << "a result without three faces shows nothing";
}

// The match id is what identifies a repeat here: the reset clears the screen, but the id of the
// match already played must outlive it, or the same winnings would be shown twice.
TEST_F(RorEreTable, AResultReportedAgainAfterTheResetIsNotPlayedAgain) {
    const eng::Json result = {{"phase", "PHASE_3_RESULT"},
                              {"shakingResult", {4, 4, 4}},
                              {"myEndMatchWinningMoney", 5'000},
                              {"matchId", "vevido_money_7"}};
    update(result);
    client.pump(8'500);
    EXPECT_FALSE(table->scoreShown()) << "reset 8 s after the result";
    // The server's result phase outlasts the reset: the poll's answer still reports it.
    update(result);
    client.pump(2'000);
    EXPECT_FALSE(table->ktShowEnd);
    EXPECT_FALSE(table->scoreShown());
    EXPECT_FALSE(table->moneyWin().visible()) << "one match pays out once";
    // Only the id tells the table that this is another match, as no start event came between.
    update({{"phase", "PHASE_3_RESULT"}, {"shakingResult", {1, 2, 3}}, {"matchId", "vevido_money_8"}});
    EXPECT_TRUE(table->ktShowEnd) << "the next match plays its own";
}

// Twelve finished matches fit before the "spin" mark. With fewer, the mark follows the last one
// and the places after it are empty.
TEST_F(RorEreTable, TheHistoryRowShowsTheLastTwelveAndTheMatchInPlay) {
    EXPECT_EQ(table->historyRow()[0], "") << "nothing before the first history";
    update({{"vevidoHistory", history(30)}});
    auto row = table->historyRow();
    EXPECT_EQ(row[0], "xiu"); // record 19 of 30 (index 18)
    // The last of 30 has index 29, and 29 % 3 = 2 makes it Tài.
    EXPECT_EQ(row[11], "tai");
    EXPECT_EQ(row[12], "spin");
    update({{"vevidoHistory", history(5)}});
    row = table->historyRow();
    EXPECT_EQ(row[4], "tai");
    EXPECT_EQ(row[5], "spin");
    // The full row shown before must be cleared behind the mark, or old matches would stay at its
    // right end.
    EXPECT_EQ(row[6], "");
    EXPECT_EQ(row[12], "");
    // An empty history differs from none at all: the match in play is marked at once.
    update({{"vevidoHistory", eng::Json::array()}});
    EXPECT_EQ(table->historyRow()[0], "spin");
}

TEST_F(RorEreTable, TheBetFlowSendsAPositiveAmountOnTheTappedSide) {
    client.headless.tap(table->box(VevIdoSide::Tai));
    EXPECT_FALSE(table->ktTai) << "no side before the bets open";
    update({{"phase", "PHASE_1_BET"}, {"remainingBetDuration", 20}});
    // The later tap decides: Xỉu is given up for Tài, and its box goes back to "0".
    client.headless.tap(table->box(VevIdoSide::Xiu));
    client.headless.tap(table->box(VevIdoSide::Tai));
    // Changing the amount only updates the box of the chosen side; the bet itself goes out with
    // sendChooseMoney, which also puts the box back to "0".
    table->sendChangeMoney(50'000);
    EXPECT_EQ(table->text(VevIdoKavoCore::BoxTai), "50.000");
    EXPECT_EQ(table->text(VevIdoKavoCore::BoxXiu), "0");
    table->sendChooseMoney(50'000);
    ASSERT_EQ(bets.size(), 1u);
    EXPECT_EQ(bets[0], (eng::Json{{"selection", "SELECTION_TAI"}, {"money", 50'000}}));
    EXPECT_EQ(table->text(VevIdoKavoCore::BoxTai), "0");

    // A zero amount sends no bet in either case; the balance decides whether the shop is offered.
    table->sendChooseMoney(0);
    EXPECT_EQ(bets.size(), 1u);
    EXPECT_EQ(ControllDialog::getInstall().shown("nap_tien"), nullptr) << "a balance above 0 asks nothing";
    MainData::getInstall().player().money = 0;
    table->sendChooseMoney(0);
    EXPECT_NE(ControllDialog::getInstall().shown("nap_tien"), nullptr) << "an empty balance is offered the shop";
}

TEST(RorEreCountDown, CountsWholeSecondsInTwoDigitsAndStopsAfterZero) {
    test::ClientFixture client;
    auto count = client.headless.stage().addChild<VevIdoKavoCountDown>();
    // The fraction is cut off, not rounded: 7.9 starts at 7.
    count->startTime(7.9);
    EXPECT_EQ(count->text(), "07");
    client.pump(7'000);
    EXPECT_EQ(count->text(), "");
    // Seven ticks bring 7 down to 0, which shows as empty text. One more tick is needed to stop,
    // so empty text does not yet mean that the countdown has ended.
    EXPECT_TRUE(count->running());
    client.pump(1'000);
    EXPECT_FALSE(count->running());
    count->startTime(0);
    EXPECT_EQ(count->text(), "");
    client.pump(1'000);
    EXPECT_FALSE(count->running());
    // A negative time is raised to 0, so the count does not start below it.
    count->startTime(-3);
    EXPECT_EQ(count->count(), 0);
    count->removeFromParent();
}
