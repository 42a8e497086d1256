/*
 * Covers the card mini slots at two levels: plain tests call the deck, strip and stake functions
 * directly, while the BaCaySlot tests drive an open window through a logged-in client and a
 * simulated server. A window test fixes the next deal or refusal, presses a button, pumps the
 * clock in milliseconds, then compares the panel with the requests the server received. The fixing
 * has to come before the press, since it applies to the next deal or request.
 */
#include "game/ClientFixture.h"

#include "engine/ui/Button.h"
#include "game/Config/ConfigGameCode.h"
#include "game/controller/game/minigame/CardSlotFamilies.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllMiniGame.h"
#include "game/view/slotgame/bacaytamba/SlotBaCayTamba.h"
#include "game/view/slotgame/pokertamba/SlotPokerTamba.h"
#include "game/view/slotgame/slotbase/SlotWheelBase.h"

using namespace game;

namespace {

// One expected strip. The card and the strip entries are deck indexes, window is the number of
// neighbouring cards a reel draws its fillers from, and deck is the deck size. In these cases the
// fillers are the first four indexes from reel * window on, leaving out the card itself: reel 2
// starts at 20 with a window of 10 and at 28 with a window of 14.
struct Strip {
    int card, reel, window, deck;
    std::vector<int> strip;
};

} // namespace

// Pins the index layout that strips and wheels rely on: all ranks of one suit, then the next suit.
// Ba Cây has nine ranks a suit (4 * 9 = 36), so index 9 opens the diamonds; Poker has thirteen (4
// * 13 = 52).
TEST(CardReels, DecksAreSuitMajorAndUnknownCardsShowTheFirst) {
    const auto baCay = CardReelsView::deckOf(false), poker = CardReelsView::deckOf(true);
    ASSERT_EQ(baCay.size(), 36u);
    ASSERT_EQ(poker.size(), 52u);
    EXPECT_EQ(baCay[0], "c 2");
    EXPECT_EQ(baCay[8], "c a");
    EXPECT_EQ(baCay[9], "d 2");
    EXPECT_EQ(baCay[35], "s a");
    EXPECT_EQ(poker[8], "c 10");
    EXPECT_EQ(poker[51], "s a");
}

TEST(CardReels, FillersComeFromTheReelsWindowAndSkipItsCard) {
    // A result strip is a, b, card, c, d; the stop shows a, card, c.
    const std::vector<Strip> cases = {
        {33, 0, 10, 36, {0, 1, 33, 2, 3}},     // the ace of hearts stops between the two and four of clubs
        {1, 0, 10, 36, {0, 2, 1, 3, 4}},       // the three of clubs, of reel 0's own window, is skipped
        {0, 0, 10, 36, {1, 2, 0, 3, 4}},       // the first of the window too
        {29, 2, 10, 36, {20, 21, 29, 22, 23}}, // reel 2 draws from the four of hearts on
        {42, 4, 10, 52, {40, 41, 42, 43, 44}}, // Poker's last reel
        {31, 2, 14, 52, {28, 29, 31, 30, 32}}, // the X2 window of fourteen
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardReelsView::stripOf(c.card, c.reel, c.window, c.deck), c.strip) << c.card << " on reel " << c.reel;
}

// A missing key and an empty array both give the default stakes.
TEST(CardReels, StakeListsFallBackToTheDefault) {
    const auto& bacay = CardSlotFamilies::bacay();
    const std::vector<std::int64_t> fallback{100, 1000, 10000};
    EXPECT_EQ(CardSlotFamilies::stakesOf(bacay, eng::JsonView(eng::Json::object())), fallback);
    EXPECT_EQ(CardSlotFamilies::stakesOf(bacay, eng::JsonView(eng::Json{{"slotbacay", eng::Json::array()}})), fallback);
    const eng::Json lists = {{"slotbacay", {500, "x", -5, 2000}}, {"slotxxx", {7}}};
    // Unusable entries are dropped one by one and the rest keep their order, so the string and the
    // negative number go while 500 and 2000 stay.
    EXPECT_EQ(CardSlotFamilies::stakesOf(bacay, eng::JsonView(lists)), (std::vector<std::int64_t>{500, 2000}));
    // The list under "slotxxx" changes nothing for that family, which still returns the default.
    EXPECT_EQ(CardSlotFamilies::stakesOf(CardSlotFamilies::slotxxx(), eng::JsonView(lists)), fallback);
    EXPECT_EQ(CardSlotFamilies::jackpotCode(bacay, 2500), "SLOTBACAY_JACKPOT_CODE_2500");
}

/// The client logged in with the Ba Cây window open against the stand-in.
struct BaCaySlot : ::testing::Test {
    test::ClientFixture client;

