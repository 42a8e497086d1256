#include "game/ClientFixture.h"

#include "game/Config/ConfigNameScreen.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/server/getDataServer/GetCurrentRoom.h"
#include "game/controller/server/sendDataServer/LobbyRequests.h"
#include "game/view/ControllScreen.h"
#include "game/view/ScreenSize.h"
#include "game/view/play/maubinh/ScreenPlayMauBinh.h"

#include <algorithm>

using namespace game;

/// The client at a Mậu Binh table of the stand-in, entered as the lobby enters one.
struct MauBinhClient : ::testing::Test {
    test::ClientFixture client;

    void SetUp() override {
        client.startLayers();
        client.login();
        client.joinStakeTable(GameData{.currency_type = "money", .game_code = "maubinh"}, 1'000);
        ASSERT_NE(table(), nullptr);
    }
    // Fetched again on each call, because the core goes with its screen; null when the current
    // screen is no Mậu Binh table.
    static MauBinhCore* table() {
        auto* screen = dynamic_cast<ScreenPlayMauBinh*>(ControllScreen::getInstall().currentScreen());
        return screen ? screen->maubinh() : nullptr;
    }
    std::int64_t me() const { return MainData::getInstall().player().player_id; }
    void fixMyHand(const std::vector<std::string>& mine) {
        client.server.fixNextHand("maubinh", MainData::getInstall().player().localServer, mine);
    }
    std::size_t sent(const std::string& method) const { return client.requests(method).size(); }
    /// Moves on to the opening of the overlay of the first hand: the countdown, the start, the deal.
    void dealt() {
        // Steps of 100 ms find the start of the deal to within a tenth of a second and give up
        // after 20 s of pumped time.
        for (int i = 0; i < 200 && !table()->dealing(); ++i) client.pump(100);
        ASSERT_TRUE(table()->dealing());
        client.pump(5'500);
    }
    // The pump after the event lets the request go out and its reply be handled, so a caller can
    // check both at once.
    void press(eng::Button& b) {
        b.dispatch(eng::events::TRIGGERED);
        client.pump(100);
    }
    void untilEnded() {
        // Allows 90 s for a hand in which nobody needs to press anything. The end is noticed up to
        // 100 ms late, which the waits after it have to absorb.
        for (int i = 0; i < 900 && !table()->ended(); ++i) client.pump(100);
        ASSERT_TRUE(table()->ended());
    }
};

namespace {
// Listed by rows of 3, 5 and 5: a pair of fives, two pairs of aces and twos, and a flush in
// spades. The rows grow stronger downwards, so the hand is not foul as it stands.
const std::vector<std::string> kMauBinhHand = {"s 5", "h 5", "c 9", "s a", "h a", "d k", "c 2",
                                               "d 2", "s 3", "s 7", "s 8", "s j", "s q"};
// Twos, fours, sixes, eights, tens and queens in pairs, with an ace left over: a hand that wins
// outright, without being arranged.
const std::vector<std::string> kMauBinhSixPairs = {"s 2", "h 2",  "s 4",  "h 4", "s 6", "h 6", "s 8",
                                                   "h 8", "s 10", "h 10", "c q", "d q", "c a"};
} // namespace

TEST_F(MauBinhClient, TheOverlayOpensAfterTheDealAndHandsInAndArrangesAgain) {
    fixMyHand(kMauBinhHand);
    EXPECT_EQ(table()->stakeText(), "Mậu Binh - 1.000");
    dealt();
    MauBinhCore& t = *table();
    ASSERT_TRUE(t.sortCard().visible());
    EXPECT_EQ(t.sortCard().ids(), kMauBinhHand);
    EXPECT_EQ(t.sortCard().rowName(0), "Đôi");
    EXPECT_EQ(t.sortCard().rowName(2), "Thùng");
    EXPECT_EQ(sent("maubinh_upload_cards"), 1u) << "the opening uploads";
    // The swap puts the rows out of order and so makes the hand foul; pressing again restores it.
    // A foul arrangement is uploaded like any other.
    press(t.sortCard().swapButton());
    EXPECT_TRUE(t.sortCard().foulShown());
    EXPECT_EQ(sent("maubinh_upload_cards"), 2u);
    press(t.sortCard().swapButton());
    EXPECT_FALSE(t.sortCard().foulShown());

    press(t.sortCard().doneButton());
    EXPECT_EQ(sent("maubinh_finish_organize_cards"), 1u);
    EXPECT_FALSE(t.sortCard().visible());
    EXPECT_TRUE(t.rearrangeButton().visible());
    EXPECT_TRUE(t.fan(0).visible()) << "reply 50 shows the own fan";
    EXPECT_EQ(t.fan(0).cards()[0]->getId(), "s 5");

    client.pump(2'000);
    press(t.rearrangeButton());
    EXPECT_EQ(sent("maubinh_start_organize_cards_again"), 1u);
    ASSERT_TRUE(t.sortCard().visible()) << "reply 52 reopens the overlay";
    // Both countdowns must show the same time left, because the reopened overlay continues the
    // hand's time and does not start a new period.
    EXPECT_NEAR(t.sortCard().countDown->getCurrentTime(), t.tableCountDown().getCurrentTime(), .15);
    EXPECT_GT(t.sortCard().countDown->getCurrentTime(), 7);
}

TEST_F(MauBinhClient, TheOverlayVeilsTheWholeWindowAtEverySize) {
    dealt();
    ASSERT_TRUE(table()->sortCard().visible());
    struct Size {
        float width, height;
    };
    for (Size size : {Size{1024, 768}, Size{1920, 1080}, Size{768, 1024}}) {
        // The size and both scales are set before RESIZE is pushed, so whatever handles the event
        // finds them consistent. At 1024 x 768 the scales are 0.90 and 1.2: a layout of 1136 x 640
        // at the smaller one is about 577 high and leaves 191 uncovered, which the veil must still
        // reach.
        ScreenSize::getInstall() = {size.width, size.height};
        auto& data = MainData::getInstall();
        data.scaleMin = std::min(size.width / 1136, size.height / 640);
        data.scaleMax = std::max(size.width / 1136, size.height / 640);
        EventGame::getInstall().PushEvent(EventGame::RESIZE);
        // The bounds are taken in window coordinates, so they can be compared with the window size
        // directly whatever the scale of the table.
        const eng::Rect veil = table()->sortCard().veil().boundsIn(nullptr);
        EXPECT_LE(veil.x, 0) << size.width;
        EXPECT_LE(veil.y, 0) << size.width;
        EXPECT_GE(veil.right(), size.width) << size.width;
        EXPECT_GE(veil.bottom(), size.height) << size.width << ": the band under the table is dimmed too";
    }
}

TEST_F(MauBinhClient, ARefusalReopensTheOverlayWithoutUploadingAgainAndTheEndClosesIt) {
    fixMyHand(kMauBinhHand);
    dealt();
    MauBinhCore& t = *table();
    ASSERT_TRUE(t.sortCard().visible());
    // Set before the press, which sends the upload and handles the reply in one go. The opening
    // has already sent upload 1, so the refused one is number 2.
    client.server.refuseNext("maubinh_upload_cards", "err:invalid_cards_data");
    press(t.sortCard().swapButton());
    EXPECT_EQ(sent("maubinh_upload_cards"), 2u);
    EXPECT_EQ(t.sortCard().ids(), kMauBinhHand) << "the refusal brings back the cards held";
    client.pump(500);
    // Reopening after a refusal must not upload as a normal opening does, or a server that keeps
    // refusing would be asked again without end.
    EXPECT_EQ(sent("maubinh_upload_cards"), 2u) << "and sends them no more by itself";
    press(t.sortCard().swapButton());
    EXPECT_EQ(sent("maubinh_upload_cards"), 3u) << "the next change is sent";

    // This error ends the hand, whereas the earlier one only brought the overlay back. The upload
    // that meets it is the fourth and last.
    client.server.refuseNext("maubinh_upload_cards", "err:game_already_end");
    press(t.sortCard().swapButton());
    EXPECT_TRUE(t.ended());
    press(t.sortCard().swapButton());
    press(t.sortCard().doneButton());
    EXPECT_EQ(sent("maubinh_upload_cards"), 4u) << "closed for the hand";
    EXPECT_EQ(sent("maubinh_finish_organize_cards"), 0u);
}

TEST_F(MauBinhClient, TheRevealEndsWithTheRightBalancesAndTheTableClears) {
    dealt();
    untilEnded();
    MauBinhCore& t = *table();
    EXPECT_TRUE(t.rearrangeButton().visible() == false && !t.sortCard().visible());
    const auto& own = t.players().at(me());
    // The balance is stored before the reveal is played, so a reveal that is cut short cannot lose
    // it.
    EXPECT_EQ(own.money, client.server.accounts().byId(me())->money) << "kept as soon as the results come";
    EXPECT_EQ(MainData::getInstall().player().money, own.money);
    EXPECT_FALSE(t.reveal().steps.empty());
    client.pump(1'100);
    // The hand is not fixed here, so the reveal may go row by row or all at once; only the first
    // kind has a row to check after 1.1 s.
    if (!t.reveal().allAtOnce) {
        EXPECT_EQ(t.banner().shown(), 0) << "the bottom rows first";
    }
    // 1,100 + 11,000 ms is just over the 12 s limit for the reset.
    client.pump(11'000);
    EXPECT_FALSE(t.ended()) << "reset at the latest 12 s after the results";
    EXPECT_TRUE(t.ownCards().empty());
    for (int p = 0; p < 4; ++p) EXPECT_FALSE(t.fan(p).visible());
}

TEST_F(MauBinhClient, AWhiteWinSkipsTheOverlayAndTheNextHandHasItAgain) {
    fixMyHand(kMauBinhSixPairs);
    dealt();
    MauBinhCore& t = *table();
    EXPECT_EQ(t.whiteWinType(), "6_pair");
    EXPECT_FALSE(t.sortCard().visible());
    EXPECT_TRUE(t.fan(0).visible());
    EXPECT_EQ(t.fan(0).title().picture(), "PlayingMBTitleLucPheBon");
    // The counts are unsigned, so a sum of zero proves that neither request was sent.
    EXPECT_EQ(sent("maubinh_upload_cards") + sent("maubinh_finish_organize_cards"), 0u);
    untilEnded();
    // The reset is recognised by the own cards being gone; only then may the win type be empty.
    // The next loop waits for a hand that was not fixed, where the overlay is expected again.
    for (int i = 0; i < 300 && !t.ownCards().empty(); ++i) client.pump(100);
    EXPECT_EQ(t.whiteWinType(), "") << "the reset forgets it";
    for (int i = 0; i < 300 && !t.dealing(); ++i) client.pump(100);
    client.pump(5'500);
    EXPECT_TRUE(t.sortCard().visible());
}

TEST_F(MauBinhClient, AResetCancelsTheRevealAndLeavingStopsTheCountdowns) {
    dealt();
    untilEnded();
    MauBinhCore& t = *table();
    // The announcement of the next hand arrives while the reveal is under way and forces the reset
    // early. The 12 s pumped next are enough for any leftover step to show itself.
    client.push({{"method", "maubinh_test_money_about_to_start_game"}, {"data", {{"seconds", 5}}}});
    EXPECT_TRUE(t.tableCountDown().visible());
    client.pump(12'000);
    EXPECT_EQ(t.banner().shown(), -1) << "no step of the cancelled reveal runs";
    for (int p = 0; p < 4; ++p) EXPECT_FALSE(t.chiEffect(p).visible());

    // A weak reference does not keep the core alive, so it turns empty once the screen change
    // destroys it. From then on t must not be used.
    eng::WeakRef<MauBinhCore> gone(&t);
    ControllScreen::getInstall().changeScreen(ConfigNameScreen::SELECT_GAME);
    client.pump(100);
    EXPECT_FALSE(gone);
}

TEST_F(MauBinhClient, JoiningARunningHandOpensTheOverlayWithTheTimeLeft) {
    // The rows hold other cards than the "cards" list of the same reply, so the test can tell
    // which one the overlay took: position 3 is "s a" here and "h 4" there.
    const eng::Json rows = {{"top", {"s 5", "h 5", "c 9"}},
                            {"middle", {"s a", "h a", "d k", "c 2", "d 2"}},
                            {"bottom", {"s 3", "s 7", "s 8", "s j", "s q"}}};
    eng::Json reply = {
        {"success", true},
        {"callId", "72"},
        {"data",
         {{"game_code", "maubinh"},
          {"currency_type", "money"},
          {"requirement", 1'000},
          {"players", {{"0", {{"id", me()}, {"display_name", "me"}}}}},
          {"session",
           {{"matchId", 7},
            {"remainingDuration", 40},
            {"cards", kMauBinhSixPairs},
            {"cards_data", rows},
            {"players_data", {{{"id", me()}, {"finish_organizing_cards", false}, {"turn_time", 30}}}}}}}}};
    // The room is recorded before the screen opens, in the order the table expects when it is
    // entered.
    GetCurrentRoom::begin(eng::JsonView(reply)["data"]);
    ControllScreen::getInstall().changeScreen(ConfigNameScreen::PLAYING, reply);
    client.pump(16);
    MauBinhCore& t = *table();
    EXPECT_EQ(t.matchText(), "7");
    ASSERT_TRUE(t.sortCard().visible());
    EXPECT_EQ(t.sortCard().ids()[3], "s a") << "the arrangement, not the deal";
    // The two countdowns start from different fields: 55 - 30 = 25 s for the table and 55 - 40 =
    // 15 s for the overlay. The tolerance covers the 16 ms pumped since the opening.
    EXPECT_NEAR(t.tableCountDown().getCurrentTime(), 25, .05) << "55 - turn_time";
    EXPECT_NEAR(t.sortCard().countDown->getCurrentTime(), 15, .05) << "55 - remainingDuration when opened";
}

TEST_F(MauBinhClient, ADropOverTwoCardsGoesToTheOneUnderTheFingerOrElseTheLastTarget) {
    fixMyHand(kMauBinhHand);
    dealt();
    MauBinhSortCard& overlay = table()->sortCard();
    ASSERT_TRUE(overlay.visible());
    auto& stage = client.headless.stage();
    // Drags the first card of the bottom row by the given steps across, the finger on its middle.
    auto drag = [&](std::initializer_list<float> steps) {
        // Index 8 is the first card of the bottom row, after 3 + 5 cards above. It is looked up on
        // each drag, since a swap puts another card there.
        CardGame& card = *overlay.cards()[8];
        const eng::Point from = card.localToGlobal({57, 85});
        stage.pointerDown(0, from);
        // A frame is pumped after each move, so that a drop target found on the way is registered
        // before the next step.
        client.pump(16);
        for (float dx : steps) {
            stage.pointerMove(0, {from.x + dx, from.y});
            client.pump(16);
        }
        stage.pointerUp(0, {from.x + steps.end()[-1], from.y});
        // Gives the cards time to settle in their places; the next drag starts from wherever the
        // card then is.
        client.pump(300);
    };
    // Over the second card alone, then over the second and third with the finger between them.
    drag({100, 200});
    EXPECT_EQ(overlay.ids()[8], "s 7");
    EXPECT_EQ(overlay.ids()[9], "s 3") << "the target of the earlier move stays";
    EXPECT_EQ(overlay.cards()[8]->position(), (eng::Point{0, 2 * MauBinhSortCard::kRowGap})) << "back home";
    drag({200});
    EXPECT_EQ(overlay.ids()[8], "s 7") << "no earlier target: nothing swapped";
    // Now the finger is on the third card itself, so no earlier target is needed: s 7 and s 8
    // change places.
    drag({235});
    EXPECT_EQ(overlay.ids()[8], "s 8");
    EXPECT_EQ(overlay.ids()[10], "s 7") << "the finger on the third card takes it";
}

/// The client logged in but seated at no table of the stand-in, so that only the pushes of a test
/// reach the table that it enters.
struct MauBinhAlone : MauBinhClient {
    void SetUp() override {
        client.startLayers();
        client.login();
        // The base SetUp is replaced and not called, so the game is chosen here by hand and a test
        // must enter PLAYING itself before it uses table().
        MainData::getInstall().currentGameData = GameData{.currency_type = "money", .game_code = "maubinh"};
    }
};

TEST_F(MauBinhAlone, PushesOfAHandDealOnceAndTheResultsWaitForTheDeal) {
    // The reply has no session, so the table opens between hands and waits for the pushes below.
    eng::Json reply = {{"success", true},
                       {"callId", "72"},
                       {"data",
                        {{"game_code", "maubinh"},
                         {"currency_type", "money"},
                         {"requirement", 1'000},
                         {"players", {{"0", {{"id", me()}, {"display_name", "me"}}}}}}}};
    GetCurrentRoom::begin(eng::JsonView(reply)["data"]);
    ControllScreen::getInstall().changeScreen(ConfigNameScreen::PLAYING, reply);
    client.pump(16);
    MauBinhCore& t = *table();
    auto change = [&](const std::vector<std::string>& cards, bool forceEnd) {
        client.push({{"method", "maubinh_money_change_game_session"},
                     {"data", {{"cards", cards}, {"players_id", {me()}}, {"force_end_game", forceEnd}}}});
    };

    change(kMauBinhHand, true);
    EXPECT_EQ(t.ownCards(), kMauBinhHand) << "taken without a deal";
    EXPECT_FALSE(t.dealing());
    // Different cards are pushed on purpose: had the table accepted them while holding a hand,
    // ownCards() would change.
    change(kMauBinhSixPairs, false);
    client.pump(3'000);
    EXPECT_EQ(t.ownCards(), kMauBinhHand) << "the cards held are kept";
    EXPECT_FALSE(t.dealing());
    EXPECT_FALSE(t.sortCard().visible());

    // Announcing the next hand drops the cards held, and only an empty hand lets the following
    // change start a deal.
    client.push({{"method", "maubinh_money_about_to_start_game"}, {"data", {{"seconds", 3}}}});
    EXPECT_TRUE(t.ownCards().empty());
    change(kMauBinhHand, false);
    ASSERT_TRUE(t.dealing()) << "one player: the last card at 1.3 s, the results wait 2 s";
    client.pump(500);
    const eng::Json result = {{"id", me()},
                              {"organized_cards_data",
                               {{"top", {"s 5", "h 5", "c 9"}},
                                {"middle", {"s a", "h a", "d k", "c 2", "d 2"}},
                                {"bottom", {"s 3", "s 7", "s 8", "s j", "s q"}}}},
                              {"compare_data_2", {{"9", {{"c", 3}, {"la", -1}, {"a", 2}}}}},
                              {"ace_multiplier", 1},
                              {"money", 123'456'789'012}};
    // Pushed 0.5 s into the deal. The results are held for 2 s from this push: still absent after
    // 1.9 s, there after 2.1 s. The balance is far beyond 32 bits, so it also shows that no step
    // narrows it.
    client.push({{"method", "maubinh_money_finish_game_session"}, {"data", {{"results", {result}}}}});
    client.pump(1'900);
    EXPECT_FALSE(t.sortCard().visible()) << "the hand ended during the deal";
    EXPECT_TRUE(t.reveal().steps.empty());
    client.pump(200);
    EXPECT_FALSE(t.reveal().steps.empty());
    EXPECT_EQ(t.players().at(me()).money, 123'456'789'012);
    // 1,900 + 200 + 9,800 ms is 11.9 s after the results were pushed; the last 200 ms cross the 12
    // s mark. The limit therefore counts from the push, not from the later start of the reveal.
    client.pump(9'800);
    EXPECT_FALSE(t.ownCards().empty()) << "the reset comes 12 s after the push, before the reveal's own";
    client.pump(200);
    EXPECT_TRUE(t.ownCards().empty());
}
