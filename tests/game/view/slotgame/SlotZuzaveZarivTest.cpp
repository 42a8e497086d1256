#include "game/view/slotgame/SlotClient.h"

#include "game/controller/logic/PlayingLogic.h"
#include "game/view/ControllDialog.h"
#include "game/view/dialog/DialogNoHu.h"
#include "game/view/slotgame/zuzavezariv/ZuzaveZarivCore.h"
#include "game/view/slotgame/zuzavezariv/ZuzaveZarivItemSlot.h"
#include "game/view/slotgame/zuzavezariv/ZuzaveZarivMiniGameRight.h"

using namespace game;

namespace {

/// The client on the Radavu Zidor screen, against the stand-in's "slotacp", whose collection starts
/// with pieces 0, 2, 3, 5 and 7 held once.
struct PhoenixClient : SlotClient {
    void SetUp() override {
        client.startLayers();
        client.login();
        open(ConfigNameScreen::SLOT_ZUZAVEZARIV);
    }
    static ZuzaveZarivCore& phoenix() { return dynamic_cast<ZuzaveZarivCore&>(*panel()); }
    static ZuzaveZarivMiniGameRight& pieces() { return phoenix().minigameRight(); }
    static bool lit(int p) { return !pieces().piece(p).enabled(); }
    /// A spin on a winning grid that wins `piece` (-1 for none).
    void spinFor(int piece) {
        client.server.fixNextDeal(
            "slotacp",
            {{"slotResult", eng::Json::parse("[[1,6,2],[3,6,4],[5,6,1],[2,6,3],[4,1,5]]")}, {"piece", piece}});
        press(panel()->spinButton());
    }
};

TEST_F(PhoenixClient, PlaysItsOwnRequestsAndJackpotsAndAsksForTheStakesCollection) {
    ASSERT_EQ(sent("SlotacpChooseMoneyPerLine").size(), 1u);
    EXPECT_EQ(sent("SlotacpChooseMoneyPerLine")[0]["callId"].str(), "156");
    EXPECT_EQ(sent("SlotacpChooseMoneyPerLine")[0]["data"]["moneyPerLine"].i64(), 25);
    ASSERT_EQ(sent("SlotacpChoosePaylines").size(), 1u);
    EXPECT_EQ(sent("SlotacpChoosePaylines")[0]["data"]["paylineIndexs"].size(), 20u);
    ASSERT_EQ(sent("EventCollectingPiecesInfo").size(), 1u);
    EXPECT_EQ(sent("EventCollectingPiecesInfo")[0]["data"]["eventName"].str(), "EVENT_HOURLY_SLOTACP_25");
    // The first counts light the pieces held beyond the complete sets, with their numbers.
    for (int p : {0, 2, 3, 5, 7}) {
        EXPECT_TRUE(lit(p)) << p;
        EXPECT_EQ(pieces().count(p).text(), "1") << p;
    }
    for (int p : {1, 4, 6}) {
        EXPECT_FALSE(lit(p)) << p;
        EXPECT_EQ(pieces().count(p).text(), "") << p;
    }

    struct Case {
        int presses;
        std::int64_t bet;
        const char* code;
    };
    for (const Case c : {Case{0, 25, "SLOTACP_JACKPOT_CODE_SMALL"}, Case{2, 100, "SLOTACP_JACKPOT_CODE_SMALL"},
                         Case{1, 250, "SLOTACP_JACKPOT_CODE_MEDIUM"}, Case{2, 1'000, "SLOTACP_JACKPOT_CODE_MEDIUM"},
                         Case{1, 2'500, "SLOTACP_JACKPOT_CODE_BIG"}}) {
        for (int i = 0; i < c.presses; ++i) press(panel()->betUpButton());
        EXPECT_EQ(panel()->currentBet(), c.bet);
        EXPECT_EQ(panel()->jackpotCode(), c.code) << c.bet;
    }
    EXPECT_EQ(sent("EventCollectingPiecesInfo").back()["data"]["eventName"].str(), "EVENT_HOURLY_SLOTACP_2500");
    EXPECT_EQ(pieces().book().stake(), 2'500);
}

TEST_F(PhoenixClient, TheStakeStaysDuringASpinAndTheResultWaitsForBothPhases) {
    spinFor(-1);
    ASSERT_EQ(sent("SlotacpSpin").size(), 1u);
    EXPECT_EQ(sent("SlotacpSpin")[0]["callId"].str(), "158");
    press(panel()->betUpButton());
    press(panel()->betDownButton());
    EXPECT_EQ(panel()->currentBet(), 25);
    EXPECT_EQ(sent("SlotacpChooseMoneyPerLine").size(), 1u); // a tap during a spin sends nothing
    client.pump(2'600);
    auto& reels = panel()->reels();
    EXPECT_EQ(reels.list_wheels()[2]->get(1), 5);
    EXPECT_NE(panel()->winLabel().text(), "0");
    EXPECT_FALSE(panel()->hasWinLines()); // the paying symbols alone show the lines
    EXPECT_TRUE(dynamic_cast<ZuzaveZarivItemSlot&>(reels.cell(0, 1)).playing());
    client.pump(1'600);
    EXPECT_FALSE(panel()->ktPlay());
    press(panel()->betUpButton());
    EXPECT_EQ(panel()->currentBet(), 50);
}

TEST_F(PhoenixClient, APieceWonFliesToItsPlaceAndACompleteSetAnnouncesItsPrize) {
    spinFor(1);
    // The piece comes after the winnings (1.3 s); its counts are asked for 3 s later.
    client.pump(4'200);
    EXPECT_FALSE(phoenix().itemTranhGet().visible());
    client.pump(400);
    ASSERT_TRUE(phoenix().itemTranhGet().visible());
    EXPECT_GT(phoenix().itemTranhGet().scaleX(), 1.f);
    EXPECT_FALSE(lit(1));
    client.pump(1'000);
    EXPECT_FALSE(phoenix().itemTranhGet().visible());
    EXPECT_TRUE(lit(1));
    EXPECT_EQ(ControllDialog::getInstall().shown("no_hu"), nullptr);

    const auto before = money();
    spinFor(4);
    client.pump(6'000);
    spinFor(6);
    client.pump(6'000);
    auto* prize = dynamic_cast<DialogNoHu*>(ControllDialog::getInstall().shown("no_hu"));
    ASSERT_NE(prize, nullptr);
    EXPECT_NE(prize->getContent().source().find(PlayingLogic::format(7'500)), std::string::npos);
    EXPECT_GE(money(), before - 1'000 + 7'500);
    for (int p = 0; p < 8; ++p) EXPECT_FALSE(lit(p)) << p; // one piece of each: the next set starts
}

TEST_F(PhoenixClient, AStakeSelectionStopsTheFlightsUntilTheNextSpin) {
    spinFor(1);
    client.pump(4'000); // the spin is over; the piece is won, its counts not yet asked for
    press(panel()->betUpButton());
    press(panel()->betDownButton()); // back to 25: its counts are first counts again
    EXPECT_TRUE(phoenix().ktChangePrice());
    client.pump(6'000);
    EXPECT_FALSE(phoenix().itemTranhGet().visible());
    EXPECT_TRUE(lit(1)); // drawn from the first counts of the stake, without a flight
}

TEST_F(PhoenixClient, ARefusedCountRequestIsAnsweredInTurn) {
    client.server.refuseNext("EventCollectingPiecesInfo", "busy");
    press(panel()->betUpButton());
    press(panel()->betUpButton());
    client.pump(500);
    EXPECT_FALSE(pieces().book().waiting());
    EXPECT_EQ(pieces().book().stake(), 100);
    EXPECT_TRUE(lit(0)); // the answer for 100 came after the refusal for 50, and was taken as 100's
}

TEST_F(PhoenixClient, TheTimeLeftShowsInMinutesAndSecondsAndIsClearedOnLeaving) {
    auto& data = MainData::getInstall();
    data.setRemainingZuzaveZariv(75 * 60 + 5.7);
    EXPECT_EQ(phoenix().remainingLabel().text(), ControllLanguage::getInstall().getData("244") + ":\n75:05");
    data.setRemainingZuzaveZariv(0);
    EXPECT_EQ(phoenix().remainingLabel().text(), "");
    data.setRemainingZuzaveZariv(30);
    ControllScreen::getInstall().changeScreen(ConfigNameScreen::SELECT_GAME);
    client.pump(200);
    EXPECT_EQ(data.remainingZuzaveZariv(), 0);
}

} // namespace