    // The 300 ms let the window open before it is looked up. A fatal failure here keeps the test
    // body from running, which is why the tests use panel() without a null check.
    void SetUp() override {
        client.startLayers();
        client.login();
        ControllMiniGame::getInstall()._showBacay();
        client.pump(300);
        ASSERT_NE(panel(), nullptr);
    }
    // Looks the window up again on each call, so the result turns null once the window is closed.
    static CardSlotPanel* panel() {
        auto* w = dynamic_cast<ScreenMiniGameSlotBaCayTamba*>(ControllMiniGame::getInstall().window("slotbacay"));
        return w ? w->panel() : nullptr;
    }
    // Counts requests as they reached the server, so a refused one counts too.
    std::size_t sent(const std::string& method) const {
        std::size_t n = 0;
        for (const auto& m : client.server.received()) n += eng::JsonView(m)["method"].str() == method;
        return n;
    }
    // The scan runs to the end, so the newest match wins; without a match the view is empty.
    eng::JsonView last(const std::string& method) const {
        const eng::Json* found = nullptr;
        for (const auto& m : client.server.received())
            if (eng::JsonView(m)["method"].str() == method) found = &m;
        return found ? eng::JsonView(*found)["data"] : eng::JsonView();
    }
    void press(eng::Button& b) {
        b.dispatch(eng::events::TRIGGERED);
        client.pump(50);
    }
    // Flips the checkbox state without dispatching a button event: the change of selection is what
    // starts or stops auto mode.
    void toggleAuto() {
        panel()->autoCheck().setSelected(!panel()->autoCheck().selected());
        client.pump(50);
    }
    // Cards are written rank first for the server, as in "3c", while the deck names them suit
    // first, as in "c 3".
    void fix(std::vector<std::string> cards) { client.server.fixNextDeal("slotbacay", {{"cards", cards}}); }
    // Sets the client's balance and the server's account together so that the two agree. It needs
    // a logged-in player, whose id finds the account.
    void setMoney(std::int64_t money) {
        MainData::getInstall().player().money = money;
        client.server.accounts().byId(MainData::getInstall().player().player_id)->money = money;
    }
    // Position 1 is the middle of the three visible ones; the wheel holds a deck index, which the
    // deck turns into a name.
    [[nodiscard]] std::string middle(int reel) const {
        const auto& reels = panel()->reels();
        return reels.deck()[std::size_t(reels.wheels()[std::size_t(reel)]->get(1))];
    }
};

