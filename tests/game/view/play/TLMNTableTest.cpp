#include "game/ClientFixture.h"

#include "game/Config/ConfigNameScreen.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/server/getDataServer/GetCurrentRoom.h"
#include "game/controller/server/sendDataServer/LobbyRequests.h"
#include "game/view/ControllLoading.h"
#include "game/view/ControllScreen.h"
#include "game/view/GameAssets.h"
#include "game/view/ScreenSize.h"
#include "game/view/play/tlmn/ScreenPlayTLMN.h"

#include "game/controller/logic/PlayingLogic.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>

using namespace game;
using enum TLMNButton;

/// The client at a Tiến Lên table of the stand-in, entered as the lobby enters one.
struct TienLenClient : ::testing::Test {
    test::ClientFixture client;

    void SetUp() override {
        client.startLayers();
        client.login();
        client.joinStakeTable(GameData{.currency_type = "money", .game_code = "tienlen"}, 1'000);
        // A fatal failure in SetUp keeps the test body from running, so the tests may dereference
        // table() without a check of their own.
        ASSERT_NE(table(), nullptr);
    }
    // Null whenever the current screen is not this game's, which the tests also use as the sign
    // that the player has left or that the screen is still loading. It is static so that the last
    // test, which has no fixture object, can call it too. The pointer is good only as long as its
    // screen is.
    static TLMNCore* table() {
        auto* screen = dynamic_cast<ScreenPlayTLMN*>(ControllScreen::getInstall().currentScreen());
        return screen ? screen->tlmn() : nullptr;
    }
    std::int64_t me() const { return MainData::getInstall().player().player_id; }
    // Hands the server the own seat by its number there, not by the position on the screen. It has
    // to be called before the deal, as it fixes the next hand and not the running one.
    void fixMyHand(const std::vector<std::string>& mine) {
        client.server.fixNextHand("tienlen", MainData::getInstall().player().localServer, mine);
    }
    /// Moves on to the end of the deal of the first hand.
    void dealt() {
        // 11.6 s in one go. The sorting test splits the same span: after 8.1 s the deal is still
        // running, and 3.5 s later all 13 cards are in the hand.
        client.pump(6'100 + 5'500);
        ASSERT_EQ(table()->hand().size(), 13u);
    }
    // Keeps the order of the hand, so that comparing two lists checks the places of the cards as
    // well as the cards.
    std::vector<std::string> ids() const {
        std::vector<std::string> out;
        for (const auto& c : table()->hand()) out.push_back(c->getId());
        return out;
    }
    // Counts over everything the server has received so far, so a test takes the count before an
    // action and compares against it.
    std::size_t sent(const std::string& method) const {
        return std::size_t(
            std::count_if(client.server.received().begin(), client.server.received().end(),
                          [&](const eng::Json& m) { return eng::JsonView(m)["method"].str() == method; }));
    }
    // Triggers the button directly, without a touch. The 100 ms that follow give the request and
    // its answer time to pass, which the play test relies on when it looks for the refusal right
    // after a press.
    void press(TLMNButton b) {
        eng::Button& button = table()->button(b);
        button.dispatch(eng::events::TRIGGERED);
        client.pump(100);
    }
    // The last argument is how far the finger travels before it lets go; an empty one is a plain
    // tap.
    void touch(CardGame& card, eng::Point move) { client.touch(card, {20, 60}, move); }
};

namespace {
// Out of order on purpose, with two 3s and two 2s, so that a sort has to break ties between suits
// as well as order the ranks.
const std::vector<std::string> kHand = {"h 2", "s 3", "d k", "h 3", "s a", "c 10", "c 4",
                                        "d 5", "h 6", "s 8", "c 9", "d j", "s 2"};

} // namespace

TEST_F(TienLenClient, TheTableSeatsEveryoneAroundTheOwnSeat) {
    TLMNCore& t = *table();
    EXPECT_EQ(t.players().size(), 4u);
    EXPECT_EQ(t.players().at(me()).local, 0);
    std::vector<int> positions;
    // Sorted before the comparison because the map yields the players by its own order. The list
    // then shows a position taken twice as well as one left out.
    for (const auto& [id, r] : t.players()) positions.push_back(r.local);
    std::sort(positions.begin(), positions.end());
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(t.stakeText(), "Tiến Lên - 1.000");
    for (int p = 0; p < 4; ++p) EXPECT_TRUE(t.seatAt(p)->visible());
    EXPECT_TRUE(t.buttons().empty());
}

TEST_F(TienLenClient, TheDealSortingAndTapsShapeTheHand) {
    fixMyHand(kHand);
    // 2 s into the deal: the hand has begun, but cards are still to come.
    client.pump(6'100 + 2'000);
    EXPECT_TRUE(table()->playing());
    EXPECT_TRUE(table()->dealing());
    // This press must leave no trace: the check for the dealt order below would fail if it were
    // carried out late, once the deal is over.
    press(Sort);
    EXPECT_EQ(table()->sortType(), 0) << "sorting waits for the deal";
    client.pump(3'500);
    ASSERT_EQ(table()->hand().size(), 13u);
    EXPECT_EQ(ids(), kHand) << "dealt in the order given";

    press(Sort);
    // By rank first, with the 2 above the ace, and by suit between equals: s 3 comes before h 3
    // and s 2 before h 2.
    EXPECT_EQ(ids(), (std::vector<std::string>{"s 3", "h 3", "c 4", "d 5", "h 6", "s 8", "c 9", "c 10", "d j", "d k",
                                               "s a", "s 2", "h 2"}));
    press(Sort);
    // The second press groups by suit in the order s, c, d, h and sorts by rank inside a suit, so
    // the three 2s and aces of the s and h groups end up at the end of their own group.
    EXPECT_EQ(ids(), (std::vector<std::string>{"s 3", "s 8", "s a", "s 2", "c 4", "c 9", "c 10", "d 5", "d j", "d k",
                                               "h 3", "h 6", "h 2"}));

    // Held as the card itself and not as a place in the hand, since the sort further down moves it
    // elsewhere.
    CardGame& card = *table()->hand()[2];
    touch(card, {6, 0});
    EXPECT_FALSE(card.ktAtt) << "a touch that moved 6 is no tap";
    // 5 across and 5 down is about 7.07 in a straight line, more than the 6 refused above, and
    // still a tap. The limit therefore can't be on the straight distance.
    touch(card, {5, 5});
    EXPECT_TRUE(card.ktAtt);
    // A raised card stands at 390 and a lowered one at 420; y grows downwards, so raising takes 30
    // off.
    EXPECT_FLOAT_EQ(card.y(), 390);
    press(Sort);
    EXPECT_TRUE(card.ktAtt) << "sorting keeps a raised card raised";
    EXPECT_FLOAT_EQ(card.y(), 390);
    press(Deselect);
    EXPECT_FALSE(card.ktAtt);
    EXPECT_FLOAT_EQ(card.y(), 420);
}

TEST_F(TienLenClient, PlaysGoToTheServerAsRaisedAndARefusalKeepsThem) {
    // Holds the s 3, whose owner opens the first hand, so the own seat has the turn. The cards are
    // listed by rank, which lets the test pick them by index without sorting.
    fixMyHand({"s 3", "d 4", "c 5", "h 5", "s 6", "d 10", "c j", "h q", "s k", "c a", "h a", "s 2", "h 2"});
    dealt();
    TLMNCore& t = *table();
    EXPECT_EQ(t.buttons(), (std::vector<TLMNButton>{Play, Deselect, Sort})) << "the leader may not pass";
    EXPECT_EQ(t.turnHolder(), me());
    const std::size_t before = sent("tienlen_play_cards");
    press(Play);
    EXPECT_EQ(sent("tienlen_play_cards"), before) << "nothing raised, nothing sent";

    // A 3 and a 4 are neither a pair nor a run, so the server refuses them. The client sends them
    // all the same: it leaves the judgement to the server.
    touch(*t.hand()[0], {});
    touch(*t.hand()[1], {});
    press(Play);
    EXPECT_EQ(sent("tienlen_play_cards"), before + 1);
    EXPECT_TRUE(client.logged("err:invalid_move"));
    // The refusal must not lower the cards or take them out, or the player would have to pick them
    // again.
    EXPECT_TRUE(t.hand()[0]->ktAtt && t.hand()[1]->ktAtt);
    EXPECT_EQ(t.hand().size(), 13u);

    // A second tap lowers the d 4, which leaves the s 3 alone, a lead the server accepts.
    touch(*t.hand()[1], {});
    press(Play);
    EXPECT_EQ(t.hand().size(), 12u) << "the session object takes the play out";
    // The rest closes up from the left: the d 4, second until now, takes the first place at 210.
    EXPECT_EQ(t.hand()[0]->getId(), "d 4");
    EXPECT_FLOAT_EQ(t.hand()[0]->x(), 210);
    // Play goes with the turn, while Deselect and Sort stay so that the hand can be arranged in
    // the meantime.
    EXPECT_EQ(t.buttons(), (std::vector<TLMNButton>{Deselect, Sort}));
    EXPECT_NE(t.turnHolder(), me());
    client.pump(300);
    EXPECT_EQ(t.feltArea().numChildren(), 1) << "the felt shows the trick 0.2 s later";
}

TEST_F(TienLenClient, AHandEndsWithResultsAndTheTableClearsFiveSecondsLater) {
    dealt();
    bool finished = false;
    // The bound ends the test after at least 1,000 s of table time if the hand never finishes; the
    // assertion after the loop tells that case from a finished hand. Since no hand is fixed, the
    // own seat may or may not lead, and the loop copes with both.
    for (int i = 0; i < 2'000 && !finished; ++i) {
        // The own seat passes, or leads its lowest card.
        const std::vector<TLMNButton> shown = table()->buttons(); // a copy each call: search one of them
        // Looked for before Play, because a seat that can pass may be offered Play as well, and
        // passing needs no choice of cards.
        if (std::find(shown.begin(), shown.end(), Pass) != shown.end()) {
            press(Pass);
        } else if (!shown.empty() && shown.front() == Play) {
            // One card on its own is a valid lead whatever it is, so this branch can't get stuck
            // on a refusal.
            touch(*table()->hand()[0], {});
            press(Play);
        }
        client.pump(500);
        finished = !table()->playing();
    }
    ASSERT_TRUE(finished);
    EXPECT_TRUE(table()->buttons().empty());
    EXPECT_EQ(table()->turnHolder(), 0) << "nobody's turn once the hand is over";
    const auto& own = table()->players().at(me());
    // The same balance is held in three places: the table's record, the server's account and the
    // player data shared by the screens. The results must bring all three together.
    EXPECT_EQ(own.money, client.server.accounts().byId(me())->money);
    EXPECT_EQ(MainData::getInstall().player().money, own.money);
    client.pump(5'100);
    EXPECT_TRUE(table()->hand().empty());
    EXPECT_EQ(table()->handLayer().numChildren(), 0);
}

TEST_F(TienLenClient, AResetOrAClosedTableStopsTheDealWhereItIs) {
    client.pump(6'100 + 1'000);
    ASSERT_TRUE(table()->dealing());
    // The message that announces a new hand also resets the table, here in the middle of a deal.
    client.push({{"method", "tienlen_test_money_about_to_start_game"}, {"data", {{"seconds", 5}}}});
    EXPECT_TRUE(table()->hand().empty());
    // Longer than what is left of the deal, so a flight that outlived the reset would have landed
    // by now and shown up in the hand.
    client.pump(6'000);
    EXPECT_TRUE(table()->hand().empty()) << "a card that lands after a reset does nothing";
    EXPECT_EQ(table()->handLayer().numChildren(), 0);

    client.pump(2'000); // the next hand of the stand-in is being dealt
    // A weak reference doesn't keep the table alive, so it turns empty once the last real owner
    // lets go.
    eng::WeakRef<TLMNCore> gone(table());
    // Opens the playing screen over itself: the old table is closed although the name of the
    // screen stays the same.
    ControllScreen::getInstall().changeScreen(ConfigNameScreen::PLAYING, eng::Json::object());
    // Gives a timer or flight of the old deal time to fire. One that still held the table would
    // keep the reference from turning empty.
    client.pump(10'000);
    EXPECT_FALSE(gone) << "nothing of the old table outlives it";
}

TEST_F(TienLenClient, AFinishDuringTheDealWaitsForIt) {
    client.pump(6'100 + 1'000);
    ASSERT_TRUE(table()->dealing());
    // Arrives about 1 s into a deal of at most 5.5 s.
    client.push({{"method", "tienlen_money_finish_game_session"},
                 {"data", {{"matchId", "<i>1</i>"}, {"results", {{{"id", me()}, {"money", 5}, {"change", -1}}}}}}});
    EXPECT_EQ(table()->matchText(), "<i>1</i>") << "shown as text";
    // The deal itself has only about 4.5 s to go, yet the hand is still on after 5.2 s. The delay
    // is a full deal counted from the message, not the rest of the running one.
    client.pump(5'200);
    EXPECT_TRUE(table()->playing()) << "put off by the length of the deal";
    client.pump(300);
    EXPECT_FALSE(table()->playing());
}

TEST_F(TienLenClient, LeavesAreMarkedAndAPlayersMarkLeavesWithThePlayer) {
    client.pump(6'100); // in a hand, so that the leave waits for its end
    TLMNCore& t = *table();
    t.closeButton().dispatch(eng::events::TRIGGERED);
    client.pump(100);
    EXPECT_TRUE(t.leaveRegistered());
    // Set before the press, since it applies to the next request of that name. The same button
    // registers the leave on its first press and asks to cancel it on the second.
    client.server.refuseNext("unregister_leave", "err:wrong_phase");
    t.closeButton().dispatch(eng::events::TRIGGERED);
    client.pump(100);
    EXPECT_TRUE(t.leaveRegistered()) << "a refused cancel changes nothing";

    std::int64_t other = 0;
    for (const auto& [id, r] : t.players())
        if (id != me()) other = id;
    SeatView* seat = t.players().at(other).mv.get() ? dynamic_cast<SeatView*>(t.players().at(other).mv.get()) : nullptr;
    ASSERT_NE(seat, nullptr);
    auto* view = dynamic_cast<PlayerView*>(seat);
    // Put on by hand, so that the leave pushed next has a mark to clear. The view belongs to the
    // seat and outlives the player, which is why a mark left on would pass to whoever sits down
    // next.
    view->showLeave();
    client.push({{"method", "player_leave_room"}, {"data", {{"player", {{"id", other}}}}}});
    EXPECT_FALSE(view->visible());
    EXPECT_FALSE(view->plContent->leaveShown()) << "the next player at the seat starts unmarked";
    EXPECT_FALSE(t.players().contains(other));

    // The own leave changes the screen, so t must not be used after this push.
    client.push({{"method", "player_leave_room"}, {"data", {{"player", {{"id", me()}}}}}});
    EXPECT_EQ(table(), nullptr) << "the own leave takes the player to the lobby";
    EXPECT_EQ(MainData::getInstall().nameScreen, ConfigNameScreen::LOBBY);
}

TEST_F(TienLenClient, TheShellFollowsAResize) {
    auto& data = MainData::getInstall();
    auto& screen = ScreenSize::getInstall();
    screen = {1280, 640};
    // The sizes are set before the event, as the layout works from them when it runs. Here the
    // width would allow a scale of about 1.127 and the height only 1; the table takes the smaller,
    // which leaves 144 free across, 72 on either side.
    data.scaleMax = 1280 / 1136.;
    data.scaleMin = 1;
    EventGame::getInstall().PushEvent(EventGame::RESIZE);
    TLMNCore& t = *table();
    EXPECT_FLOAT_EQ(t.scaleX(), 1);
    EXPECT_FLOAT_EQ(t.x(), (1280 - 1136) / 2.f) << "the table is centred across";
    EXPECT_FLOAT_EQ(t.y(), 0);
}

TEST_F(TienLenClient, SessionObjectsDrawTheTrickTheTurnTheHandsAndThePayments) {
    TLMNCore& t = *table();
    // Player ids by position on the screen, with the own id at 0. The messages below name players
    // by id and the checks look at seats, so this ties the two together.
    std::array<std::int64_t, 4> at{};
    for (const auto& [id, r] : t.players()) at[std::size_t(r.local)] = id;
    auto seat = [&](int position) { return dynamic_cast<TLMNPlayerView*>(t.seatAt(position)); };
    auto change = [&](const eng::Json& data) {
        client.push({{"method", "tienlen_money_change_game_session"}, {"data", data}});
    };
    client.pump(1'000); // past the stand-in's countdown, which resets the table
    // A hand that the own seat was not dealt into, so that the objects alone shape the table.
    client.push({{"method", "tienlen_money_start_game_session"}, {"data", eng::Json::object()}});
    client.pump(300);
    ASSERT_TRUE(t.playing() && !t.dealing());

    // The own id is missing from the round, so the card sent along must not be shown as a hand.
    change({{"player_ids_in_round", {at[1], at[2], at[3]}},
            {"cards", {"s 3"}},
            {"current_player_id_turn", at[2]},
            {"turn_counter", 0}});
    EXPECT_TRUE(t.hand().empty()) << "a hand without the own player";
    EXPECT_TRUE(t.buttons().empty());
    // The two side seats fill from opposite ends: one card back lies in slot 12 at seat 3 and
    // another in slot 0 at seat 1.
    EXPECT_TRUE(seat(3)->slot(12).visible() && seat(1)->slot(0).visible()) << "but with the others' backs";

    const eng::Json round = {at[0], at[1], at[2], at[3]};
    change({{"player_ids_in_round", round},
            {"cards", {"s 3", "c 5", "d 7", "h 9", "s j"}},
            {"total_card_left", {{std::to_string(at[1]), 5}, {std::to_string(at[2]), 13}, {"x", 2}}},
            {"current_player_id_turn", at[1]},
            {"turn_counter", 1},
            {"turn_time", 20}});
    ASSERT_EQ(t.hand().size(), 5u) << "the hand is rebuilt from the object";
    // Cards lie 50 apart from 210 on, so the fifth is at 410.
    EXPECT_FLOAT_EQ(t.hand()[4]->x(), 210 + 4 * 50);
    EXPECT_EQ(seat(1)->badge().text(), "5");
    EXPECT_TRUE(seat(3)->slot(12).visible()) << "a back for every other player in the hand";
    EXPECT_TRUE(seat(1)->slot(0).visible());
    EXPECT_EQ(t.buttons(), (std::vector<TLMNButton>{Deselect, Sort}));
    EXPECT_EQ(t.turnHolder(), at[1]);
    // The ring shows the time used up: 30 less the 20 left is 10, a third of the circle.
    EXPECT_NEAR(seat(1)->ring().ratio(), 10 / 30.f, .01f) << "20 of the 30 s are left";

    // Five plays of one card each, two more than the felt shows. The last one is also the play
    // named on the table, as the two describe the same move.
    const eng::Json trick = {{"s 4"}, {"c 6"}, {"d 8"}, {"h 10"}, {"s q"}};
    const eng::Json play = {{"player_ids_in_round", round},        {"cards_on_table", {"s q"}},
                            {"owner_id_of_cards_on_table", at[3]}, {"all_moves_of_current_turn", trick},
                            {"current_player_id_turn", at[2]},     {"turn_counter", 5}};
    const int handLayer = t.handLayer().numChildren();
    change(play);
    EXPECT_EQ(t.handLayer().numChildren(), handLayer + 1) << "the play flies to the felt";
    EXPECT_FALSE(seat(1)->ring().visible());
    EXPECT_TRUE(seat(2)->ring().visible());
    // The very same object again. The server may repeat itself, and a second flight of one play
    // would show it twice.
    change(play);
    EXPECT_EQ(t.handLayer().numChildren(), handLayer + 1) << "a play named twice flies once";
    EXPECT_FALSE(seat(2)->ring().visible()) << "a turn named twice stops its ring";
    EXPECT_EQ(t.turnHolder(), 0);
    client.pump(300);
    ASSERT_EQ(t.feltArea().numChildren(), 3) << "the last three plays of the trick";
    // Rows are the plays in the order they were made; the first child of a row is its first card.
    auto firstCard = [&](int row) {
        return dynamic_cast<CardGame&>(*t.feltArea().children()[std::size_t(row)]->children()[0]).getId();
    };
    // Of the five plays the first two are dropped, so d 8, h 10 and s q are left, oldest first.
    EXPECT_EQ(firstCard(0), "d 8");
    EXPECT_EQ(firstCard(2), "s q");
    EXPECT_GT(t.feltArea().children()[2]->y(), t.feltArea().children()[0]->y()) << "the latest lies lowest";

    // Raises the c 5, a card that is not played, to show that a play lowers whatever else was
    // raised.
    t.hand()[1]->ktAtt = true;
    change({{"player_ids_in_round", round},
            {"cards_on_table", {"s 3"}},
            {"owner_id_of_cards_on_table", me()},
            {"all_moves_of_current_turn", {{"s 3"}}},
            {"result_in_turn", {"chop", at[1], "1500", at[2]}}});
    ASSERT_EQ(t.hand().size(), 4u) << "the own play leaves the hand";
    EXPECT_EQ(t.hand()[0]->getId(), "c 5");
    EXPECT_FLOAT_EQ(t.hand()[0]->x(), 210);
    EXPECT_FALSE(t.hand()[0]->ktAtt) << "and the rest close up lowered";
    EXPECT_FLOAT_EQ(t.hand()[0]->y(), 420);
    EXPECT_EQ(seat(1)->plContent->badge().text(), "-1.500");
    EXPECT_EQ(seat(2)->plContent->badge().text(), "+1.500");
    EXPECT_EQ(seat(1)->plName->money(), PlayingLogic::format(t.players().at(at[1]).money));
    // Twenty digits, where the largest 64-bit value, 9223372036854775807, has nineteen. The amount
    // has to be held at the limit instead of wrapping round to a negative balance.
    change({{"player_ids_in_round", round}, {"result_in_turn", {"chop", at[1], "99999999999999999999", at[2]}}});
    EXPECT_EQ(t.players().at(at[2]).money, std::numeric_limits<std::int64_t>::max()) << "a huge amount saturates";
    // The other end of the range, with payer and receiver exchanged. No balance is checked after
    // it, only that the table goes on drawing.
    change({{"player_ids_in_round", round}, {"result_in_turn", {"chop", at[2], "-99999999999999999999", at[1]}}});
    client.pump(300);
    EXPECT_EQ(t.feltArea().numChildren(), 1);
    // Sent after the wait, once a play lies on the felt, so that there is something to clear.
    change({{"player_ids_in_round", round}});
    EXPECT_EQ(t.feltArea().numChildren(), 0) << "a trick without plays clears the felt at once";

    // The results of a hand won outright, at a table of the custom currency.
    MainData::getInstall().currentRoomData->currency_type = "CustomMoney";
    client.push(
        {{"method", "tienlen_test_money_finish_game_session"},
         {"data",
          {{"results",
            {{{"id", at[2]}, {"money", 8'000'000'000}, {"change", 40}, {"rank", 0}, {"instant_win_type", "same_color"}},
             {{"id", me()}, {"money", 7}, {"change", -40}, {"rank", 1}, {"card_types_left", {"s_2"}}}}},
           {"players_cards",
            {{std::to_string(at[2]), eng::Json::array()}, {std::to_string(at[3]), {"s 3", "h k"}}}}}}});
    EXPECT_FALSE(t.playing());
    EXPECT_EQ(t.players().at(at[2]).CustomMoney, 8'000'000'000);
    EXPECT_EQ(MainData::getInstall().player().CustomMoney, 7);
    EXPECT_EQ(seat(2)->plName->money(), "8.000.000.000");
    // Two cards at this seat take slots 12 and 11, the first one outermost.
    EXPECT_EQ(seat(3)->slot(12).getId(), "s 3") << "a right-hand seat shows its hand from the right";
    EXPECT_EQ(seat(3)->slot(11).getId(), "h k");
    EXPECT_FALSE(seat(2)->slot(12).visible()) << "an empty hand shows nothing";
    EXPECT_TRUE(t.winTitle().visible());
    EXPECT_EQ(t.winTitle().text(), ControllLanguage::getInstall().getData("227"));
    for (int p = 0; p < 4; ++p) EXPECT_FALSE(t.loseTitle(p).visible()) << "no banners after an outright win";
    // The title goes by itself about 2 s after the results.
    client.pump(2'100);
    EXPECT_FALSE(t.winTitle().visible());
}

TEST(TienLenScreen, TheTablesAtlasesComeWithItsScreenAndWhatCameMeanwhileIsKept) {
    test::ClientFixture client;
    std::vector<std::string> asked, dropped;
    std::function<void()> finish;
    client.startLayers();
    client.login();
    // Stands in for the loading: it notes what is asked for and keeps the callback uncalled, so
    // the atlases stay on their way until the test calls finish. The second function notes what is
    // dropped.
    GameAssets::getInstall().setLoader(
        [&](const std::vector<std::string>& paths, const eng::Owner&, std::function<void()> done) {
            asked.insert(asked.end(), paths.begin(), paths.end());
            finish = std::move(done);
        },
        [&](std::string_view name) { dropped.emplace_back(name); });
    client.joinStakeTable(GameData{.currency_type = "money", .game_code = "tienlen"}, 1'000);
    // The hand starts while the atlases are still on their way.
    client.pump(6'000);
    EXPECT_EQ(TienLenClient::table(), nullptr);
    EXPECT_TRUE(ControllLoading::getInstall().isLoading());
    // Two atlases with a picture and a description each. Only the end of the path is compared, so
    // the folder in front doesn't matter.
    for (const char* atlas : {"PlayingTable", "PlayingTLMN"})
        for (const char* kind : {".png", ".xml"})
            EXPECT_NE(std::find_if(asked.begin(), asked.end(),
                                   [&](const std::string& p) { return p.ends_with(std::string(atlas) + kind); }),
                      asked.end())
                << atlas << kind;
    // Calling an empty std::function throws, so the test stops here if nothing was ever loaded.
    ASSERT_TRUE(finish);
    finish();
    EXPECT_FALSE(ControllLoading::getInstall().isLoading());
    // Found without moving time on: the screen opens within the callback, and the messages held
    // back reach the table at once.
    TLMNCore* t = TienLenClient::table();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->players().size(), 4u) << "the join reply reaches the table";
    client.pump(5'500);
    EXPECT_EQ(t->hand().size(), 13u) << "the hand that began meanwhile is dealt";

    ControllScreen::getInstall().changeScreen(ConfigNameScreen::SELECT_GAME);
    client.pump(100);
    // Sorted because the order of dropping is no rule here. The comparison still fails on an atlas
    // dropped twice or on any other one dropped.
    std::sort(dropped.begin(), dropped.end());
    EXPECT_EQ(dropped, (std::vector<std::string>{"PlayingTLMN", "PlayingTable"}));
}
