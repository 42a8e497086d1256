#include "game/ClientFixture.h"

#include "game/Config/ConfigNameScreen.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllScreen.h"
#include "game/view/play/dragontiger/DragonTigerScreen.h"

using namespace game;

namespace {

// Looks the table up afresh on each call and gives null once another screen is current, which is
// how the tests see that the table was left.
DragonTigerCore* dragonTiger() {
    auto* screen = dynamic_cast<DragonTigerScreen*>(ControllScreen::getInstall().currentScreen());
    return screen ? screen->core() : nullptr;
}

} // namespace

/// The client at the Dragon Tiger table, opened as its game code opens it.
struct DragonTigerTable : ::testing::Test {
    test::ClientFixture client;

    void SetUp() override {
        client.startLayers();
        client.login();
        ControllScreen::getInstall().changeScreenWithGameCode("dragontiger");
        client.pump(16);
        // A fatal failure in SetUp keeps the test body from running, so the tests may dereference
        // dragonTiger() at once.
        ASSERT_NE(dragonTiger(), nullptr);
    }
    // Counts over the whole session, so a test that needs only later requests takes the count
    // first and compares.
    std::size_t sent(const std::string& method) const {
        std::size_t n = 0;
        for (const auto& m : client.server.received()) n += eng::JsonView(m)["method"].str() == method ? 1 : 0;
        return n;
    }
    void update(eng::Json state) { client.push({{"method", "COMMAND_MATCH_UPDATE"}, {"data", std::move(state)}}); }
    static void tap(eng::Button& b) { b.dispatch(eng::events::TRIGGERED); }
};

