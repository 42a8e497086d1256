/*
 * Runs the same checks on the floating and the full-screen Zed Eza table, with the test in the
 * controller's place: it sends server records over the EventGame bus and catches the table's
 * requests for the round and for stakes. A record may carry a phase, totals, own stakes, dice and
 * a session, and the table turns these into its countdown, bursts, bowl sequence and labels. Time
 * moves only through pump, so the checks rely on the milliseconds added up so far. A round must be
 * seen in its bet phase before its result is played. The last test covers the players and session
 * labels of the full-screen table alone.
 */
#include "game/ClientFixture.h"

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/game/minigame/ControllScreenZurAvoCa.h"
#include "game/view/ControllDialog.h"
#include "game/view/minigame/zuravoca/ZurAvoCaCore.h"
#include "game/view/slotgame/zuravomini/MiniGameZurAvoCore.h"
#include "game/view/widget/SlotHKMoneyWin.h"

using namespace game;

namespace {
using Make = eng::Ref<ZurAvoCore> (*)();
// Both factories return the base type, so each can be a test parameter and the checks use only
// what the two layouts share.
eng::Ref<ZurAvoCore> floating() { return eng::make<MiniGameZurAvoCore>(); }
eng::Ref<ZurAvoCore> fullScreen() { return eng::make<ZurAvoCaCore>(); }
} // namespace

/// Either Zed Eza table on the stage without its controller, fed on the bus as the controller feeds it.
struct ZurAvoTable : ::testing::TestWithParam<Make> {
    // The client is declared first and so destroyed last: the table and the listeners' owner go
    // while it still exists.
    test::ClientFixture client;
    eng::Owner owner;
    eng::Ref<ZurAvoCore> table;
    int asks = 0;
    std::vector<eng::Json> bets;

    void SetUp() override {
        client.startLayers();
        client.login();
        auto& bus = EventGame::getInstall();
        // The listeners must be in place before addChild below, since coming on the stage already
        // sends the first request for the round.
        bus.addListener(owner, EventGame::ZuravoGetInfo, [this](const eng::Event&) { ++asks; });
        bus.addListener(owner, EventGame::ZuravoAddBet, [this](const eng::Event& e) { bets.push_back(e.data); });
        table = GetParam()();
        client.headless.stage().addChild(eng::Ref<eng::Node>(table));
    }
    void TearDown() override {
        // One test takes the table off itself, so the parent is checked first.
        if (table->parent()) table->removeFromParent();
    }
    void record(eng::Json data, std::string_view type = ControllScreenZurAvoCa::UPDATE_FOR_PLAYER) {
        EventGame::getInstall().sendData(type, std::move(data));
        // One short frame lets the table act on the record. These 16 ms count towards the times in
        // the tests.
        client.pump(16);
    }
    void betPhase(double seconds = 20) { record({{"phase", "PHASE_1_BET"}, {"remainingBetDuration", seconds}}); }
    int blinking() const {
        // Adds up booleans, so the result is the number of faces shown as winners, from 0 to 6.
        int n = 0;
        for (int face = 0; face < 6; ++face) n += table->item(face).winShown();
        return n;
    }
    bool toast() const { return ControllDialog::getInstall().shown("toast") != nullptr; }
};

// The parameter is a function pointer, so comparing it with the address of a factory is enough to
// name the layout.
INSTANTIATE_TEST_SUITE_P(BothLayouts, ZurAvoTable, ::testing::Values(&floating, &fullScreen),
                         [](const auto& layout) { return layout.param == &floating ? "Floating" : "FullScreen"; });