// Minus at the first stake goes to the last, and plus at the last returns to the first. Opening
// the window already sends the stake once, so two presses make three requests.
TEST_F(BaCaySlot, OpensAtTheFirstStakeAndWrapsBothWays) {
    EXPECT_EQ(panel()->stepper().label().text(), "100");
    EXPECT_EQ(last("SlotbacayChooseMoneyPerLine")["moneyPerLine"].i64(), 100);
    EXPECT_EQ(last("SlotbacayChooseMoneyPerLine")["game_code"].str(), "slotbacay");
    press(panel()->stepper().minus());
    EXPECT_EQ(panel()->currentBet(), 10'000);
    EXPECT_EQ(panel()->jackpotCode(), "SLOTBACAY_JACKPOT_CODE_10000");
    press(panel()->stepper().plus());
    EXPECT_EQ(panel()->currentBet(), 100);
    EXPECT_EQ(sent("SlotbacayChooseMoneyPerLine"), 3u);
}

// Two spins show both endings: a loss resets the panel as soon as the reels stop, a win keeps
// ktPlay() true for about a second more.
TEST_F(BaCaySlot, ASpinStopsOnTheServersCardsAndFloatsTheWin) {
    fix({"Ah", "3c", "Td"}); // the ten is no Ba Cây card: it shows as the two of clubs
    press(panel()->spinButton());
    EXPECT_TRUE(panel()->ktPlay());
    press(panel()->spinButton()); // nothing more during the spin
    EXPECT_EQ(sent("SlotbacaySpin"), 1u);
    client.pump(2'600);
    EXPECT_FALSE(panel()->reels().turning());
    EXPECT_EQ(middle(0), "h a");
    EXPECT_EQ(middle(1), "c 3");
    EXPECT_EQ(middle(2), "c 2");
    // Reel 0 shows its fillers around the ace: the two and the four of clubs.
    EXPECT_EQ(panel()->reels().wheels()[0]->get(0), 0);
    EXPECT_EQ(panel()->reels().wheels()[0]->get(2), 2);
    EXPECT_FALSE(panel()->floatingWin().visible()); // 1 + 3 + 2 points: nothing won
    EXPECT_FALSE(panel()->ktPlay());                // and the reset came at once

    fix({"4d", "5c", "6h"});
    press(panel()->spinButton());
    client.pump(2'600);
    EXPECT_TRUE(panel()->floatingWin().visible());
    EXPECT_TRUE(panel()->ktPlay()); // the reset waits a second after a win
    client.pump(1'100);
    EXPECT_FALSE(panel()->ktPlay());
}

// A spin at 100 a line costs 100, so 1.100 becomes 1.000 and auto mode goes on by itself. The
// balance drops to 50 while the second spin runs, so the shortage is noticed only when a third is
// due.
TEST_F(BaCaySlot, AShortBalanceEndsAutoModeAndOffersTheShopOnce) {
    setMoney(1'100);
    fix({"Ah", "4c", "2d"}); // seven points: nothing won
    toggleAuto();
    EXPECT_TRUE(panel()->ktAuto());
    EXPECT_EQ(sent("SlotbacaySpin"), 1u);
    client.pump(3'000); // the spin ends with 1.000 left, which still pays for 100 a line
    EXPECT_EQ(sent("SlotbacaySpin"), 2u);
    setMoney(50);
    client.pump(4'000);
    EXPECT_EQ(sent("SlotbacaySpin"), 2u);
    EXPECT_FALSE(panel()->ktAuto());
    EXPECT_FALSE(panel()->autoCheck().selected());
    EXPECT_NE(ControllDialog::getInstall().shown("nap_tien"), nullptr);
    EXPECT_TRUE(panel()->spinButton().enabled());
}

// The boundary case: a balance equal to the cost is enough, and only less than that opens the
// shop.
TEST_F(BaCaySlot, VizEqualToTheStakeSpins) {
    setMoney(100);
    press(panel()->spinButton());
    EXPECT_EQ(sent("SlotbacaySpin"), 1u);
    EXPECT_EQ(ControllDialog::getInstall().shown("nap_tien"), nullptr);
}

TEST_F(BaCaySlot, ARefusedSpinReturnsToIdleWithAutoOff) {
    client.server.refuseNext("SlotbacaySpin", "Not enough money");
    toggleAuto();
    client.pump(200);
    EXPECT_FALSE(panel()->ktPlay());
    EXPECT_FALSE(panel()->ktAuto());
    EXPECT_FALSE(panel()->autoCheck().selected());
    EXPECT_TRUE(panel()->spinButton().enabled());
    // This is longer than a whole spin, so an auto mode still running would have sent a second
    // request by now.
    client.pump(3'000);
    EXPECT_EQ(sent("SlotbacaySpin"), 1u);
}

// The stake, its label and the jackpot code have to go back together, or the panel would show a
// stake the server does not hold.
TEST_F(BaCaySlot, ARefusedStakeGoesBackToTheAcceptedOne) {
    client.server.refuseNext("SlotbacayChooseMoneyPerLine", "Mức cược không hợp lệ");
    press(panel()->stepper().plus());
    client.pump(100);
    EXPECT_EQ(panel()->currentBet(), 100);
    EXPECT_EQ(panel()->stepper().label().text(), "100");
    EXPECT_EQ(panel()->jackpotCode(), "SLOTBACAY_JACKPOT_CODE_100");
}

TEST_F(BaCaySlot, AWindowClosedDuringAutoModeAsksNothingMore) {
    toggleAuto();
    EXPECT_EQ(sent("SlotbacaySpin"), 1u);
    press(panel()->closeButton());
    EXPECT_EQ(ControllMiniGame::getInstall().window("slotbacay"), nullptr);
    // Long enough for more than one further spin, had auto mode outlived its window.
    client.pump(8'000);
    EXPECT_EQ(sent("SlotbacaySpin"), 1u);
}

TEST_F(BaCaySlot, PokerSpinsBesideItOnItsOwnCards) {
    ControllMiniGame::getInstall()._showPoker();
    client.pump(300);
    auto* w = dynamic_cast<ScreenMiniGameSlotPokerTamba*>(ControllMiniGame::getInstall().window("slotpoker"));
    ASSERT_TRUE(w && w->panel());
    // Deals are fixed per game code, so the two windows can spin at the same time without taking
    // each other's cards.
    client.server.fixNextDeal("slotpoker", {{"cards", {"Th", "Jh", "Qh", "Kh", "Ah"}}});
    fix({"7s", "7h", "7c"});
    press(w->panel()->spinButton());
    press(panel()->spinButton());
    client.pump(2'800);
    const auto& reels = w->panel()->reels();
    std::vector<std::string> cards;
    for (const auto& wheel : reels.wheels()) cards.push_back(reels.deck()[std::size_t(wheel->get(1))]);
    EXPECT_EQ(cards, (std::vector<std::string>{"h 10", "h j", "h q", "h k", "h a"}));
    EXPECT_EQ(middle(0), "s 7");
    EXPECT_EQ(w->panel()->currentBet(), 100);
    EXPECT_EQ(last("SlotpokerChooseMoneyPerLine")["game_code"].str(), "slotpoker");
}
