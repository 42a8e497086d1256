#include "game/view/slotgame/SlotClient.h"

#include "game/controller/logic/PlayingLogic.h"
#include "game/view/ScreenSize.h"
#include "game/view/slotgame/slotbase/SlotItemAnimated.h"
#include "game/view/slotgame/z23vietnam/Z23Core.h"
#include "game/view/slotgame/z23vietnam/Z23ItemSlot.h"
#include "game/view/topmenu/TopMenuGameSlot.h"

using namespace game;

namespace {

/// The client on the Z23 screen, against the stand-in's "slotbongda".
struct Z23Client : SlotClient {
    void SetUp() override {
        client.startLayers();
        client.login();
        // Z23 plays its own stakes whatever the server lists.
        MainData::getInstall().objBetSlot = {{"slotbongda", {1'000, 2'000}}, {"slot2", {5'000}}};
        open(ConfigNameScreen::SLOT_Z23);
    }
    // The cast to a reference throws when another slot's panel is open, so this is for use on the
    // Z23 screen only.
    static Z23Core& z23() { return dynamic_cast<Z23Core&>(*panel()); }
    /// Presses the stake up `n` times.
    void up(int n) {
        for (int i = 0; i < n; ++i) press(panel()->betUpButton());
    }
};

TEST_F(Z23Client, PlaysItsFixedStakesWithItsOwnRequestsAndJackpots) {
    EXPECT_EQ(panel()->arrBet(), (std::vector<std::int64_t>{25, 50, 100, 250, 500, 1'000, 2'500, 5'000, 10'000}));
    // The lowest stake on all 20 lines: 25 * 20.
    EXPECT_EQ(panel()->totalBet(), 500);
    ASSERT_EQ(sent("SlotbongdaChooseMoneyPerLine").size(), 1u);
    const auto stake = sent("SlotbongdaChooseMoneyPerLine")[0];
    EXPECT_EQ(stake["callId"].str(), "154");
    EXPECT_EQ(stake["data"]["game_code"].str(), "slotbongda");
    EXPECT_EQ(stake["data"]["moneyPerLine"].i64(), 25);
    ASSERT_EQ(sent("SlotbongdaChoosePaylines").size(), 1u);
    EXPECT_EQ(sent("SlotbongdaChoosePaylines")[0]["callId"].str(), "153");
    EXPECT_EQ(sent("SlotbongdaChoosePaylines")[0]["data"]["paylineIndexs"].size(), 20u);
    EXPECT_TRUE(sent("SlotChooseMoneyPerLine").empty());

    struct Case {
        int presses;
        std::int64_t bet;
        const char* code;
    };
    // From 25: each row presses on from the last.
    for (const Case c :
         {Case{0, 25, "SLOTBONGDA_JACKPOT_CODE_100"}, Case{2, 100, "SLOTBONGDA_JACKPOT_CODE_100"},
          Case{1, 250, "SLOTBONGDA_JACKPOT_CODE_1000"}, Case{2, 1'000, "SLOTBONGDA_JACKPOT_CODE_1000"},
          Case{1, 2'500, "SLOTBONGDA_JACKPOT_CODE_10000"}, Case{2, 10'000, "SLOTBONGDA_JACKPOT_CODE_10000"},
          Case{1, 25, "SLOTBONGDA_JACKPOT_CODE_100"}}) {
        // The presses add up from row to row: 25, two up to 100, one to 250, two to 1,000, one to
        // 2,500, two to 10,000, and one more wraps round to 25.
        up(c.presses);
        EXPECT_EQ(panel()->currentBet(), c.bet);
        EXPECT_EQ(panel()->jackpotCode(), c.code) << c.bet;
    }
    // From the lowest stake, one step down wraps to the highest.
    press(panel()->betDownButton());
    EXPECT_EQ(panel()->currentBet(), 10'000);
    // Every change is answered, and each answer brings its own choice of lines.
    EXPECT_EQ(sent("SlotbongdaChooseMoneyPerLine").size(), 11u);
    EXPECT_EQ(sent("SlotbongdaChoosePaylines").size(), 11u);
}

TEST_F(Z23Client, ASpinStopsOnTheGridAndPulsesTheWinningSymbols) {
    // Line 0 (the middle row) holds four of symbol 6.
    fix("[[1,6,2],[3,6,4],[5,6,1],[2,6,3],[4,1,5]]", "slotbongda");
    const auto before = money();
    press(panel()->spinButton());
    ASSERT_EQ(sent("SlotbongdaSpin").size(), 1u);
    EXPECT_EQ(sent("SlotbongdaSpin")[0]["callId"].str(), "151");
    client.pump(2'700);
    auto& reels = panel()->reels();
    // The grid counts symbols from 1 and the reels from 0, so the 6 in the middle of reel 2 reads
    // 5.
    EXPECT_EQ(reels.list_wheels()[2]->get(1), 5);
    ASSERT_TRUE(reels.lastResult());
    const auto won = reels.lastResult()->sumWonMoney;
    EXPECT_GT(won, 0);
    // The spin costs the whole stake of 500, and the win is already credited when the reels stop.
    EXPECT_EQ(money(), before - 500 + won);
    EXPECT_EQ(z23().topBar().money(), PlayingLogic::format(money()));
    EXPECT_GT(panel()->winLines().strokeCount(), 0);
    auto& cell = dynamic_cast<Z23ItemSlot&>(reels.cell(0, 1));
    EXPECT_TRUE(cell.playing());
    client.pump(250); // a pulse grows without turning
    EXPECT_GT(cell.image().scaleX(), 1.f);
    EXPECT_EQ(cell.image().rotation(), 0.f);
    // Reel 4 has symbol 1 in the middle row, outside the four that won.
    EXPECT_FALSE(dynamic_cast<Z23ItemSlot&>(reels.cell(4, 1)).playing());
}

TEST_F(Z23Client, TheMachineIsCentredByItsBackdropWithTheBarUnderTheBackButton) {
    Z23Core& p = z23();
    const float stageW = ScreenSize::getInstall().width;
    // The centring uses the scaled backdrop width of 1136, not the bounds: the frame makes those
    // wider and would push the machine off centre.
    EXPECT_FLOAT_EQ(p.x(), (stageW - 1136 * float(MainData::getInstall().scaleMin)) / 2);
    EXPECT_GT(p.localBounds().width, 1136.f); // the frame hangs out to the left
    // A lower child index is drawn earlier, so the back button lies over the bar.
    EXPECT_LT(p.childIndex(&p.topBar()), p.childIndex(&p.backButton()));
    EXPECT_FLOAT_EQ(p.topBar().x() + p.topBar().width() / 2, 568);
}

TEST_F(Z23Client, SlotsOpenedOneAfterAnotherBuildTheirOwnSymbols) {
    // The pictures themselves are checked by the tour, which loads the real atlases.
    open(ConfigNameScreen::SLOT_VUVADAR);
    // Casting the address gives null for another class, where a reference cast would throw.
    EXPECT_EQ(dynamic_cast<Z23ItemSlot*>(&panel()->reels().cell(0, 0)), nullptr);
    open(ConfigNameScreen::SLOT_Z23);
    EXPECT_NE(dynamic_cast<Z23ItemSlot*>(&panel()->reels().cell(4, 2)), nullptr);
    EXPECT_EQ(panel()->currentBet(), 25); // each visit starts afresh
}

TEST_F(Z23Client, LeavingDuringASpinSendsNothingMore) {
    press(panel()->autoButton());
    EXPECT_EQ(sent("SlotbongdaSpin").size(), 1u);
    ControllScreen::getInstall().changeScreen(ConfigNameScreen::SELECT_GAME);
    // Far longer than the 2.7 s a spin takes to show its result, so auto play still running would
    // have sent another spin by now.
    client.pump(10'000);
    EXPECT_EQ(sent("SlotbongdaSpin").size(), 1u);
}

} // namespace