TEST_F(DragonTigerTable, PollsEveryTwoSecondsUntilTheBackButtonLeaves) {
    DragonTigerCore& t = *dragonTiger();
    EXPECT_EQ(sent("DragontigerGetCurrentMatch"), 1u);
    // The opening sends the first request; the polls at 2 s and 4 s make three, with 10 ms to
    // spare.
    client.pump(4'010);
    EXPECT_EQ(sent("DragontigerGetCurrentMatch"), 3u);
    EXPECT_EQ(t.chipValue(), 500);
    // Two results within 5 s, then back before the reset is due: the reset leaves with the table.
    const eng::Json finish = {{"method", "COMMAND_MATCH_FINISH"},
                              {"data", {{"ResultDragonCard", {{"Rank", "9"}, {"Suit", "c"}}}}}};
    client.push(finish);
    client.pump(1'000);
    client.push(finish);
    client.pump(1'000);
    // Holds the core alive after its screen is gone, so that its card can still be inspected
    // below.
    eng::Ref<DragonTigerCore> kept(&t);
    tap(t.backButton());
    client.pump(16);
    EXPECT_EQ(dragonTiger(), nullptr) << "back goes home without a request";
    const std::size_t before = sent("DragontigerGetCurrentMatch");
    // Long enough for three more polls and for the reset, which was at most 5 s away when the
    // table was left.
    client.pump(6'000);
    EXPECT_EQ(sent("DragontigerGetCurrentMatch"), before) << "going back ends the polling";
    EXPECT_TRUE(kept->cardOfDragon().visible()) << "no reset runs on the table that was left";
}

TEST_F(DragonTigerTable, ABetIsRefusedWhileClosedOrShortAndOtherwiseFliesAndSends) {
    DragonTigerCore& t = *dragonTiger();
    update({{"IsFinished", true}});
    t.dragon().betCo->button().dispatch(eng::events::TRIGGERED);
    client.pump(16);
    EXPECT_NE(ControllDialog::getInstall().shown("toast"), nullptr);
    EXPECT_EQ(sent("DragontigerSendMove"), 0u);

    // The two amounts of a door are written differently: the player's own 1,500 reads 1K5, while
    // the total of 2,500,000 reads 2.5M. A door without a key in the map reads 0.
    update({{"IsFinished", false},
            {"TurnRemainingSeconds", 7.9},
            {"MyBet", {{"C_TIE", 1'500}, {"C_NONE", 9}}},
            {"MapChoiceToValue", {{"C_TIE", 2'500'000}, {"C_TIGER_SMALL", 100'000}}}});
    ASSERT_TRUE(t.bettingOpen());
    EXPECT_EQ(t.tie().ownText(), "1K5");
    EXPECT_EQ(t.tie().totalText(), "2.5M");
    EXPECT_EQ(t.tiger().door("C_TIGER_SMALL")->totalText(), "100K");
    EXPECT_EQ(t.dragon().door("C_DRAGON_SMALL")->totalText(), "0") << "a Tiger key leaves the Dragon side alone";
    // The stand-in's own match may have started the countdown first; whichever came first holds.
    const std::string counted = t.countDown().text();
    EXPECT_FALSE(counted.empty());
    EXPECT_EQ(t.prompt(), "Mời các bạn chọn cửa");

    // Sets the balance between two chips: chip 4 is worth 500,000 and is refused, while chip 3
    // bets 100,000, exactly the whole balance.
    MainData::getInstall().player().money = 100'000;
    t.chip(4).setSelected(true);
    EXPECT_EQ(t.chipValue(), 500'000);
    t.tie().button().dispatch(eng::events::TRIGGERED);
    client.pump(16);
    EXPECT_NE(ControllDialog::getInstall().shown("nap_tien"), nullptr) << "a short balance prompts a top-up";
    EXPECT_EQ(sent("DragontigerSendMove"), 0u);

    t.chip(3).setSelected(true);
    // No pump runs between the two taps, and the first does not lower the balance by itself, so
    // both are checked against the same 100,000.
    t.dragon().betBich->button().dispatch(eng::events::TRIGGERED);
    t.tiger().betBigType->button().dispatch(eng::events::TRIGGERED);
    EXPECT_TRUE(t.flyingChip().visible());
    client.pump(400);
    EXPECT_FALSE(t.flyingChip().visible()) << "the chip lands and hides";
    ASSERT_EQ(sent("DragontigerSendMove"), 2u) << "a bet equal to the balance passes";
    // The last request is the Tiger bet only because the pumps since the table opened add up to
    // under half a second, short of the next poll.
    const eng::Json& last = client.server.received().back();
    EXPECT_EQ(eng::JsonView(last)["data"]["Choice"].str(), "C_TIGER");
    EXPECT_EQ(eng::JsonView(last)["data"]["BetValue"].i64(), 100'000);
    EXPECT_EQ(t.tie().ownText(), "1K5") << "the amounts follow the server, not the tap";

    update({{"TurnRemainingSeconds", 30}});
    EXPECT_FALSE(t.bettingOpen()) << "a state without IsFinished closes betting";
    EXPECT_EQ(t.countDown().text(), counted) << "the countdown is never corrected";
    // Outlasts whichever countdown was running; the 30 seconds pushed above would otherwise still
    // show.
    client.pump(16'000);
    EXPECT_EQ(t.countDown().text(), "");
    EXPECT_EQ(t.prompt(), "Chờ kết quả");
}

TEST_F(DragonTigerTable, TheFinishTurnsTheCardsBlinksTheWinnersAndClearsAfterFiveSeconds) {
    DragonTigerCore& t = *dragonTiger();
    update({{"IsFinished", false}, {"TurnRemainingSeconds", 3}, {"MyBet", {{"C_DRAGON", 1'000}}}});
    // C_DRAGON and C_DRAGON_HEART light two different doors of the Dragon side, betBigType and
    // betCo.
    client.push({{"method", "COMMAND_MATCH_FINISH"},
                 {"data",
                  {{"IsFinished", true},
                   {"ResultDragonCard", {{"Rank", "K"}, {"Suit", "h"}}},
                   {"ResultTigerCard", {{"Rank", ""}, {"Suit", "s"}}},
                   {"WinningChoices", {"C_DRAGON", "C_DRAGON_HEART", "C_NONE"}},
                   {"ResultChangedMoney", 2'000}}}});
    EXPECT_EQ(t.prompt(), "Kết quả");
    EXPECT_TRUE(t.cardOfDragon().visible());
    EXPECT_FALSE(t.cardOfTiger().visible()) << "a card with an empty rank is not revealed";
    EXPECT_TRUE(t.dragon().betBigType->blinking());
    EXPECT_TRUE(t.dragon().betCo->blinking());
    EXPECT_FALSE(t.tiger().betBigType->blinking());
    EXPECT_TRUE(t.moneyWin().visible());
    client.pump(600);
    // The id has the suit first and both parts in lower case: rank K and suit h become "h k".
    EXPECT_EQ(t.cardOfDragon().getId(), "h k");
    client.pump(1'600);
    EXPECT_FALSE(t.dragon().betBigType->blinking()) << "the blink lasts 2 s";
    // 600 + 1,600 + 3,000 = 5,200 ms after the finish, just past the reset at 5 s.
    client.pump(3'000);
    EXPECT_FALSE(t.cardOfDragon().visible());
    EXPECT_EQ(t.dragon().betBigType->ownText(), "0");
    EXPECT_EQ(t.prompt(), "Kết quả") << "the reset leaves the prompt";
    update({{"IsFinished", false}, {"TurnRemainingSeconds", 9}});
    EXPECT_EQ(t.countDown().text(), "09") << "after the reset the next countdown starts";
}

TEST_F(DragonTigerTable, TheStandInsMatchesAreBetOnAndPaid) {
    DragonTigerCore& t = *dragonTiger();
    // A king against a two makes the Dragon side win, so the payout below is known in advance.
    client.server.fixNextDeal("dragontiger",
                              {{"dragon", {{"Rank", "K"}, {"Suit", "h"}}}, {"tiger", {{"Rank", "2"}, {"Suit", "s"}}}});
    client.pump(200);
    ASSERT_TRUE(t.bettingOpen());
    const std::int64_t before = MainData::getInstall().player().money;
    t.dragon().betBigType->button().dispatch(eng::events::TRIGGERED);
    // Spans a two-second poll, so the server's view of the bet has reached the table. The stake is
    // 500, the chip selected at the opening.
    client.pump(2'100);
    EXPECT_EQ(t.dragon().betBigType->ownText(), "500");
    EXPECT_EQ(MainData::getInstall().player().money, before - 500);
    client.pump(15'700);
    EXPECT_TRUE(t.cardOfDragon().visible());
    EXPECT_TRUE(t.dragon().betBigType->blinking());
    client.pump(600);
    // The stake of 500 was already taken, so ending 500 above the start means 1,000 was paid: the
    // stake and an equal win.
    EXPECT_EQ(MainData::getInstall().player().money, before + 500);
    EXPECT_EQ(t.balance(), PlayingLogic::format(before + 500));
}
