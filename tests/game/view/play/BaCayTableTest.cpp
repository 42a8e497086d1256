#include "game/ClientFixture.h"

#include "game/controller/server/getDataServer/GetCurrentRoom.h"
#include "game/controller/server/sendDataServer/LobbyRequests.h"
#include "game/view/ControllScreen.h"
#include "game/view/play/bacay/ScreenPlayBaCay.h"

using namespace game;
using test::seatedPlayer;

namespace {

constexpr std::int64_t kBaCayStake = 1'000;

// Gives null when another screen is showing. The table is looked up again on each call, because it
// belongs to the screen and goes with it.
BaCayCore* baCayTable() {
    auto* screen = dynamic_cast<ScreenPlayBaCay*>(ControllScreen::getInstall().currentScreen());
    return screen ? screen->bacay() : nullptr;
}

std::int64_t selfId() { return MainData::getInstall().player().player_id; }

} // namespace

/// The client at a Ba Cây table that the test plays the server of.
struct BaCayPushed : ::testing::Test {
    test::ClientFixture client;
    static constexpr std::int64_t kA = 601, kB = 602, kBank = 603;

    void SetUp() override {
        client.startLayers();
        client.login();
        client.enterRoom(GameData{.currency_type = "money", .game_code = "bacay2"}, kBaCayStake, 9);
    }
    /// Opens the table with the own player at server seat 2, A at 3, B at 1 and the bank at 6.
    void open(const eng::Json& session = nullptr, std::int64_t owner = kBank) {
        eng::Json players = {{"2", seatedPlayer(selfId(), "Tôi")},
                             {"3", seatedPlayer(kA, "Ngọc <b>Lan</b>")},
                             {"1", seatedPlayer(kB, "Bác Tư")},
                             {"6", seatedPlayer(kBank, "Nhà cái")}};
        eng::Json data = {{"requirement", kBaCayStake}, {"players", players}, {"owner_id", owner}};
        if (!session.is_null()) data["session"] = session;
        client.openTable(data);
        ASSERT_NE(baCayTable(), nullptr);
    }
    // The extra fields are written after the defaults and replace those of the same name. That is
    // how a test leaves B out by passing its own player_ids.
    static eng::Json hand(std::string_view phase, eng::Json more = eng::Json::object()) {
        eng::Json s = {{"phase", phase}, {"matchId", "77"}, {"player_ids", {selfId(), kA, kB, kBank}}};
        for (auto& [k, v] : more.items()) s[k] = v;
        return s;
    }
    void change(eng::Json session) {
        client.push({{"method", "bacay2_money_change_game_session"}, {"data", std::move(session)}});
    }
    void aboutToStart() {
        client.push({{"method", "bacay2_money_about_to_start_game"}, {"data", eng::Json::object()}});
    }
    std::vector<eng::Json> sent(const std::string& method) const { return client.requests(method); }
    // Sends the button's event directly instead of going through the pointer, so it does not test
    // whether the button can be reached on the stage.
    static void tap(eng::Button& b) { b.dispatch(eng::events::TRIGGERED); }
    // Dereferences the seat without a check, so it may be called only for a player who is seated
    // at the time.
    BaCayPlayerView& seatOf(std::int64_t id) const { return *baCayTable()->seatOfPlayer(id); }
};

