/*
 * Feeds a SlotReelsView with twoPhase on through EventGame and checks when it shows a win and when
 * it reports the end of the spin. symbols() pushes the grid, winnings() pushes the sum and
 * client.pump moves time on, so a case is an order of pushes and waits. The three events listened
 * to are appended to `heard` as text in the order they come.
 */
#include "game/ClientFixture.h"

#include "game/controller/event/EventGame.h"
#include "game/model/MainData.h"
#include "game/view/slotgame/slotbase/SlotItemAnimated.h"
#include "game/view/slotgame/slotbase/SlotReelsView.h"
#include "game/view/slotgame/zuzavezariv/ZuzaveZarivItemSlot.h"

#include <string>
#include <vector>

using namespace game;

namespace {

/// Radavu Zidor's reels alone on the stage, fed the controller's two-phase pushes.
struct TwoPhase : ::testing::Test {
    test::ClientFixture client;
    eng::Ref<SlotReelsView> reels;
    std::vector<std::string> heard;
    eng::Owner owner;

    void SetUp() override {
        // Set before the reels are built: the tests cast cells to ZuzaveZarivItemSlot, the class
        // that makeSlotItem gives for this screen name.
        MainData::getInstall().nameScreen = "slot_zuzavezariv";
        reels = client.headless.stage().addChild<SlotReelsView>(SlotReelsLayout{
            .reelX = {0, 154, 308, 462, 616},
            .windowWidth = 775,
            .windowHeight = 400,
            .step = 0.1,
            .symbolPrefix = "ZuzaveZarivItem",
            .resultType = "SlotUpdateMatchStatus",
            .twoPhase = true,
        });
        for (auto name : {SlotReelsView::SHOW_MONEY_WIN, SlotReelsView::SHOW_LINE, SlotReelsView::RESET_GAME})
            reels->addListener(owner, name, [this, name](const eng::Event& e) {
                // An event without data dumps as null, so the end of a spin reads "reset_game
                // null".
                heard.push_back(std::string(name) + " " + e.view().raw().dump());
            });
    }
    static void push(const eng::Json& data) { EventGame::getInstall().sendData("SlotUpdateMatchStatus", data); }
    static void symbols() {
        // The middle row holds four of symbol 6, as numbers and numeric texts.
        push({{"Phase", "PHASE_1_SPIN"},
              {"slotResult", eng::Json::parse(R"([[1,6,2],[3,"6",4],[5,6,1],[2,6,3],[4,1,5]])")}});
    }
    static void winnings(std::int64_t sum) {
        push({{"Phase", "PHASE_4_RESULT"},
              {"sumWonMoney", sum},
              {"mapPaylineIndexToWonMoney", sum > 0 ? eng::Json{{"0", sum}, {"1", 0}} : eng::Json::object()}});
    }
    std::size_t count(std::string_view prefix) const {
        std::size_t n = 0;
        for (const auto& h : heard) n += h.starts_with(prefix);
        return n;
    }
};

TEST_F(TwoPhase, WinningsThatComeWhileTheReelsTurnWaitForTheLastReel) {
    symbols();
    client.pump(500);
    winnings(1'000);
    EXPECT_TRUE(heard.empty());
    // Stops at the first event heard, so the checks below see the reels just after the last stop;
    // 3 s of simulated time bounds the wait.
    for (int t = 0; t < 3'000 && heard.empty(); t += 16) client.pump(16);
    // Pushed symbols count from 1 and reel values from 0: the text "6" in reel 1 becomes 5.
    EXPECT_EQ(reels->list_wheels()[1]->get(1), 5);
    ASSERT_EQ(count("show_money_win"), 1u);
    EXPECT_EQ(heard[0], R"(show_money_win {"money":1000})");
    EXPECT_EQ(heard[1], R"(show_line {"idx":0})");
    EXPECT_TRUE(dynamic_cast<ZuzaveZarivItemSlot&>(reels->cell(0, 1)).playing());
    EXPECT_FALSE(dynamic_cast<ZuzaveZarivItemSlot&>(reels->cell(4, 1)).playing());
    client.pump(1'400);
    EXPECT_EQ(count("reset_game"), 0u);
    client.pump(200); // 1.5 s after a win
    EXPECT_EQ(count("reset_game"), 1u);
    winnings(1'000); // a second report before the next spin shows it again
    EXPECT_EQ(count("show_money_win"), 2u);
}

TEST_F(TwoPhase, WinningsAfterTheStopShowAtOnceAndNothingWonFreesAfterASecond) {
    symbols();
    client.pump(3'000);
    EXPECT_TRUE(heard.empty()); // stopped, but no winnings yet
    winnings(0);
    EXPECT_EQ(heard, (std::vector<std::string>{R"(show_money_win {"money":0})"}));
    client.pump(1'050);
    EXPECT_EQ(count("reset_game"), 1u);
}

TEST_F(TwoPhase, ARepeatedReportKeepsTheEarlierEndOfTheSpin) {
    symbols();
    client.pump(3'000);
    winnings(1'000); // frees the panel 1.5 s from now
    client.pump(1'000);
    winnings(0); // would free it 1 s from now: the earlier end is given, and only once
    // 1.6 s after the win, past its 1.5 s end; the second report's own end would fall at 2 s.
    client.pump(600);
    EXPECT_EQ(count("reset_game"), 1u);
    client.pump(1'000);
    EXPECT_EQ(count("reset_game"), 1u);
}

TEST_F(TwoPhase, OnlyTheTwoPhasesOfTheSpinUnderWayCount) {
    winnings(500); // no symbols yet: nothing to show
    // A complete grid under another phase name must not start a spin.
    push({{"Phase", "PHASE_2_SOMETHING"},
          {"slotResult", eng::Json::parse("[[1,1,1],[1,1,1],[1,1,1],[1,1,1],[1,1,1]]")}});
    client.pump(3'000);
    EXPECT_TRUE(heard.empty());
    symbols();
    client.pump(3'000);
    winnings(200);
    EXPECT_EQ(count("show_money_win"), 1u);
    client.pump(2'000);
    symbols(); // the next spin: its winnings are not the last ones
    client.pump(3'000);
    EXPECT_EQ(count("show_money_win"), 1u);
}

TEST_F(TwoPhase, AnInactiveWindowTurnsNothingAndShowsNoWinnings) {
    MainData::getInstall().ktActive = false;
    symbols();
    winnings(900);
    client.pump(3'400);
    EXPECT_TRUE(heard.empty());
    // With no reels turning, the end of the spin alone is reported, between 3.4 s and 3.6 s after
    // the pushes.
    client.pump(200);
    EXPECT_EQ(heard, (std::vector<std::string>{"reset_game null"}));
    MainData::getInstall().ktActive = true;
}

} // namespace