TEST_P(ZurAvoTable, OpenedDuringAResultItWaitsForTheNextBetPhase) {
    EXPECT_EQ(asks, 1) << "coming on the stage asks for the round";
    EXPECT_EQ(table->countdownText(), "00");
    // No bet phase came before this result, so ktFistBegin is still true and the dice and the
    // winnings are both passed over.
    record({{"phase", "PHASE_3_RESULT"}, {"shakingResult", {1, 2, 3}}, {"myEndMatchWinningMoney", 900}});
    client.pump(5'000);
    EXPECT_TRUE(table->ktFistBegin);
    EXPECT_FALSE(table->sequenceRunning());
    EXPECT_EQ(blinking(), 0);
    EXPECT_FALSE(table->moneyWin().visible());
    EXPECT_FLOAT_EQ(table->bowlTop(), table->bowlHomeTop()) << "no bowl sequence for a round not followed";
    table->tapFace(2);
    EXPECT_TRUE(toast()) << "text 41";
    EXPECT_TRUE(bets.empty());
    EXPECT_EQ(table->countdownText(), "00");
}

TEST_P(ZurAvoTable, TheCountdownStartsOncePerRoundAndRunsOut) {
    // The fraction is cut off, not rounded: 7.9 shows as 07.
    betPhase(7.9);
    EXPECT_FALSE(table->ktFistBegin);
    EXPECT_EQ(table->countdownText(), "07");
    client.pump(1'000);
    betPhase(30);
    EXPECT_EQ(table->countdownText(), "06") << "a later record of the round leaves the countdown";
    // About 7 s have now passed of the 7.9, so 00 already shows while the last fraction still
    // runs; the next 1.1 s end the count.
    client.pump(6'000);
    EXPECT_EQ(table->countdownText(), "00");
    client.pump(1'100);
    EXPECT_FALSE(table->counting());
    EXPECT_EQ(table->countTime, 0);
}

TEST_P(ZurAvoTable, OnlyAGrowingTotalBursts) {
    betPhase();
    record({{"moneyOn1", 100}, {"moneyOn2", 0}});
    EXPECT_TRUE(table->item(0).bursting());
    EXPECT_FALSE(table->item(1).bursting()) << "a first total of 0 plays nothing";
    EXPECT_EQ(table->item(1).totalText(), "0");
    client.pump(2'100);
    EXPECT_FALSE(table->item(0).bursting()) << "a burst lasts 2 s";
    // 90 stays quiet although it is above the 50 just before it, as 100 was seen earlier; 1,500
    // passes that and bursts. The text follows each total, also downwards.
    for (const auto& [total, bursts, shown] : std::vector<std::tuple<int, bool, const char*>>{
             {100, false, "100"}, {50, false, "50"}, {90, false, "90"}, {1'500, true, "1.500"}}) {
        record({{"moneyOn1", total}});
        EXPECT_EQ(table->item(0).bursting(), bursts) << total;
        EXPECT_EQ(table->item(0).totalText(), shown);
        client.pump(2'100);
    }
    // A burst within another's 2 s makes it 2 s from the new one.
    record({{"moneyOn3", 10}});
    client.pump(1'500);
    // 3 s after the first burst the item still plays, because the second came only 1.5 s ago; 600
    // ms more take it past 2 s.
    record({{"moneyOn3", 20}});
    client.pump(1'500);
    EXPECT_TRUE(table->item(2).bursting());
    client.pump(600);
    EXPECT_FALSE(table->item(2).bursting());
}

TEST_P(ZurAvoTable, AStakeIsTheChosenChipCappedAtTheBalance) {
    auto& player = MainData::getInstall().player();
    table->tapFace(0);
    EXPECT_TRUE(bets.empty() && toast()) << "no stake before a round starts";
    betPhase();
    struct Case {
        std::int64_t money;
        int chip;
        std::optional<std::int64_t> stake;
    };
    // Chip 2 is worth 10,000 and the balance covers it. With 300 or 499,999 the balance is below
    // the chip and becomes the stake. With 0 no bet is sent at all.
    for (const auto& c : {Case{50'000'000, 2, 10'000}, Case{300, 0, 300}, Case{499'999, 4, 499'999}, Case{0, 0, {}}}) {
        bets.clear();
        player.money = c.money;
        table->chooseChip(c.chip);
        table->tapFace(4);
        if (!c.stake) {
            EXPECT_TRUE(bets.empty());
            EXPECT_NE(ControllDialog::getInstall().shown("nap_tien"), nullptr) << "the top-up offer";
            continue;
        }
        ASSERT_EQ(bets.size(), 1u) << c.money;
        // Faces count from 0 in the view and from 1 in the message, so tapFace(4) becomes
        // SELECTION_5.
        EXPECT_EQ(bets[0], (eng::Json{{"selection", "SELECTION_5"}, {"moneyValue", *c.stake}}));
    }
    // The balance follows the player's data, not the stake.
    EXPECT_EQ(table->balanceText(), "50.000.000");
    // The text did not follow the money written straight into the player in the loop;
    // CHANGE_INFO_PLAYER is what makes the table read the balance again.
    player.money = 1234;
    EventGame::getInstall().PushEvent(EventGame::CHANGE_INFO_PLAYER);
    EXPECT_EQ(table->balanceText(), "1.234");
}

TEST_P(ZurAvoTable, TheResultComesDownShakesRevealsAndRises) {
    betPhase();
    // The home position is read from the table, as it belongs to the layout, while kBowlDownTop is
    // one value for both.
    const float home = table->bowlHomeTop();
    record({{"phase", "PHASE_3_RESULT"},
            {"matchId", "zuravo_12_money"},
            {"shakingResult", {4, 4, 4}},
            {"myEndMatchWinningMoney", 30'000}});
    // The flag goes back to true as soon as the result starts, so the table already waits for the
    // next bet phase while the bowl still moves.
    EXPECT_TRUE(table->ktFistBegin);
    EXPECT_EQ(table->strPhien, "#12");
    // Counted from the record, with its 16 ms, the checks fall at about 0.54, 0.74, 2.64, 2.84,
    // 3.24, 3.94 and 4.24 s. The 2.64 and 2.84 lie on either side of the reveal, so changing one
    // pump shifts all the later checks.
    client.pump(520);
    EXPECT_NEAR(table->bowlTop(), ZurAvoCore::kBowlDownTop, 0.5) << "down in 0.5 s";
    client.pump(200);
    EXPECT_LT(table->bowl().tiltDegrees(), -30) << "tilting to -40 degrees";
    client.pump(1'900);
    EXPECT_EQ(blinking(), 0) << "nothing shows before the reveal at 2.7 s";
    client.pump(200);
    EXPECT_EQ(blinking(), 1) << "a face on three dice blinks like a face on one";
    EXPECT_TRUE(table->item(3).winShown());
    EXPECT_FLOAT_EQ(table->bowl().tiltDegrees(), 0);
    client.pump(400);
    EXPECT_NEAR(table->bowl().cover().y(), table->bowl().coverClosedY() - ZurAvoBowl::kCoverLift, 0.5);
    EXPECT_LT(table->item(3).highlight().alpha(), 1) << "the highlight fades and comes back";
    EXPECT_FALSE(table->moneyWin().visible());
    client.pump(700);
    EXPECT_TRUE(table->moneyWin().visible());
    EXPECT_EQ(table->moneyWin().label().text(), "+30.000");
    client.pump(300);
    // The bowl comes to rest a fixed distance below its home, not at home; only the next bet phase
    // brings it all the way back.
    EXPECT_NEAR(table->bowlTop(), home + ZurAvoCore::kBowlRestBelowHome, 0.5);
    EXPECT_FALSE(table->sequenceRunning());

    // The next round closes the cover, brings the bowl home and stops the blink.
    betPhase();
    client.pump(600);
    EXPECT_EQ(blinking(), 0);
    EXPECT_NEAR(table->bowl().cover().y(), table->bowl().coverClosedY(), 0.5);
    EXPECT_NEAR(table->bowlTop(), home, 0.5);
    EXPECT_EQ(table->bowl().faces(), (ZurAvoDice{4, 4, 4})) << "the dice keep their faces under the cover";
}

TEST_P(ZurAvoTable, AResultWithoutDiceOrWinningsShowsNoneOfThem) {
    betPhase();
    // A die shows 1 to 6, so the 9 makes the whole result unusable: no sequence runs, and the 500
    // won is not shown either.
    record({{"phase", "PHASE_3_RESULT"}, {"shakingResult", {1, 9, 2}}, {"myEndMatchWinningMoney", 500}});
    client.pump(5'000);
    EXPECT_TRUE(table->ktFistBegin) << "the table still waits for the next round";
    EXPECT_FALSE(table->sequenceRunning());
    EXPECT_FALSE(table->moneyWin().visible());
    betPhase();
    record({{"phase", "PHASE_3_RESULT"}, {"shakingResult", {1, 2, 3}}});
    client.pump(5'000);
    // Three different faces give three blinking items, whereas three equal dice give one.
    EXPECT_EQ(blinking(), 3);
    EXPECT_FALSE(table->moneyWin().visible()) << "no winnings, no amount";
}

TEST_P(ZurAvoTable, LeavingInTheShakeStopsEverything) {
    betPhase();
    // The growing total starts a burst beside the countdown and the bowl, so several kinds of
    // animation have been started before the table goes.
    record({{"moneyOn2", 1000}});
    record({{"phase", "PHASE_3_RESULT"}, {"shakingResult", {2, 3, 4}}, {"myEndMatchWinningMoney", 10'000}});
    client.pump(1'500);
    // Read in the middle of the shake and before the removal, to show afterwards that the bowl has
    // not moved on in 5 s.
    const float tilt = table->bowl().tiltDegrees();
    table->removeFromParent();
    client.pump(5'000);
    EXPECT_FLOAT_EQ(table->bowl().tiltDegrees(), tilt) << "the bowl stops where it was";
    EXPECT_FALSE(table->moneyWin().visible());
    EXPECT_EQ(blinking(), 0);
    EXPECT_FALSE(table->item(1).bursting());
    EXPECT_FALSE(table->counting());
    const int before = asks;
    record({{"phase", "PHASE_1_BET"}, {"remainingBetDuration", 9}, {"moneyOn1", 77}});
    EXPECT_EQ(table->item(0).totalText(), "0") << "a table off the stage hears no record";
    EXPECT_EQ(asks, before);
}

TEST_P(ZurAvoTable, ARecordWithoutAPhaseStillAppliesItsFields) {
    // The stakes are keyed by SELECTION_ and a face number. SELECTION_X and a bare 6 match no face
    // and are ignored, and a face without an entry shows 0.
    record({{"moneyOn6", 2'500'000},
            {"myBetInfo", {{"SELECTION_6", 10'000}, {"SELECTION_X", 1}, {"6", 5}}},
            {"matchId", "zuravo_50_money"},
            {"vevidoHistory", {"1|2|3", "4|5|6"}}});
    EXPECT_EQ(table->item(5).totalText(), "2.500.000");
    EXPECT_EQ(table->item(5).ownText(), "10.000");
    EXPECT_EQ(table->item(0).ownText(), "0");
    EXPECT_EQ(table->strPhien, "#49") << "the round before the current one";
    EXPECT_EQ(table->history.size(), 2u);
    // SELECTION_6 is absent here, which leaves the stake of that face as it was instead of setting
    // it to 0.
    record({{"matchId", "zuravo_51_money"}, {"myBetInfo", {{"SELECTION_1", 500}}}});
    EXPECT_EQ(table->strPhien, "#49") << "set only while empty";
    EXPECT_EQ(table->item(5).ownText(), "10.000") << "own stakes are the server's to clear";
    record({{"type", "other"}, {"moneyOn6", 1}}, "ZuravoNotifyStartGame");
    EXPECT_EQ(table->item(5).totalText(), "2.500.000") << "the start push changes nothing";
    // The round followed to its result names it.
    betPhase();
    // The record has no dice, yet its session still replaces the earlier #49, because the round
    // was followed from its bet phase. The history stays, as the record brings none.
    record({{"phase", "PHASE_3_RESULT"}, {"matchId", "zuravo_51_money"}});
    EXPECT_EQ(table->strPhien, "#51");
    EXPECT_EQ(table->history.size(), 2u);
}

TEST(ZurAvoCaTable, ThePlayersAndTheSessionShowFromEachRecord) {
    test::ClientFixture client;
    client.startLayers();
    client.login();
    auto table = client.headless.stage().addChild<ZurAvoCaCore>();
    auto record = [&](eng::Json data) {
        EventGame::getInstall().sendData(ControllScreenZurAvoCa::UPDATE_FOR_PLAYER, std::move(data));
    };
    EXPECT_EQ(table->playersText(), "0");
    EXPECT_EQ(table->phienText(), "");
    // The number of players is the sum over the faces: 3 + 2 = 5.
    record({{"NOPlayersOn1", 3}, {"NOPlayersOn4", 2}, {"matchId", "zuravo_7_money"}});
    EXPECT_EQ(table->playersText(), "5");
    EXPECT_EQ(table->phienText(), "#7") << "the current session at once";
    EXPECT_EQ(table->strPhien, "#6") << "the statistics get the one before";
    // Without player fields the sum starts again from 0, while the session label keeps its last
    // value when matchId is absent.
    record({{"moneyOn1", 10}});
    EXPECT_EQ(table->playersText(), "0");
    EXPECT_EQ(table->phienText(), "#7");
    table->removeFromParent();
}