TEST_F(BaCayPushed, SeatsRunRoundTheOwnSeatAndTheBankFollowsItsOwner) {
    open();
    BaCayCore& t = *baCayTable();
    // The own seat becomes local seat 0 and the others are counted against the server's numbering,
    // round eight seats. From server seat 2, seat 3 gives 2 - 3 = -1, which wraps to 7, seat 1
    // gives 1, and seat 6 gives -4, which wraps to 4.
    EXPECT_EQ(t.players().at(kA).local, 7);
    EXPECT_EQ(t.players().at(kB).local, 1);
    EXPECT_EQ(t.players().at(kBank).local, 4);
    EXPECT_EQ(t.stakeText(), "Ba cây - 1.000");
    EXPECT_EQ(seatOf(kA).name().userName(), "Ngọc <b>Lan</b>") << "a name is text, not markup";
    EXPECT_TRUE(seatOf(kBank).content().chuong().visible());
    EXPECT_FALSE(MainData::getInstall().player().isOwner);
    EXPECT_LT(seatOf(kA).fan().x(), 0) << "seat 7 is on the right half: its cards lie to its left";
    EXPECT_GT(seatOf(kB).fan().x(), 0);

    client.push({{"method", "new_owner_in_room"}, {"data", {{"room", {{"owner_id", selfId()}}}}}});
    EXPECT_FALSE(seatOf(kBank).content().chuong().visible());
    EXPECT_TRUE(seatOf(selfId()).content().chuong().visible());
    EXPECT_TRUE(MainData::getInstall().player().isOwner);
    // An owner who is not seated still takes the own flag away.
    change(hand("PHASE_1_START", {{"owner_id", 999}}));
    EXPECT_FALSE(MainData::getInstall().player().isOwner);
    EXPECT_FALSE(seatOf(selfId()).content().chuong().visible());
    EXPECT_EQ(MainData::getInstall().currentRoomData->owner, 999);

    // The bank leaves; the next player on its seat does not inherit the mark.
    client.push({{"method", "new_owner_in_room"}, {"data", {{"room", {{"owner_id", kA}}}}}});
    // The pointer is kept across the leaving and joining: the newcomer at server seat 3 lands on
    // the same local seat 7 and gets the same view. A mark that was not cleared would show up
    // here.
    BaCayPlayerView* seatSeven = t.seat(7);
    ASSERT_TRUE(seatSeven->content().chuong().visible());
    client.push({{"method", "player_leave_room"}, {"data", {{"player", {{"id", kA}}}}}});
    client.push({{"method", "new_player_join_room"}, {"data", {{"player", seatedPlayer(604, "Khách")}, {"index", 3}}}});
    ASSERT_EQ(t.seatOfPlayer(604), seatSeven);
    EXPECT_TRUE(seatSeven->visible());
    EXPECT_FALSE(seatSeven->content().chuong().visible());
}

