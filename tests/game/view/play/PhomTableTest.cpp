#include "game/ClientFixture.h"

#include "game/Config/ConfigNameScreen.h"
#include "game/controller/server/getDataServer/GetCurrentRoom.h"
#include "game/view/ControllScreen.h"
#include "game/view/play/phom/ScreenPlayPhom.h"

#include <algorithm>
#include <limits>

using namespace game;
using enum PhomButton;

/// The client at a Phỏm table opened from a join reply of its own, so that every session object
/// comes from the test: the own seat is server seat 0 and the players 101, 102 and 103 sit at seats
/// 1, 2 and 3, drawn at positions 3, 2 and 1. The stand-in seats nobody, so it refuses every move.
struct PhomClient : ::testing::Test {
    test::ClientFixture client;
    static constexpr std::int64_t kRight = 101, kTop = 102, kLeft = 103;

    void SetUp() override {
        client.startLayers();
        client.login();
        open("phom", {});
    }
    /// The table of `code`, in a room that the server says is of `roomCode` (by default the same).
    void open(const std::string& code, const eng::Json& session, const eng::Json& roomCode = nullptr) {
        auto& data = MainData::getInstall();
        // The client's own idea of the game and the room's game_code are set apart, so a test can
        // make the two disagree.
        data.currentGameData = GameData{.currency_type = "money", .game_code = code};
        eng::Json players = eng::Json::object();
        const std::vector<std::int64_t> ids = {me(), kRight, kTop, kLeft};
        for (std::size_t seat = 0; seat < ids.size(); ++seat)
            players[std::to_string(seat)] = {{"id", ids[seat]},
                                             {"username", "u" + std::to_string(ids[seat])},
                                             {"display_name", "P" + std::to_string(ids[seat])},
                                             {"avatar_url", "avatar1.png"},
                                             {"is_online", true},
                                             {"currency", {{"money", 100'000}, {"test_money", 0}, {"CustomMoney", 0}}}};
        eng::Json room = {{"id", 7},
                          {"game_code", roomCode.is_null() ? eng::Json(code) : roomCode},
                          {"currency_type", "money"},
                          {"requirement", 1'000},
                          {"players", players}};
        // Without a session the table waits for its first match. With one, the client has to
        // rebuild a match that is already under way.
        if (!session.is_null() && !session.empty()) room["session"] = session;
        // The room is taken over before the screen changes, and the same object is the reply's
        // data, so both describe one seating.
        GetCurrentRoom::begin(room);
        ControllScreen::getInstall().changeScreen(ConfigNameScreen::PLAYING,
                                                  {{"success", true}, {"callId", "72"}, {"data", room}});
        client.pump(50);
        ASSERT_NE(table(), nullptr);
    }
    // Looks the table up from the current screen at each call and gives null when that is not the
    // Phỏm screen. A reference taken from it belongs to that screen, so take a new one after
    // another open().
    static PhomCore* table() {
        auto* screen = dynamic_cast<ScreenPlayPhom*>(ControllScreen::getInstall().currentScreen());
        return screen ? screen->phom() : nullptr;
    }
    static std::int64_t me() { return MainData::getInstall().player().player_id; }
    static std::string key(std::int64_t id) { return std::to_string(id); }
    // Pushes the object over the live link and then runs the client for `after` ms, which includes
    // the delivery. Objects may be partial: many tests send only the fields that matter for the
    // step.
    void change(const eng::Json& session, eng::Millis after = 50) {
        client.server.pushRaw(client.socket.link(), {{"method", "phom_money_change_game_session"}, {"data", session}});
        client.pump(after);
    }
    std::vector<std::string> ids() const {
        std::vector<std::string> out;
        for (const auto& c : table()->hand()) out.push_back(c->getId());
        return out;
    }
    // Collects card ids in child order and passes over children that are no CardPhom. A face-down
    // card adds an empty string, which is how a seat's marker appears in the expected lists.
    static std::vector<std::string> idsIn(const eng::Node& node) {
        std::vector<std::string> out;
        for (const auto& child : node.children())
            if (auto* card = dynamic_cast<CardPhom*>(child.get())) out.push_back(card->getId());
        return out;
    }
    std::vector<eng::Json> sent(const std::string& method) const { return client.requests(method); }
    /// A press as a person makes it: a disabled button takes none.
    void press(PhomButton b) {
        if (table()->button(b).enabled()) table()->button(b).dispatch(eng::events::TRIGGERED);
        client.pump(50);
    }
    // Touches the card at a fixed point; `move` is how far the finger travels, which decides
    // whether the touch counts as a tap.
    void touch(CardGame& card, eng::Point move = {}) { client.touch(card, {20, 60}, move); }
    /// A match of four in which `turn` plays `phase`, with the own hand dealt as `hand`.
    eng::Json match(std::int64_t turn, const std::string& phase, const std::vector<std::string>& hand, int deck = 15) {
        // Only the own hand is named, so the other seats are dealt cards without ids. The default
        // pile fits a full deal: four hands of nine and one extra card for the starter make 37,
        // and 52 - 37 = 15.
        return {{"matchId", "77"},
                {"phase", phase},
                {"turnPlayerId", turn},
                {"turnRemainingTime", 15},
                {"player_ids", {me(), kRight, kTop, kLeft}},
                {"mapPlayerIdToHand", {{key(me()), hand}}},
                {"deckLen", deck}};
    }
};

namespace {
// A run, a triple and three loose cards, already in rising order of value, so the dealt order and
// the order sorted by value read the same. A 6s would lengthen the run to four.
const std::vector<std::string> kNine = {"3s", "4s", "5s", "7h", "7d", "7c", "9c", "Jd", "Kh"};
} // namespace

// Found by fuzzing the server's messages: a join reply whose game code the client has no seats for
// gave the deal's flights an index out of an empty table of seats.
TEST_F(PhomClient, ARoomOfAGameWithoutSeatsStillDealsTheOwnHand) {
    // The room's game_code is a number here, while currentGameData still says phom, so the Phỏm
    // screen opens for a room whose game has no seats.
    open("phom", {}, 2147483648);
    change(match(kRight, "phase_pop", kNine));
    client.pump(4'500);
    EXPECT_EQ(ids(), kNine);
}

TEST_F(PhomClient, TheDealGoesRoundFromTheTurnPlayerWithMarkersAndThePile) {
    PhomCore& t = *table();
    EXPECT_EQ(t.stakeText(), "Phỏm - 1.000");
    EXPECT_FALSE(t.pile().visible());
    change(match(kRight, "phase_pop", kNine));
    EXPECT_EQ(t.matchText(), "77");
    EXPECT_TRUE(t.pile().visible());
    EXPECT_EQ(t.pile().text(), "15");
    EXPECT_TRUE(t.dealing());
    EXPECT_EQ(t.hand().size(), 9u) << "the own cards join the hand as they are dealt";
    // Position 3 begins and gets ten cards; the own seat comes second, so its first card starts
    // 0.2 s after the session object and lands 0.2 s later.
    client.pump(330);
    EXPECT_EQ(t.hand()[0]->getId(), "3s");
    EXPECT_EQ(t.hand()[1]->getId(), "") << "still flying";
    client.pump(3'700);
    // By now 50 + 330 + 3,700 = 4,080 ms have run and the whole own hand is known. The deal as a
    // whole is checked as over only at 4,430 ms, after the other seats' last cards.
    EXPECT_EQ(ids(), kNine);
    client.pump(350);
    EXPECT_FALSE(t.dealing());
    for (int p = 1; p < 4; ++p) EXPECT_EQ(idsIn(t.eaten(p)), std::vector<std::string>{""}) << "a marker at " << p;
    EXPECT_EQ(t.eaten(0).numChildren(), 0);
    EXPECT_TRUE(t.seatView(kRight)->countDown->visible());
    EXPECT_EQ(t.bar(), std::vector<PhomButton>{XepBai}) << "another's turn: only the sort button";

    // Sorting: by value first (the lay-down melds in front), then by value and suit, then by suit.
    press(XepBai);
    // Three orders follow one another and each accepted press locks the button for a second. Of
    // the five presses in this part, the second and fourth fall into the lock, so the type goes
    // from 0 to 1, on to the third order, and back to 0.
    EXPECT_EQ(t.sortType(), 1);
    EXPECT_EQ(ids(), (std::vector<std::string>{"3s", "4s", "5s", "7h", "7d", "7c", "9c", "Jd", "Kh"}));
    EXPECT_FALSE(t.button(XepBai).enabled());
    press(XepBai);
    EXPECT_EQ(t.sortType(), 1) << "locked for a second";
    client.pump(1'000);
    press(XepBai);
    press(XepBai);
    client.pump(1'000);
    press(XepBai);
    EXPECT_EQ(t.sortType(), 0);
}

TEST_F(PhomClient, DrawDiscardAndEatMoveTheCards) {
    PhomCore& t = *table();
    // The own seat begins this match and so holds ten cards. The 4,400 ms cover the deal, and the
    // 700 ms after it the wait until the bar appears.
    change(match(me(), "phase_pop", {"3s", "4s", "5s", "7h", "7d", "7c", "9c", "Jd", "Kh", "2d"}), 4'400);
    ASSERT_EQ(t.hand().size(), 10u);
    client.pump(700);
    EXPECT_EQ(t.bar(), (std::vector<PhomButton>{DanhBai, XepBai}));
    press(DanhBai);
    EXPECT_TRUE(sent("PhomPopCard").empty()) << "nothing raised, nothing sent";

    CardGame& king = *t.hand()[8];
    touch(king, {6, 0});
    EXPECT_FALSE(king.ktAtt) << "a touch that moved 6 is no tap";
    // This move is about 7.07 long in a straight line, longer than the 6 that was refused above,
    // and still counts as a tap. The limit is therefore not put on the straight-line length.
    touch(king, {5, 5});
    EXPECT_TRUE(king.ktAtt);
    EXPECT_FLOAT_EQ(king.y(), PhomCore::kFanY - PhomCore::kRaise);
    touch(*t.hand()[9]);
    EXPECT_FALSE(king.ktAtt) << "single selection lowers the other card";
    touch(king);
    // Dispatched directly because press() would run 50 ms, in which the reply could arrive and
    // enable the button before the next check.
    t.button(DanhBai).dispatch(eng::events::TRIGGERED);
    EXPECT_FALSE(t.button(DanhBai).enabled()) << "until the reply";
    client.pump(100);
    ASSERT_EQ(sent("PhomPopCard").size(), 1u);
    EXPECT_EQ(eng::JsonView(sent("PhomPopCard")[0])["data"]["cardString"].str(), "Kh");
    EXPECT_TRUE(t.button(DanhBai).enabled()) << "the refusal enables it again";
    EXPECT_EQ(t.hand().size(), 10u) << "nothing moves before the server says so";

    // The discard: the turn passes to position 1, which may eat it.
    change({{"phase", "phase_draw_or_eat"},
            {"turnPlayerId", kLeft},
            {"turnRemainingTime", 15},
            {"poppedCard", "Kh"},
            {"mapPlayerIdToPoppedCards", {{key(me()), {"Kh"}}}},
            {"deckLen", 15}},
           300);
    EXPECT_EQ(t.hand().size(), 9u);
    EXPECT_TRUE(t.bar().empty()) << "the own turn is over";
    EXPECT_EQ(idsIn(t.discards(0)), std::vector<std::string>{"Kh"});
    EXPECT_FALSE(t.seatView(me())->countDown->visible());

    // Position 1 eats it: the pile keeps its count; the money moves at once.
    client.push({{"method", "PhomNotifyMoneyEatCard"}, {"data", {{key(kLeft), 1'000}, {key(me()), -1'000}, {"5", 9}}}});
    // The message carries changes, not balances: each player sat down with 100,000. The entry for
    // 5, who has no seat here, is passed over.
    EXPECT_EQ(t.players().at(kLeft).money, 101'000);
    EXPECT_EQ(t.players().at(me()).money, 99'000);
    // Any amount the server names stops at the end of the range rather than wrapping.
    client.push({{"method", "PhomNotifyMoneyEatCard"}, {"data", {{key(kTop), "99999999999999999999"}}}});
    EXPECT_EQ(t.players().at(kTop).money, std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(t.seatView(kLeft)->plContent->visible());
    // isEaten tells an eat from a draw, since phase and turn look alike for both. Kh leaves the
    // row of the player who discarded it and joins the eater's row behind the blank marker.
    change({{"phase", "phase_pop"}, {"turnPlayerId", kLeft}, {"isEaten", true}, {"deckLen", 15}}, 300);
    EXPECT_TRUE(t.discards(0).children().empty());
    EXPECT_EQ(idsIn(t.eaten(1)), (std::vector<std::string>{"", "Kh"}));
    EXPECT_FALSE(t.banner(1).visible()) << "fifteen cards left: no low-pile eat";

    // Position 1 discards with four cards left in the pile (fewer than five): the last-discard banner.
    change({{"deckLen", 4}});
    change({{"phase", "phase_draw_or_eat"},
            {"turnPlayerId", kTop},
            {"poppedCard", "9d"},
            {"mapPlayerIdToPoppedCards", {{key(kLeft), {"9d"}}}},
            {"deckLen", 4}},
           300);
    EXPECT_TRUE(t.banner(1).visible());
    EXPECT_EQ(t.banner(1).title(), PhomTitle::CHOTHA);
    EXPECT_EQ(idsIn(t.discards(1)), std::vector<std::string>{"9d"});
    // Position 2 draws: the pile count falls and the card lands at the seat and goes.
    change({{"phase", "phase_pop"}, {"turnPlayerId", kTop}, {"deckLen", 3}}, 400);
    EXPECT_EQ(t.pileCount(), 3);
    EXPECT_EQ(t.pile().text(), "3");
}

TEST_F(PhomClient, AnOwnDrawLateInTheMatchRaisesTheMelds) {
    PhomCore& t = *table();
    change(match(kLeft, "phase_pop", kNine, 4), 4'400);
    // 800 ms is enough for the bar, which comes 0.7 s after the session object that calls for it.
    change({{"phase", "phase_draw_or_eat"}, {"turnPlayerId", me()}, {"deckLen", 4}}, 800);
    EXPECT_EQ(t.bar(), (std::vector<PhomButton>{BocBai, XepBai}));
    // The eat button is not listed by bar(), so its visibility is checked separately.
    EXPECT_TRUE(t.button(AnBai).visible());
    // No client time runs between the two rounds. The first press disables the button, so the
    // second round skips it and a single request goes out.
    for (int i = 0; i < 2; ++i)
        if (t.button(BocBai).enabled()) t.button(BocBai).dispatch(eng::events::TRIGGERED);
    client.pump(50);
    EXPECT_EQ(sent("PhomDrawCard").size(), 1u) << "disabled from the first press to its reply";
    change({{"phase", "phase_show_hang_pop"}, {"turnPlayerId", me()}, {"deckLen", 3}, {"drawnCard", "6s"}}, 400);
    // A drawn card joins at the end and the hand is not sorted again. That is why 6s stands last
    // in the lists below, although it belongs to the run 3s 4s 5s.
    ASSERT_EQ(ids().back(), "6s");
    EXPECT_FALSE(t.button(AnBai).visible());
    std::vector<std::string> raised;
    for (const auto& c : t.hand())
        if (c->ktAtt) raised.push_back(c->getId());
    EXPECT_EQ(raised, (std::vector<std::string>{"3s", "4s", "5s", "7h", "7d", "7c", "6s"}));
    client.pump(400);
    EXPECT_EQ(t.bar(), (std::vector<PhomButton>{HaPhom, XepBai})) << "melds in hand, none laid down";
    EXPECT_TRUE(t.multiSelect());
    press(HaPhom);
    // The raised cards go out as one flat list in hand order. The division into melds is not part
    // of the request; it comes with the server's next object.
    ASSERT_EQ(sent("PhomShowCombosByUser").size(), 1u);
    EXPECT_EQ(eng::JsonView(sent("PhomShowCombosByUser")[0])["data"]["cardsToShow"].raw(),
              eng::Json({"3s", "4s", "5s", "7h", "7d", "7c", "6s"}));

    // The melds come back as the own new melds: banner, groups, and the cards leave the hand.
    const eng::Json melds = {{"3s", "4s", "5s", "6s"}, {"7h", "7d", "7c"}};
    change({{"phase", "phase_show_hang_pop"}, {"turnPlayerId", me()}, {"clientShowedCombos", melds}});
    EXPECT_EQ(t.banner(0).title(), PhomTitle::HABAI);
    // Seven of the ten cards went down, four in the run and three in the triple.
    EXPECT_EQ(ids(), (std::vector<std::string>{"9c", "Jd", "Kh"}));
    ASSERT_EQ(t.melds(0).numChildren(), 2);
    // The node's address is kept to see whether the next object, which reports the same two melds
    // under another field, leaves the nodes alone.
    const eng::Node* first = t.melds(0).children().back().get();
    change(
        {{"phase", "phase_show_hang_pop"}, {"turnPlayerId", me()}, {"mapPlayerIdToShowedCombos", {{key(me()), melds}}}},
        800);
    EXPECT_EQ(t.melds(0).children().back().get(), first) << "the same number of melds builds nothing";
    EXPECT_EQ(t.bar(), (std::vector<PhomButton>{DanhBai, XepBai})) << "nothing to hang: discard and sort";
    EXPECT_FALSE(t.multiSelect());
}

TEST_F(PhomClient, HangsFlyToTheirMeldAndTargetButtonsPickOne) {
    PhomCore& t = *table();
    // The hand holds no meld of its own, so the bar later offers no lay-down button. The 8s is
    // there to fit the runs on the table.
    change(match(kTop, "phase_pop", {"8s", "9d", "Kc", "2h", "5c", "Jh", "Qd", "Ad", "4h"}), 4'400);
    const eng::Json shown = {{key(kTop), {{"5s", "6s", "7s"}}}, {key(me()), {{"9s", "Ts", "Js"}}}};
    change({{"phase", "phase_pop"}, {"turnPlayerId", kTop}, {"mapPlayerIdToShowedCombos", shown}});
    ASSERT_EQ(t.melds(2).numChildren(), 1);
    ASSERT_EQ(t.melds(0).numChildren(), 1);

    // Player 102 hangs Qs on the own run; the owner who left (999) is passed over on the way.
    const eng::Json hungShown = {
        {"999", {{"Qs", "Qh", "Qc"}}}, {key(kTop), {{"5s", "6s", "7s"}}}, {key(me()), {{"9s", "Ts", "Js", "Qs"}}}};
    // Player 999 also has a Qs in a meld, so a search for the hung card that ignored the seating
    // could pick an owner with no place on the table to fly to.
    change({{"phase", "phase_pop"},
            {"turnPlayerId", kTop},
            {"mapPlayerIdToShowedCombos", hungShown},
            {"mapPlayerIdToHungCards", {{key(kTop), {"Qs"}}}}},
           300);
    EXPECT_EQ(idsIn(*t.melds(0).childAt(0)), (std::vector<std::string>{"9s", "Ts", "Js", "Qs"}));
    EXPECT_EQ(t.melds(0).numChildren(), 1) << "a hang adds no meld";

    // The own 8s fits both melds: a touch puts a target button on each, and a tap on the other
    // player's sends that player and the meld's place.
    const eng::Json both = {{key(kTop), {{"5s", "6s", "7s"}}}, {key(me()), {{"9s", "Ts", "Js", "Qs"}}}};
    change({{"phase", "phase_show_hang_pop"}, {"turnPlayerId", me()}, {"mapPlayerIdToShowedCombos", both}}, 800);
    EXPECT_EQ(t.bar(), (std::vector<PhomButton>{GuiBai, DanhBai, XepBai}));
    // 8s goes behind 5s 6s 7s and in front of 9s Ts Js Qs, hence two targets for one card.
    ASSERT_EQ(t.hangMap().at("8s").size(), 2u);
    touch(*t.hand()[0]);
    ASSERT_EQ(t.hangButtons().size(), 2u);
    eng::Button* onTop = nullptr;
    // A target button sits on its meld and the meld sits in its owner's row, so the button's
    // grandparent tells whose meld it stands for.
    for (eng::Button* b : t.hangButtons())
        if (b->parent()->parent() == &t.melds(2)) onTop = b;
    ASSERT_NE(onTop, nullptr);
    onTop->dispatch(eng::events::TRIGGERED);
    client.pump(50);
    const auto hangs = sent("PhomHangCard");
    ASSERT_EQ(hangs.size(), 1u);
    eng::JsonView data = eng::JsonView(hangs[0])["data"];
    EXPECT_EQ(data["cardString"].str(), "8s");
    EXPECT_EQ(data["targetPlayerId"].i64(), kTop);
    // The meld's place in that player's own list, counted from zero.
    EXPECT_EQ(data["comboId"].i64(), 0);
    // With one card raised, the hang button leaves the meld to the server.
    press(GuiBai);
    // The first hang was refused and left 8s raised, so this press still has a card to send. -1
    // stands where a player's id would name the target.
    EXPECT_EQ(eng::JsonView(sent("PhomHangCard").back())["data"]["targetPlayerId"].i64(), -1);
    // A session object that names the own turn takes the target buttons away.
    change({{"turnPlayerId", me()}});
    EXPECT_TRUE(t.hangButtons().empty());
}

TEST_F(PhomClient, ResultsShowPointsAndMomThenTheTableClears) {
    PhomCore& t = *table();
    change(match(kTop, "phase_pop", {"2c", "3h", "4d", "Tc", "Kh"}), 4'400);
    change({{"phase", "phase_draw_or_eat"},
            {"turnPlayerId", kLeft},
            {"mapPlayerIdToPoppedCards", {{key(kTop), {"Qs"}}}},
            {"poppedCard", "Qs"},
            {"deckLen", 2}},
           300);
    // The last discard and the results arrive in one object. Jh is new in player 103's list and
    // has to be played as a discard although the match is over.
    change({{"poppedCard", "Jh"},
            {"mapPlayerIdToPoppedCards", {{key(kTop), {"Qs"}}, {key(kLeft), {"Jh"}}}},
            {"mapPlayerIdToHand",
             {{key(me()), {"2c", "3h", "4d", "Tc", "Kh"}},
              {key(kLeft), {"Ac", "2d", "3c", "5h", "6d", "8s", "9h", "Jc", "Kd"}},
              {"999", {"As"}}}},
            {"results",
             {{{"id", me()}, {"FinishedMoney", 98'000}, {"EndMatchWinningMoney", -2'000}},
              {{"id", kLeft}, {"FinishedMoney", 104'000}, {"EndMatchWinningMoney", 4'000}}}}},
           300);
    EXPECT_TRUE(t.ended());
    // An ace counts 1, number cards their value, T 10, J 11 and K 13. The own hand gives 2 + 3 + 4
    // + 10 + 13 = 32, and position 1 gives 1 + 2 + 3 + 5 + 6 + 8 + 9 + 11 + 13 = 58.
    EXPECT_EQ(t.score(0), "32 Điểm");
    EXPECT_EQ(ids().size(), 5u) << "the own cards stay in the hand";
    EXPECT_EQ(t.score(1), "58 Điểm");
    EXPECT_TRUE(t.scoreWellShown(0) && t.scoreWellShown(1)) << "points sit in a recess";
    // Player 102 has no hand in the results object, so there are no points to write for position
    // 2.
    EXPECT_FALSE(t.scoreWellShown(2)) << "an empty score shows no recess";
    // Position 1 ends with nine cards in hand and no meld laid down.
    EXPECT_EQ(t.banner(1).title(), PhomTitle::MOM);
    EXPECT_EQ(t.handRow(1).numChildren(), 1);
    EXPECT_EQ(t.players().at(kLeft).money, 104'000);
    EXPECT_EQ(idsIn(t.discards(1)), std::vector<std::string>{"Jh"}) << "the last discard is played";
    EXPECT_TRUE(t.bar().empty());

    change({{"deckLen", 9}, {"phase", "phase_pop"}, {"turnPlayerId", me()}});
    EXPECT_EQ(t.pileCount(), 2) << "after the results a session object changes nothing";
    // Runs past the time for which the results stay up. The table then drops the hand, points,
    // discards and pile by itself, with no further message.
    client.pump(6'000);
    EXPECT_FALSE(t.ended());
    EXPECT_TRUE(t.hand().empty());
    EXPECT_EQ(t.score(0), "");
    EXPECT_FALSE(t.scoreWellShown(0));
    EXPECT_EQ(t.discards(1).numChildren(), 0);
    EXPECT_FALSE(t.pile().visible());
}

// Played in a window: the own discard came shortly before the results, and the bar that its session
// object had due 0.7 s later showed the discard button over the results, which the server refused.
TEST_F(PhomClient, ABarDueWhenTheResultsComeStaysEmpty) {
    PhomCore& t = *table();
    change(match(me(), "phase_pop", kNine), 4'400);
    change({{"phase", "phase_pop"}, {"turnPlayerId", me()}}, 200);
    // The results come about 200 ms after the turn object, while its bar is still due at 700 ms.
    // Another 1,000 ms takes the clock past that moment, so a bar that was not called off would
    // show here.
    change({{"results", {{{"id", me()}, {"FinishedMoney", 98'000}, {"EndMatchWinningMoney", -2'000}}}}}, 1'000);
    ASSERT_TRUE(t.ended());
    EXPECT_TRUE(t.bar().empty());
}

TEST_F(PhomClient, ALoginDuringAMatchRebuildsItsState) {
    const eng::Json session = {{"matchId", "78"},
                               {"phase", "phase_draw_or_eat"},
                               {"turnPlayerId", kRight},
                               {"turnRemainingTime", 9},
                               {"player_ids", {me(), kRight, kTop, kLeft}},
                               {"mapPlayerIdToHand", {{key(me()), {"5s", "6s", "7s", "9d", "Kc"}}}},
                               {"mapPlayerIdToPoppedCards", {{key(kLeft), {"2c", "9h"}}}},
                               {"poppedCard", "9h"},
                               {"mapPlayerIdToLocks", {{key(me()), {"5s"}}, {key(kTop), {"Jd"}}}},
                               {"mapPlayerIdToShowedCombos", {{key(kRight), {{"Ah", "2h", "3h"}}}}},
                               {"deckLen", 9}};
    // SetUp has already opened a table without a match. This opens another one, so the reference
    // is taken only afterwards.
    open("phom", session);
    PhomCore& t = *table();
    EXPECT_EQ(t.matchText(), "78");
    EXPECT_FALSE(t.dealing()) << "laid out at once";
    EXPECT_EQ(ids(), (std::vector<std::string>{"5s", "6s", "7s", "9d", "Kc"}));
    // The own locked card 5s stays in the hand and bears a mark. Another player's locked card,
    // such as Jd of player 102, lies in that seat's eaten row instead.
    EXPECT_TRUE(t.hand()[0]->ktStealCard);
    EXPECT_EQ(idsIn(t.discards(1)), (std::vector<std::string>{"2c", "9h"}));
    EXPECT_EQ(idsIn(t.eaten(2)), (std::vector<std::string>{"", "Jd"}));
    EXPECT_EQ(t.eaten(3).numChildren(), 0) << "laying down takes the marker away";
    EXPECT_EQ(t.melds(3).numChildren(), 1);
    EXPECT_TRUE(t.pile().visible());
    EXPECT_EQ(t.pileCount(), 9);
    EXPECT_TRUE(t.seatView(kRight)->countDown->visible());
    // The rebuilt discard can be eaten: the next object's eat takes it from the row.
    change({{"phase", "phase_pop"}, {"turnPlayerId", kRight}, {"isEaten", true}, {"deckLen", 9}}, 300);
    EXPECT_EQ(idsIn(t.discards(1)), std::vector<std::string>{"2c"});
    // No blank stands in front of 9h, because this seat's marker went when its meld was laid down.
    EXPECT_EQ(idsIn(t.eaten(3)), std::vector<std::string>{"9h"});
}

TEST_F(PhomClient, TheCloseButtonMarksAtOnceAndARefusalPutsTheMarkBack) {
    PhomCore& t = *table();
    SeatView& own = *t.seatAt(0);
    // The cast is unchecked and rests on the seats of this table being PhomPlayerView objects.
    auto leaveMark = [&] { return static_cast<PhomPlayerView&>(own).plContent->leaveShown(); };
    // The refusal is set up before the press, since it applies to the next register_leave request.
    client.server.refuseNext("register_leave", "err:cannot_leave");
    t.closeButton().dispatch(eng::events::TRIGGERED);
    // No client time has run since the press, so no reply can have arrived and the mark comes from
    // the press alone.
    EXPECT_TRUE(leaveMark()) << "shown with the press";
    EXPECT_FALSE(t.closeButton().enabled());
    client.pump(100);
    EXPECT_FALSE(t.leaveRegistered());
    EXPECT_FALSE(leaveMark()) << "the refusal puts it back";
    client.pump(2'000);
    EXPECT_TRUE(t.closeButton().enabled()) << "two seconds later";
}

TEST_F(PhomClient, DamagedSessionObjectsChangeNothingThatIsNotThere) {
    PhomCore& t = *table();
    // Each object has a value of the wrong type or a key that is no player id, such as a hand
    // given as 7 or a meld given as null. They go to one table in turn, so anything wrongly kept
    // from one is still there at the checks after the loop.
    for (const eng::Json& damaged : {eng::Json{{"player_ids", "x"}, {"deckLen", "many"}},
                                     eng::Json{{"mapPlayerIdToHand", {{"abc", {"As"}}, {key(me()), 7}}}},
                                     eng::Json{{"results", {{{"id", "nobody"}}}}, {"mapPlayerIdToHand", 5}},
                                     eng::Json{{"mapPlayerIdToShowedCombos", {{key(kTop), {nullptr, 3}}}}},
                                     eng::Json{{"poppedCard", 12}, {"phase", "phase_draw_or_eat"}}})
        change(damaged, 300);
    EXPECT_TRUE(t.hand().empty());
    EXPECT_TRUE(t.bar().empty()) << "not in play: no bar";
}

TEST_F(PhomClient, AnInstantWinLaysTheWinnersMeldsAndAFullHandHidesThePoints) {
    struct Case {
        bool full;
        std::vector<std::vector<std::string>> winHand;
        int groups, handRows;
        std::string score;
    };
    const std::vector<std::vector<std::string>> three = {{"Ac", "2c", "3c"}, {"5h", "5d", "5s"}, {"9h", "Th", "Jh"}};
    const std::vector<Case> cases = {
        {true, three, 3, 0, ""},                   // the winner's melds go down, no points, no banner
        {false, {three.front()}, 0, 1, "51 Điểm"}, // a single meld names no winner: the hand shows
    };
    // Both cases play on the same table, so the second match needs the first one's results gone.
    // The pumps after the results object add up to 300 + 2,300 + 3,500 = 6,100 ms, which is enough
    // for the table to clear.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groups);
        PhomCore& t = *table();
        change(match(kTop, "phase_pop", kNine), 4'400);
        change({{"phase", "phase_draw_or_eat"},
                {"turnPlayerId", kLeft},
                {"mapPlayerIdToPoppedCards", {{key(kTop), {"Qs"}}}},
                {"poppedCard", "Qs"},
                {"deckLen", 9}},
               300);
        change({{"poppedCard", "Kd"},
                {"mapPlayerIdToPoppedCards", {{key(kTop), {"Qs"}}, {key(kLeft), {"Kd"}}}},
                {"isSomeoneHas10FullCombos", c.full},
                {"instantWinHand", c.winHand},
                {"mapPlayerIdToHand",
                 {{key(me()), kNine}, {key(kLeft), {"Ac", "2c", "3c", "5h", "5d", "5s", "9h", "Th", "Jh"}}}},
                {"results", {{{"id", kLeft}, {"FinishedMoney", 109'000}, {"EndMatchWinningMoney", 9'000}}}}},
               300);
        EXPECT_EQ(t.titleU().visible(), c.full);
        EXPECT_EQ(t.melds(1).numChildren(), c.groups);
        EXPECT_EQ(t.handRow(1).numChildren(), c.handRows);
        // The nine cards count in full although they would form three melds: 1 + 2 + 3, three
        // fives and 9 + 10 + 11 make 6 + 15 + 30 = 51.
        EXPECT_EQ(t.score(1), c.score);
        EXPECT_EQ(t.banner(1).visible(), !c.full) << "nine cards: móm only without a full hand";
        EXPECT_EQ(t.discards(1).numChildren(), c.full ? 0 : 1) << "a full hand plays no last discard";
        client.pump(2'300);
        // The title is gone 2,600 ms after the results object, well before the pumps for the
        // clearing are through.
        EXPECT_FALSE(t.titleU().visible());
        client.pump(3'500);
        EXPECT_FALSE(t.ended());
    }
}