TEST_F(BaCayPushed, ThePhasesShowTheirControlsOnceAHandAndTheResetClearsThem) {
    open();
    BaCayCore& t = *baCayTable();
    change(hand("PHASE_1_START"));
    change(hand("PHASE_2_MANDATORY_BET"));
    ASSERT_TRUE(t.stakeSlider().visible());
    EXPECT_EQ(t.stakeSlider().label(), "1.000");
    // The fraction is dropped both in the label and in the request: 1500.7 is shown as 1.500 and
    // sent as 1500.
    t.stakeSlider().slider().setValue(1500.7);
    EXPECT_EQ(t.stakeSlider().label(), "1.500");
    tap(t.stakeSlider().stakeButton());
    client.pump();
    ASSERT_EQ(sent("bacay2_mandatory_bet").size(), 1u);
    EXPECT_TRUE(t.stakeSlider().visible()) << "a refused stake leaves the slider up";
    // Answers the stake request as accepted, by its callId. Tapping alone must not hide the
    // slider, since the server may refuse the stake.
    client.push({{"success", true}, {"callId", "63"}, {"data", eng::Json::object()}});
    EXPECT_EQ(eng::JsonView(sent("bacay2_mandatory_bet")[0])["data"]["moneyValue"].i64(), 1500);
    EXPECT_FALSE(t.stakeSlider().visible()) << "the accepted stake hides the slider";
    // The stakes are keyed by player id as a string. On the plate the amount is shortened, so 1500
    // reads 1K5.
    change(hand("PHASE_2_MANDATORY_BET", {{"betsVsOwner", {{std::to_string(selfId()), 1500}}}}));
    EXPECT_FALSE(t.stakeSlider().visible()) << "a second push of the phase does not show it again";
    EXPECT_EQ(seatOf(selfId()).betPlate().text(), "1K5");

    change(hand("PHASE_3_GROUP_BET", {{"betGroup", {selfId(), kA, kB}}}));
    EXPECT_TRUE(t.botMenu().visible());
    EXPECT_TRUE(seatOf(kA).content().bienX1().visible());
    EXPECT_FALSE(seatOf(kBank).content().bienX1().visible()) << "no side bet with the bank";
    EXPECT_FALSE(seatOf(selfId()).content().bienX2().visible());
    // Three players in the group at a stake of 1,000 each make the pot of 3,000.
    EXPECT_EQ(t.groupPot().text(), "3.000");
    EXPECT_TRUE(seatOf(kB).content().ga().visible());
    // The menu button makes one request to all at twice the table's stake, while the button on a
    // seat names the single opponent by id.
    tap(t.botMenu().button(BaCayBotMenu::BienX2));
    tap(seatOf(kA).content().bienX1());
    client.pump();
    ASSERT_EQ(sent("bacay2_join_all_pair_bet").size(), 1u);
    EXPECT_EQ(eng::JsonView(sent("bacay2_join_all_pair_bet")[0])["data"]["moneyValue"].i64(), 2 * kBaCayStake);
    ASSERT_EQ(sent("bacay2_join_pair_bet").size(), 1u);
    EXPECT_EQ(eng::JsonView(sent("bacay2_join_pair_bet")[0])["data"]["enemyId"].i64(), kA);

    change(hand("PHASE_4_DEAL_CARDS", {{"players_data",
                                        {{{"id", selfId()}, {"money", 5}, {"cards", {"s 3", "h k", "d 9"}}},
                                         {{"id", kA}, {"money", 7}, {"cards", {"0 0", "0 0", "0 0"}}}}}}));
    EXPECT_FALSE(t.botMenu().visible());
    EXPECT_FALSE(seatOf(kA).content().bienX1().visible());
    ASSERT_TRUE(t.squeeze().visible());
    // Of the own three cards only the top one, card 2, is still hidden: it reads "0 0" although
    // the push has already given it as "d 9".
    EXPECT_EQ(t.squeeze().card(0).getId(), "s 3");
    EXPECT_EQ(t.squeeze().card(2).getId(), "0 0");
    // The push gives A 7 in money, but the seat keeps its 100.000 until later.
    EXPECT_EQ(seatOf(kA).name().money(), "100.000") << "a playing own player's squeeze push updates no seat";

    // The four results cover a gain, a loss and no change. A gain is written with a plus sign, a
    // loss with a minus and zero with neither, and of the two marks checked only the gain's is
    // shown.
    change(hand("PHASE_5_RESULT", {{"results",
                                    {{{"Id", selfId()}, {"BacayScore", 2}, {"change", 15'000}},
                                     {{"Id", kA}, {"BacayScore", 9}, {"change", -20'000}},
                                     {{"Id", kB}, {"BacayScore", 0}, {"change", 0}},
                                     {{"Id", kBank}, {"BacayScore", 4}, {"change", 5'000}}}},
                                   {"ownerWinningType", "OWNER_LOST_ALL"}}));
    EXPECT_FALSE(t.squeeze().visible());
    // Risen, the change, as wide as any amount, ends above the bank and pot marks at the picture's corners.
    client.pump(int(BaCayPlayerContent::kRise * 1000) + 100);
    // The pair holds a pointer to the method that returns the mark, so one loop checks the bank's
    // mark on one seat and the pot's on another. Since y grows downwards, the amount is above the
    // mark when its bottom edge is no greater than the mark's y.
    for (auto [id, mark] : {std::pair{kBank, &BaCayPlayerContent::chuong}, std::pair{kB, &BaCayPlayerContent::ga}}) {
        BaCayPlayerContent& content = seatOf(id).content();
        ASSERT_TRUE((content.*mark)().visible());
        EXPECT_LE(content.moneyWin().boundsIn(&content).bottom(), (content.*mark)().y()) << "seat " << id;
    }
    EXPECT_EQ(seatOf(selfId()).content().moneyWin().text(), "+15.000");
    EXPECT_EQ(seatOf(kA).content().moneyWin().text(), "-20.000");
    EXPECT_EQ(seatOf(kB).content().moneyWin().text(), "0");
    EXPECT_TRUE(seatOf(selfId()).content().win().visible());
    EXPECT_FALSE(seatOf(kA).content().win().visible());
    EXPECT_FALSE(seatOf(selfId()).betPlate().visible()) << "the result hides the stake";
    EXPECT_TRUE(seatOf(selfId()).fan().scorePlate().visible());
    ASSERT_TRUE(t.titleWin().visible());
    EXPECT_EQ(t.titleWin().image().texture(), BaseScreen::getTexture("TitlePhatLuong"));
    client.pump(2'100);
    EXPECT_FALSE(t.titleWin().visible()) << "the title stays two seconds";

    change(hand("PHASE_6_CHANGE_OWNER", {{"canBeNewOwnerIds", {selfId()}}, {"owner_id", kA}}));
    // The push names A as owner_id, yet the room must keep the bank it had, because the change is
    // only being offered.
    EXPECT_EQ(MainData::getInstall().currentRoomData->owner, kBank) << "the offer's push updates nothing";
    ASSERT_TRUE(t.changeOwner().visible());
    // The start of the next hand clears the table while the offer is still open. It must close
    // without sending a choice the player never made.
    aboutToStart();
    EXPECT_FALSE(t.changeOwner().visible());
    EXPECT_TRUE(sent("bacay2_best_hand_become_owner").empty()) << "an offer the reset hid is not answered";
    EXPECT_FALSE(seatOf(selfId()).content().ga().visible());
    EXPECT_FALSE(seatOf(selfId()).fan().visible());
    EXPECT_TRUE(seatOf(kBank).content().chuong().visible()) << "the reset leaves the bank mark";
    EXPECT_FALSE(MainData::getInstall().player().is_play);
}

TEST_F(BaCayPushed, SideBetsFollowWhoInvitedWhomAndTheOffersAnswerOnce) {
    open();
    BaCayCore& t = *baCayTable();
    change(hand("PHASE_2_MANDATORY_BET"));
    change(hand("PHASE_3_GROUP_BET"));
    // Builds one side bet as the server lists it: who invites, who is invited, the amount, and
    // whether it has been accepted.
    auto pair = [](std::int64_t from, std::int64_t to, std::int64_t amount, bool agreed) {
        return eng::Json{{"NguoiMoi", from}, {"NguoiNhan", to}, {"SoTien", amount}, {"DaDongY", agreed}};
    };
    // The amount divided by the table's stake tells which button is meant: 2,000 at 1,000 is the
    // double one, 1,000 the single one. Who made the invitation decides whether it can be tapped,
    // and a bet counts here only if the own player is part of it.
    change(hand("PHASE_3_GROUP_BET", {{"betsPair",
                                       {pair(selfId(), kA, 2 * kBaCayStake, false),
                                        pair(kB, selfId(), kBaCayStake, false), pair(kA, kB, kBaCayStake, true)}}}));
    EXPECT_TRUE(seatOf(kA).content().bienX2().visible());
    EXPECT_FALSE(seatOf(kA).content().bienX2().enabled()) << "the own invitation waits";
    EXPECT_FALSE(seatOf(kA).content().bienX1().visible());
    EXPECT_TRUE(seatOf(kB).content().bienX1().enabled()) << "B's invitation can be answered with the same multiple";
    EXPECT_FALSE(seatOf(kB).content().bienX2().visible());
    EXPECT_FALSE(seatOf(kA).content().getBien().visible()) << "a bet between others shows nothing here";
    change(hand("PHASE_3_GROUP_BET", {{"betsPair", {pair(kB, selfId(), kBaCayStake, true)}}}));
    EXPECT_TRUE(seatOf(kB).content().getBien().visible());
    EXPECT_FALSE(seatOf(kB).content().bienX1().visible());
    // A table of stake 0 divides by nothing: the side bets are skipped.
    MainData::getInstall().currentRoomData->requirement = 0;
    // No expectation belongs to this push. It is enough that it returns, since working out the
    // multiple with a stake of 0 would be a division by zero.
    change(hand("PHASE_3_GROUP_BET", {{"betsPair", {pair(selfId(), kBank, 5, false)}}}));

    change(hand("PHASE_6_CHANGE_OWNER", {{"canBeNewOwnerIds", {selfId()}}}));
    ASSERT_TRUE(t.changeOwner().visible());
    t.changeOwner().confirm().dispatch(DialogConfirm::OK);
    // The second answer comes after the dialog has already sent its choice. It must be ignored, or
    // the server would get a yes followed by a no.
    t.changeOwner().confirm().dispatch(DialogConfirm::CANCLE);
    client.pump();
    ASSERT_EQ(sent("bacay2_best_hand_become_owner").size(), 1u);
    EXPECT_TRUE(eng::JsonView(sent("bacay2_best_hand_become_owner")[0])["data"]["choice"].boolean());
    EXPECT_FALSE(t.changeOwner().visible());
}

TEST_F(BaCayPushed, TheDealFliesThreeRoundsAndTheSqueezeTurnsOnATapOnly) {
    open();
    BaCayCore& t = *baCayTable();
    // B is seated but left out of player_ids, so cards are dealt to three of the four seats.
    change(hand("PHASE_1_START", {{"player_ids", {selfId(), kA, kBank}}}));
    // Three players, nine cards: the last starts at 0.9 s and lands at 1.1 s after the push.
    client.pump(300);
    EXPECT_TRUE(seatOf(selfId()).fan().card(0).visible());
    EXPECT_FALSE(seatOf(selfId()).fan().card(1).visible());
    client.pump(900);
    EXPECT_EQ(t.flying(), 0);
    for (std::int64_t id : {selfId(), kA, kBank})
        for (int c = 0; c < 3; ++c) EXPECT_TRUE(seatOf(id).fan().card(c).visible());
    EXPECT_FALSE(seatOf(kB).fan().visible()) << "a seat outside the hand gets no cards";

    // The hidden cards of another player are not enough to open the squeeze. The second push of
    // the same phase brings the own cards and must still open it.
    change(hand("PHASE_4_DEAL_CARDS", {{"player_ids", {selfId(), kA, kBank}},
                                       {"players_data", {{{"id", kA}, {"cards", {"0 0", "0 0", "0 0"}}}}}}));
    EXPECT_FALSE(t.squeeze().visible()) << "without the own cards there is nothing to squeeze";
    change(hand("PHASE_4_DEAL_CARDS",
                {{"player_ids", {selfId(), kA, kBank}},
                 {"players_data", {{{"id", selfId()}, {"money", 5}, {"cards", {"s 3", "h k", "d 9"}}}}}}));
    ASSERT_TRUE(t.squeeze().visible());
    CardGame& top = t.squeeze().card(2);
    const eng::Point centre{568, 320};
    // A drag of ten units and back moves the card and turns nothing.
    client.headless.press(centre);
    client.headless.move({centre.x + 10, centre.y});
    client.headless.move(centre);
    client.headless.release(centre);
    client.pump(16);
    EXPECT_EQ(top.getId(), "0 0");
    client.headless.tap(centre);
    client.pump(16);
    EXPECT_EQ(top.getId(), "d 9");
    // Turning all cards closes the squeeze and hands the faces to the fan on the own seat, which
    // is where they are read from now on.
    tap(t.squeeze().flipAll());
    client.pump();
    EXPECT_FALSE(t.squeeze().visible());
    EXPECT_EQ(seatOf(selfId()).fan().card(2).getId(), "d 9");
}

TEST_F(BaCayPushed, EnteringARunningHandRebuildsItsSeats) {
    // The running hand lists an id that has no seat at this table, which must be skipped without
    // disturbing the seats that do exist.
    open(hand("PHASE_2_MANDATORY_BET",
              {{"players_data", {{{"id", kA}, {"money", 42}, {"cards", {"0 0", "0 0", "0 0"}}}, {{"id", 12345}}}}}));
    BaCayCore& t = *baCayTable();
    EXPECT_TRUE(t.stakeSlider().visible()) << "the own flag comes from the hand that is running";
    EXPECT_TRUE(seatOf(kA).fan().card(2).visible());
    EXPECT_EQ(seatOf(kA).name().money(), "42");
    EXPECT_EQ(t.matchText(), "77");
}

/// The client at a Ba Cây table of the stand-in, entered as the lobby enters one.
struct BaCayClient : ::testing::Test {
    test::ClientFixture client;

    void SetUp() override {
        client.startLayers();
        client.login();
        client.joinStakeTable(GameData{.currency_type = "money", .game_code = "bacay2"}, kBaCayStake);
        ASSERT_NE(baCayTable(), nullptr);
    }
};

TEST_F(BaCayClient, AHandOfTheStandInRunsThroughItsSixPhases) {
    BaCayCore& t = *baCayTable();
    ASSERT_GE(t.players().size(), 2u);
    client.pump(1'000 + 5'000 + 3'000 + 500); // the countdown and the deal
    // Who holds the bank is not fixed by the test, so both outcomes are allowed for. The bank
    // places no stake against itself and gets no slider.
    const bool holdsBank = MainData::getInstall().player().isOwner;
    EXPECT_EQ(t.stakeSlider().visible(), !holdsBank);
    if (!holdsBank) BaCayPushed::tap(t.stakeSlider().stakeButton());
    client.pump(8'000);
    EXPECT_FALSE(t.stakeSlider().visible());
    client.pump(10'000 + 500);
    EXPECT_EQ(t.squeeze().visible(), true);
    BaCayPushed::tap(t.squeeze().flipAll());
    client.pump(8'000);
    EXPECT_TRUE(t.seatOfPlayer(selfId())->fan().scorePlate().visible());
    const auto* account = client.server.accounts().byId(selfId());
    // The client's balance has to end equal to the account kept by the server, so a payment that
    // was missed or counted twice would show here.
    EXPECT_EQ(MainData::getInstall().player().money, account->money);
}
