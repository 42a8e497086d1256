#include "game/ClientFixture.h"

#include "game/Config/ConfigNameScreen.h"
#include "game/controller/server/getDataServer/GetCurrentRoom.h"
#include "game/controller/server/sendDataServer/LobbyRequests.h"
#include "game/view/ControllScreen.h"
#include "game/view/GameAssets.h"
#include "game/view/play/xocdia/ScreenPlayXocDia.h"
#include "game/view/play/xocdia/XocDiaButtonCuocChanLe.h"

#include <algorithm>

using namespace game;
using test::seatedPlayer;
using Door = XocDiaCore::Door;

namespace {

constexpr std::int64_t kStake = 1'000;

// Looked up anew at every call and null when another screen is showing, so a pointer taken from it
// must not be used past a change of screen.
XocDiaCore* table() {
    auto* screen = dynamic_cast<ScreenPlayXocDia*>(ControllScreen::getInstall().currentScreen());
    return screen ? screen->xocdia() : nullptr;
}

std::int64_t me() { return MainData::getInstall().player().player_id; }

GameData xocDiaGame() {
    GameData g{.currency_type = "money", .game_code = "xocdia2"};
    g.phaseDurations = eng::Json::array({5, 15, 5, 5, 3, 5});
    return g;
}

/// The six stakes of a player on the doors, in the order 0, 1, 3, 4 red, even, odd.
eng::Json bets(std::int64_t red0, std::int64_t red1, std::int64_t red3, std::int64_t red4, std::int64_t even,
               std::int64_t odd) {
    return {{"SELECTION_0_RED", red0}, {"SELECTION_1_RED", red1}, {"SELECTION_3_RED", red3},
            {"SELECTION_4_RED", red4}, {"SELECTION_EVEN", even},  {"SELECTION_ODD", odd}};
}

} // namespace

/// The client at a Xóc Đĩa table that the test plays the server of: the join reply and every push
/// are the test's own, so that each rule shows on its own.
struct XocDiaPushed : ::testing::Test {
    test::ClientFixture client;
    // Named after where the players end up when seen from the own seat; the far one finds no seat
    // and goes to the strip.
    static constexpr std::int64_t kLeft = 501, kRight = 502, kFar = 509;

    void SetUp() override {
        client.startLayers();
        client.login();
        // Stops short of the join reply, which open() sends, so that a test can put a running
        // session into it. Room 7 comes back in the bets the client sends.
        client.enterRoom(xocDiaGame(), kStake, 7);
    }
    /// Opens the table with the own player at server seat 2 and others at seats 3, 1 and 9.
    void open(const eng::Json& session = nullptr) {
        // Positions run against the server's numbers: with the own seat at 2, seat 3 lands at
        // position 7 and seat 1 at position 1.
        eng::Json players = {{"2", seatedPlayer(me(), "Tôi")},
                             {"3", seatedPlayer(kLeft, "Ngọc Lan")},
                             {"1", seatedPlayer(kRight, "Bác Tư")},
                             {"9", seatedPlayer(kFar, "Gia Khang")}};
        eng::Json data = {{"requirement", kStake}, {"players", players}};
        // Without a session the key is left out altogether rather than sent as null.
        if (!session.is_null()) data["session"] = session;
        client.openTable(data);
        ASSERT_NE(table(), nullptr);
    }
    // The currency is part of the method's name, so the same change can be sent for different
    // kinds of table. The session is handed on as it is: a field a test leaves out is absent, not
    // empty.
    void change(eng::Json session, const std::string& currency = "money") {
        client.push({{"method", "xocdia2_" + currency + "_change_game_session"}, {"data", std::move(session)}});
    }
    /// Delivers a change push without letting time pass, so that what just started to fly is where it starts.
    void changeNow(eng::Json session) {
        client.server.pushRaw(client.socket.link(),
                              {{"method", "xocdia2_money_change_game_session"}, {"data", std::move(session)}});
        // Polls the socket alone instead of pumping the client, so the message is handled while
        // the animations stand still.
        client.socket.poll();
    }
    // Ends a hand as far as the table is concerned: it clears the stakes, the accepted doors and
    // the memory of which phases have acted.
    void aboutToStart() { client.push({{"method", "xocdia2_money_about_to_start_game"}, {"data", {{"seconds", 5}}}}); }
    std::vector<eng::Json> sent(const std::string& method) const { return client.requests(method); }
    // Triggers the button whether or not it is visible. Some tests tap a hidden button on purpose,
    // to show that the handler itself refuses.
    static void tap(eng::Button& b) { b.dispatch(eng::events::TRIGGERED); }
};

TEST_F(XocDiaPushed, SeatsMapAroundTheOwnSeatAndTheFarOnesGoToTheStrip) {
    open();
    XocDiaCore& t = *table();
    EXPECT_EQ(t.stakeText(), "Xóc Đĩa - 1.000");
    EXPECT_EQ(t.players().at(me()).local, 0);
    EXPECT_EQ(t.players().at(kLeft).local, 7);
    EXPECT_EQ(t.players().at(kRight).local, 1);
    ASSERT_EQ(t.overflowStrip().entries().size(), 1u);
    EXPECT_EQ(t.overflowStrip().entries()[0].id, kFar);
    EXPECT_TRUE(t.housePlate().visible()) << "nobody holds the bank yet";
    EXPECT_FALSE(t.hostSeat().visible());

    client.push({{"method", "player_leave_room"}, {"data", {{"player", {{"id", kFar}}}}}});
    EXPECT_TRUE(t.overflowStrip().entries().empty());
    // The leave has already taken this entry out, so the second removal finds nothing.
    t.overflowStrip().removeItem({kFar, ""});
    EXPECT_TRUE(t.overflowStrip().entries().empty()) << "an id that is not listed changes nothing";
}

TEST_F(XocDiaPushed, APhaseActsOnItsFirstReportOnlyUntilTheNextHand) {
    open();
    XocDiaCore& t = *table();
    // A host of 0 means that nobody holds the bank. The match number comes as a number here and as
    // text in the rejoin test, and both are shown as text.
    change({{"phase", "PHASE_1_BET"}, {"matchId", 41}, {"hostPlayerId", 0}});
    EXPECT_EQ(t.matchText(), "41");
    EXPECT_TRUE(t.bowl().shaking());
    EXPECT_TRUE(t.bettingOpen());
    EXPECT_TRUE(t.chipPicker().visible());
    EXPECT_TRUE(t.chipButton(0).isActive()) << "the chosen chip is lit again";
    EXPECT_EQ(t.phaseCountDown().caption(), "Đặt cửa");
    client.pump(2'200);
    EXPECT_FALSE(t.bowl().shaking()) << "the shake is over after 2.1 s";
    // The shake moves, scales and turns the bowl, so all three are checked to be back at rest. A
    // small rest would add up from hand to hand.
    EXPECT_FLOAT_EQ(t.bowl().y(), XocDiaCore::kBowlY);
    EXPECT_FLOAT_EQ(t.bowl().scaleX(), 1);
    EXPECT_FLOAT_EQ(t.bowl().rotation(), 0);

    // The server repeats the phase with each change of the hand. Acting on it again would restart
    // the shake with every bet.
    change({{"phase", "PHASE_1_BET"}, {"hostPlayerId", 0}});
    EXPECT_FALSE(t.bowl().shaking()) << "a second report does not shake again";

    // The reset forgets which phases have acted, which is what lets the same phase shake the bowl
    // again below.
    aboutToStart();
    EXPECT_FALSE(t.bettingOpen());
    EXPECT_EQ(t.phaseCountDown().caption(), "Ván mới sau");
    change({{"phase", "PHASE_1_BET"}, {"hostPlayerId", 0}});
    EXPECT_TRUE(t.bowl().shaking()) << "after a reset the phase acts again";

    // Names another phase and another match, and neither is taken over: betting stays open and the
    // text stays 41. Only the count-down is put away.
    client.push(
        {{"method", "xocdia2_CustomMoney_start_game_session"}, {"data", {{"phase", "PHASE_2_SHAKE"}, {"matchId", 9}}}});
    EXPECT_TRUE(t.bettingOpen()) << "a start push runs no entry actions";
    EXPECT_EQ(t.matchText(), "41");
    EXPECT_FALSE(t.phaseCountDown().visible());
}

TEST_F(XocDiaPushed, ChipsAndDoorsSendBetsOnlyWhileBettingIsOpen) {
    open();
    XocDiaCore& t = *table();
    // No phase has been reported yet, so neither the door nor the chip may react.
    tap(t.doorButton(Door::Odd));
    tap(t.chipTap(2));
    EXPECT_TRUE(sent("Xocdia2AddBet").empty()) << "a late or early tap does nothing";
    EXPECT_EQ(t.chosenChip(), 0u);

    change({{"phase", "PHASE_1_BET"}, {"hostPlayerId", 0}});
    tap(t.chipTap(2));
    EXPECT_EQ(t.chosenChip(), 2u);
    EXPECT_TRUE(t.chipButton(2).isActive());
    EXPECT_FALSE(t.chipButton(0).isActive());
    // Chip values are multiples of the table's stake: at 1,000 the fourth chip is worth 20 stakes,
    // and the third, chosen here, 10 stakes or the 10,000 sent below.
    EXPECT_EQ(t.chipButton(3).moneyText(), "20K");
    tap(t.doorButton(Door::Odd));
    tap(t.doorButton(Door::Odd));
    client.pump(16);
    auto bets = sent("Xocdia2AddBet");
    ASSERT_EQ(bets.size(), 2u) << "two quick taps, two requests";
    eng::JsonView data = eng::JsonView(bets[0])["data"];
    EXPECT_EQ(data["betSelection"].str(), "SELECTION_ODD");
    EXPECT_EQ(data["moneyValue"].i64(), 10'000);
    EXPECT_EQ(data["room_id"].i64(), 7);
    // Sending a bet doesn't add it to the door. The amount comes only with the server's report, so
    // a refused bet needs no taking back.
    EXPECT_EQ(t.door(Door::Odd).getAllMoney(), 0) << "the table waits for the push";

    change({{"phase", "PHASE_11_HOST_ACCEPT_BET"}, {"hostPlayerId", 0}});
    EXPECT_FALSE(t.chipPicker().visible());
    change({{"phase", "PHASE_12_OTHER_ACCEPT_BET"}, {"hostPlayerId", 0}});
    // The phase has already acted in this hand, so it doesn't reopen what the later phases closed.
    change({{"phase", "PHASE_1_BET"}, {"hostPlayerId", 0}});
    EXPECT_FALSE(t.bettingOpen()) << "a phase reported again in the hand opens nothing";
    // The reset clears the phases but keeps the chosen chip, so the player needn't choose it
    // again.
    aboutToStart();
    change({{"phase", "PHASE_1_BET"}, {"hostPlayerId", 0}});
    EXPECT_TRUE(t.chipButton(2).isActive()) << "the chip chosen in one hand is lit again in the next";
}

TEST_F(XocDiaPushed, TheLedgerFliesChipsInAndStacksBackAndWritesTheDoors) {
    open();
    XocDiaCore& t = *table();
    // A first report only sets the amounts that later ones are compared with. Flying it would
    // replay old bets to somebody who has just come in.
    change(
        {{"phase", "PHASE_1_BET"},
         {"hostPlayerId", 0},
         {"betInfo",
          {{std::to_string(me()), bets(0, 0, 0, 0, 1'000, 0)}, {std::to_string(kFar), bets(0, 0, 0, 0, 0, 5'000)}}}});
    EXPECT_EQ(t.chipLayer().numChildren(), 0) << "the first report of a player flies nothing";
    EXPECT_EQ(t.door(Door::Even).ownText(), "1K");
    EXPECT_EQ(t.door(Door::Odd).totalText(), "5K");
    // Differences against the last report: the own even stake grows by 5,000 and the far player's
    // odd one by 2,000, which makes two flights. The third player is named for the first time and
    // flies nothing.
    changeNow({{"phase", "PHASE_1_BET"},
               {"betInfo",
                {{std::to_string(me()), bets(0, 0, 0, 0, 6'000, 0)},
                 {std::to_string(kFar), bets(0, 0, 0, 0, 0, 7'000)},
                 {std::to_string(kRight), bets(0, 2'000, 0, 0, 0, 0)}}}});
    ASSERT_EQ(t.chipLayer().numChildren(), 2);
    eng::Node& own = *t.chipLayer().childAt(0);
    // The flight starts from the chip whose value equals the difference, as if that chip had been
    // put down.
    EXPECT_EQ(own.position(), eng::Node::convert({}, &t.chipButton(1), &t.chipLayer())) << "5 stakes leave the 5K chip";
    eng::Node& far = *t.chipLayer().childAt(1);
    EXPECT_EQ(far.position(), XocDiaCore::kNoSeat) << "a player without a seat bets from the corner";
    client.pump(300);
    const eng::Rect odd = t.door(Door::Odd).bounds();
    // The landing point need not be one fixed spot, so the check is for the door's area less a
    // margin of 5 on every side.
    EXPECT_TRUE(far.x() >= odd.x + 5 && far.x() <= odd.x + odd.width - 5 && far.y() >= odd.y + 5 &&
                far.y() <= odd.y + XocDiaButtonCuocChanLe::kHeight - 5);
    EXPECT_EQ(t.door(Door::Even).totalText(), "6K");
    EXPECT_EQ(t.door(Door::Red1).totalText(), "2K") << "the totals count players named first in this push";
    // From 6,000 to 8,000 is 2 stakes, and no chip is worth 2. The layer now holds three chips, as
    // those that landed stay on it.
    changeNow({{"phase", "PHASE_1_BET"}, {"betInfo", {{std::to_string(me()), bets(0, 0, 0, 0, 8'000, 0)}}}});
    ASSERT_EQ(t.chipLayer().numChildren(), 3);
    EXPECT_EQ(t.chipLayer().childAt(2)->position(), eng::Node::convert({}, t.seatAt(0), &t.chipLayer()))
        << "an own chip of no chip's value leaves the own seat";
    client.pump(300);

    // Outside betting a changed stake flies back to a seat, and to none for a player without one.
    change({{"phase", "PHASE_11_HOST_ACCEPT_BET"},
            {"betInfo",
             {{std::to_string(me()), bets(0, 0, 0, 0, 4'000, 0)}, {std::to_string(kFar), bets(0, 0, 0, 0, 0, 0)}}}});
    // The three chips that lie there and one stack on its way back to the own seat. The far
    // player's stake goes to 0 as well but has no seat to fly to.
    EXPECT_EQ(t.chipLayer().numChildren(), 4);
    client.pump(300);
    EXPECT_EQ(t.chipLayer().numChildren(), 3) << "a stack that flew back is gone";
    EXPECT_EQ(t.door(Door::Odd).getAllMoney(), 0);

    // The own stake falls from 4,000 to 0 and flies back, while the other player's rises from
    // 2,000 to 3,000 and stays still. That makes one flight on top of the three chips.
    change({{"phase", "PHASE_12_OTHER_ACCEPT_BET"},
            {"betInfoBalanced",
             {{std::to_string(me()), bets(0, 0, 0, 0, 0, 0)}, {std::to_string(kRight), bets(0, 3'000, 0, 0, 0, 0)}}}});
    EXPECT_EQ(t.door(Door::Even).ownText(), "") << "a stake balanced down to 0 no longer shows";
    EXPECT_EQ(t.door(Door::Red1).totalText(), "2K") << "the count doors keep their totals";
    // The ledger takes the new 3,000 although the door goes on showing 2K: the record and the text
    // are updated apart from each other here.
    EXPECT_EQ(t.ledger().of(kRight)->SELECTION_1_RED, 3'000) << "a higher balanced amount flies nothing";
    EXPECT_EQ(t.chipLayer().numChildren(), 4);

    aboutToStart();
    EXPECT_EQ(t.chipLayer().numChildren(), 0);
    EXPECT_TRUE(t.ledger().empty());
    EXPECT_EQ(t.door(Door::Even).totalText(), "");
}

TEST_F(XocDiaPushed, ARejoinedTableStandsTheOwnStakesAndStartsThePhaseAfresh) {
    // The session travels inside the join reply. The table has seen no phase before, so it has to
    // build the stakes and the count-down from this one object.
    open({{"phase", "PHASE_11_HOST_ACCEPT_BET"},
          {"matchId", "7-3"},
          {"hostPlayerId", kLeft},
          {"betInfo",
           {{std::to_string(me()), bets(0, 0, 0, 0, 37'000, 2'000)},
            {std::to_string(kRight), bets(1'000, 0, 0, 0, 0, 0)}}},
          {"outcomeHistory", {{"MaxLen", 40}, {"Elements", {"OUTCOME_1_RED", "", "OUTCOME_2_RED"}}}}});
    XocDiaCore& t = *table();
    EXPECT_EQ(t.matchText(), "7-3");
    EXPECT_TRUE(t.phaseCountDown().visible());
    EXPECT_EQ(t.phaseCountDown().caption(), "Nhà cái cân");
    // The own stakes on even and odd. The other player's stake on a count door gets no stack.
    ASSERT_EQ(t.chipLayer().numChildren(), 2) << "one standing stack per own door";
    // The stack is made of the largest chips that fit: 37 less 20 leaves 17, less 10 leaves 7,
    // less 5 leaves 2, which takes two single ones.
    EXPECT_EQ(t.chipLayer().childAt(0)->numChildren(), 5) << "37 stakes: 20, 10, 5, 1 and 1";
    EXPECT_EQ(t.door(Door::Even).ownText(), "37K");
    EXPECT_EQ(t.door(Door::Red0).totalText(), "1K") << "the others' stakes show in the totals only";
    EXPECT_TRUE(t.hostSeat().visible());
    EXPECT_FALSE(t.housePlate().visible());
    EXPECT_FALSE(t.seatAt(7)->visible()) << "the host left its seat for the host's";
    EXPECT_TRUE(t.history().cell(0)->visible());
    // The blank keeps its place, so the outcome after it stays in the third cell instead of moving
    // up.
    EXPECT_FALSE(t.history().cell(1)->visible()) << "an empty entry leaves its cell blank";
    EXPECT_TRUE(t.history().cell(2)->visible());
    EXPECT_FALSE(t.history().cell(31)->visible());
}

TEST_F(XocDiaPushed, TheHostAcceptsDoorsAndTheSliderSendsAShare) {
    open();
    XocDiaCore& t = *table();
    change({{"phase", "PHASE_0_BECOME_HOST"}, {"hostPlayerId", 0}});
    EXPECT_TRUE(t.takeBankButton().visible());
    tap(t.takeBankButton());
    client.pump(16);
    EXPECT_EQ(sent("Xocdia2BecomeHost").size(), 1u);
    // Phase and host change in one message. The phase is handled while the host is still 0, so
    // betting opens; the chips are hidden because the own player then becomes the host.
    change({{"phase", "PHASE_1_BET"},
            {"hostPlayerId", me()},
            {"betInfo", {{std::to_string(kRight), bets(0, 0, 2'000, 0, 1'000'000, 0)}}}});
    EXPECT_TRUE(t.bettingOpen()) << "the betting gate was decided with the previous host";
    EXPECT_TRUE(t.bankMark().visible());
    EXPECT_FALSE(t.chipPicker().visible());
    EXPECT_TRUE(t.seatAt(0)->visible()) << "the own seat stays where it is";
    // No host is named in this message, and the one before stays.
    change({{"phase", "PHASE_11_HOST_ACCEPT_BET"}});
    EXPECT_TRUE(t.hostAccepting());
    EXPECT_TRUE(t.acceptButton(Door::Even).visible());
    EXPECT_TRUE(t.acceptButton(Door::Red3).visible());
    EXPECT_FALSE(t.acceptButton(Door::Odd).visible()) << "a door without stakes offers nothing";

    // A count door is accepted at once and in full, while even and odd first open the slider for a
    // share. That is why the first request below carries a ratio of 1 and the second the slider's.
    tap(t.acceptButton(Door::Red3));
    tap(t.acceptButton(Door::Even));
    client.pump(16);
    ASSERT_TRUE(t.hostSlider().visible());
    // The caption is written when the value changes, and opening the slider at the value it
    // already has changes nothing.
    EXPECT_EQ(t.hostSlider().caption(), "") << "a slider opened at its value keeps its caption";
    // 500,000 of the door's 1,000,000 gives the ratio of .5 that is sent.
    t.hostSlider().slider().setValue(500'000);
    EXPECT_EQ(t.hostSlider().caption(), "Cân   cửa Chẵn  500K");
    tap(t.hostSlider().acceptButton());
    client.pump(16);
    auto accepts = sent("Xocdia2AcceptBet");
    ASSERT_EQ(accepts.size(), 2u);
    EXPECT_EQ(eng::JsonView(accepts[0])["data"]["betSelection"].str(), "SELECTION_3_RED");
    EXPECT_DOUBLE_EQ(eng::JsonView(accepts[0])["data"]["ratio"].num(), 1);
    EXPECT_EQ(eng::JsonView(accepts[1])["data"]["betSelection"].str(), "SELECTION_EVEN");
    EXPECT_DOUBLE_EQ(eng::JsonView(accepts[1])["data"]["ratio"].num(), .5);
    EXPECT_FALSE(t.hostSlider().visible());

    // Two different fields close a door: the map names the count doors, and the other field names
    // the one of even and odd that the host took.
    change({{"acceptedMap", {{"SELECTION_3_RED", 2'000}}}, {"hostAcceptEvenOrOdd", "SELECTION_EVEN"}});
    EXPECT_FALSE(t.acceptButton(Door::Red3).enabled());
    EXPECT_FALSE(t.acceptButton(Door::Even).enabled());
    change({{"phase", "PHASE_12_OTHER_ACCEPT_BET"}});
    for (std::size_t d = 0; d < 6; ++d) EXPECT_FALSE(t.acceptButton(d).visible()) << "the host accepts no more";
    aboutToStart();
    EXPECT_TRUE(t.accepted().empty()) << "a door accepted in one hand is open in the next";
    EXPECT_TRUE(t.bankMark().visible()) << "the host stays the host across hands";
    // The host is known before the phase this time, unlike in the first hand above, so the betting
    // gate stays shut.
    change({{"phase", "PHASE_1_BET"}, {"hostPlayerId", me()}});
    EXPECT_FALSE(t.bettingOpen()) << "the host does not bet";
}

TEST_F(XocDiaPushed, OthersAcceptTheCountDoorsTheyHaveNoStakeOn) {
    open();
    XocDiaCore& t = *table();
    // The stakes are spread so that each rule has a door: the own ones lie on four red and even,
    // the other player's on no red and odd. Someone else holds the bank.
    change({{"phase", "PHASE_1_BET"},
            {"hostPlayerId", kLeft},
            {"betInfo",
             {{std::to_string(me()), bets(0, 0, 0, 1'000, 1'000, 0)},
              {std::to_string(kRight), bets(3'000, 0, 0, 0, 0, 2'000)}}}});
    change({{"phase", "PHASE_12_OTHER_ACCEPT_BET"}});
    EXPECT_TRUE(t.playerAccepting());
    EXPECT_TRUE(t.acceptButton(Door::Red0).visible());
    EXPECT_FALSE(t.acceptButton(Door::Red4).visible()) << "not on a door with an own stake";
    EXPECT_FALSE(t.acceptButton(Door::Odd).visible()) << "even and odd are the host's";
    // Tapped although it is hidden. The single request counted below shows that this tap sent
    // nothing.
    tap(t.acceptButton(Door::Red4));
    tap(t.acceptButton(Door::Red0));
    client.pump(16);
    auto accepts = sent("Xocdia2AcceptBet");
    ASSERT_EQ(accepts.size(), 1u);
    EXPECT_EQ(eng::JsonView(accepts[0])["data"]["betSelection"].str(), "SELECTION_0_RED");
    change({{"phase", "PHASE_2_SHAKE"}});
    EXPECT_FALSE(t.acceptButton(Door::Red0).visible());
    // The same button that worked a moment ago. Once the phase is over the tap must send nothing,
    // so the count stays at 1.
    tap(t.acceptButton(Door::Red0));
    client.pump(16);
    EXPECT_EQ(sent("Xocdia2AcceptBet").size(), 1u);

    client.push({{"method", "player_leave_room"}, {"data", {{"player", {{"id", kLeft}}}}}});
    EXPECT_FALSE(t.hostSeat().visible()) << "the host's leave hides the host's seat";
    EXPECT_TRUE(t.housePlate().visible()) << "and the house holds the bank again";
}

TEST_F(XocDiaPushed, TheBankMovesBetweenSeatsAndThePlayersComeBackToTheirOwn) {
    open();
    XocDiaCore& t = *table();
    PlayerView* left = dynamic_cast<PlayerView*>(t.seatAt(7));
    // The host's seat must be showing and the player's record must point to it. Otherwise later
    // changes of money or marks would go to the seat the player left.
    auto shownAsHost = [&](std::int64_t id) {
        return t.hostSeat().visible() && t.players().at(id).mv.get() == &t.hostSeat();
    };
    auto listed = [&](std::int64_t id) {
        const auto& e = t.overflowStrip().entries();
        return std::count_if(e.begin(), e.end(), [id](const XocDiaStripEntry& x) { return x.id == id; });
    };

    change({{"phase", "PHASE_0_BECOME_HOST"}, {"hostPlayerId", kFar}});
    EXPECT_TRUE(shownAsHost(kFar));
    EXPECT_EQ(listed(kFar), 0) << "the host leaves the strip for the host's seat";
    EXPECT_FALSE(t.housePlate().visible());

    // A change of host without a phase, as the bank can also pass between phases.
    change({{"hostPlayerId", kLeft}});
    EXPECT_TRUE(shownAsHost(kLeft));
    EXPECT_FALSE(left->visible());
    EXPECT_EQ(listed(kFar), 1) << "the former host returns to where it sat";

    // The host's link comes back: the host's seat, not a seat of its own.
    client.push(
        {{"method", "new_player_join_room"}, {"data", {{"player", seatedPlayer(kLeft, "Ngọc Lan")}, {"index", 3}}}});
    EXPECT_TRUE(shownAsHost(kLeft));
    EXPECT_FALSE(left->visible());

    // The own player keeps the own seat as host and gets a mark there, so the separate host's seat
    // is hidden.
    change({{"hostPlayerId", me()}});
    EXPECT_TRUE(left->visible()) << "the bank passed, the former host sits again";
    EXPECT_FALSE(t.hostSeat().visible());
    EXPECT_TRUE(t.bankMark().visible());

    // The id is not 0 but belongs to nobody at the table, so there is no player to show and the
    // table falls back to the house plate.
    change({{"hostPlayerId", 12'345}});
    EXPECT_FALSE(t.bankMark().visible());
    EXPECT_TRUE(t.housePlate().visible()) << "a host of no record: the house plate";
}

TEST_F(XocDiaPushed, BalancesLeaveMarksAndTheMessagesThatChangeNothing) {
    open();
    XocDiaCore& t = *table();
    auto* own = dynamic_cast<PlayerView*>(t.seatAt(0));
    auto* right = dynamic_cast<PlayerView*>(t.seatAt(1));
    // Id 777 is nobody at this table, and the far player has a record but no seat. Both have to be
    // passed over without stopping the entries beside them.
    change({{"phase", "PHASE_2_SHAKE"},
            {"players_data", {{{"id", kRight}, {"money", 61'000}}, {{"id", 777}, {"money", 5}}}},
            {"register_leave_ids", {kRight, kFar, 777}}});
    EXPECT_EQ(t.players().at(kRight).money, 61'000);
    EXPECT_EQ(right->plName->money(), "61.000");
    EXPECT_TRUE(right->plContent->leaveShown());
    EXPECT_FALSE(own->plContent->leaveShown());

    // Replies to the bets and the bank, and a room that plays, leave the table as it was.
    const std::string before = t.door(Door::Even).totalText();
    for (const char* callId : {"75", "76", "77"})
        client.push({{"success", true}, {"callId", callId}, {"data", {{"hostPlayerId", kRight}}}});
    client.push({{"method", "room_is_playing"}, {"data", eng::Json::object()}});
    EXPECT_EQ(t.host(), 0);
    EXPECT_TRUE(t.housePlate().visible());
    EXPECT_EQ(t.door(Door::Even).totalText(), before);

    // The push carries no amount. The seat redraws from the shared player data, which is why it is
    // changed first.
    MainData::getInstall().player().money = 42'000;
    client.push({{"method", "player_data_change"}, {"data", eng::Json::object()}});
    EXPECT_EQ(own->plName->money(), "42.000");
}

TEST_F(XocDiaPushed, TheBowlLaysEachOutcomeOutInItsQuartersAndLifts) {
    open();
    XocDiaBat& bowl = table()->bowl();
    auto picture = [] {
        return eng::make<eng::Texture>(eng::make<eng::TextureData>(nullptr, 0, 17, 18, false), eng::Rect{0, 0, 17, 18});
    };
    // Two separate textures of the same size, so that comparing the pointers tells red from white.
    const auto red = picture(), white = picture();
    GameAssets::getInstall().setLookup([&](std::string_view name) {
        // Frames are looked up under their name and a suffix.
        return name.starts_with("XDIconDo") ? red : name.starts_with("XDIconTrang") ? white : eng::Ref<eng::Texture>();
    });
    struct Quarter {
        float x0, x1, y0, y1;
    };
    // The quarters meet at x 59 and y 65. A chip may lie anywhere inside its own quarter, so the
    // test checks ranges; keeping to them stops the chips from piling up on each other.
    constexpr std::array<Quarter, 4> kQuarters = {
        {{40, 59, 50, 65}, {59, 95, 50, 65}, {40, 59, 65, 90}, {59, 95, 65, 90}}};
    struct Case {
        const char* outcome;
        int red; // -1: no pictures
    };
    for (const Case& c : {Case{"OUTCOME_0_RED", 0}, Case{"OUTCOME_1_RED", 1}, Case{"OUTCOME_2_RED", 2},
                          Case{"OUTCOME_3_RED", 3}, Case{"OUTCOME_4_RED", 4}, Case{"OUTCOME_9_RED", -1}}) {
        bowl.reset();
        // Lets the bowl close first, so that the lift checked further down belongs to this outcome
        // and not to the one before.
        client.pump(300);
        bowl.showResult(c.outcome);
        for (std::size_t i = 0; i < 4; ++i) {
            const eng::Image& chip = bowl.chip(i);
            // The first chips are the red ones: with one red, chip 0 is red and chips 1 to 3 are
            // white. An outcome the table doesn't know gives no picture at all, though the chips
            // still get their places.
            const auto& expected = c.red < 0 ? eng::Ref<eng::Texture>() : int(i) < c.red ? red : white;
            EXPECT_EQ(chip.texture().get(), expected.get()) << c.outcome << " chip " << i;
            const Quarter& q = kQuarters[i];
            EXPECT_TRUE(chip.x() >= q.x0 && chip.x() <= q.x1 && chip.y() >= q.y0 && chip.y() <= q.y1)
                << c.outcome << " chip " << i << " at " << chip.x() << ", " << chip.y();
        }
        client.pump(300);
        EXPECT_EQ(bowl.bowl().position(), XocDiaBat::kLifted) << c.outcome << ": the bowl lifts all the same";
    }
    // The asset singleton outlives this test and the lookup refers to its local textures, so it
    // has to be taken out before they go.
    GameAssets::getInstall().setLookup({});
}

TEST_F(XocDiaPushed, TheHostSliderSendsItsShareOfTheDoor) {
    open();
    XocDiaScrollCanHost& slider = table()->hostSlider();
    struct Case {
        int type;
        double value;
        const char* selection;
        const char* caption; // "" when the value did not move
        double ratio;
    };
    // Type 1 is even and type 2 is odd. The last case leaves the value at 0, so the caption stays,
    // but the button still sends a share of 0.
    for (const Case& c :
         {Case{1, 1'000'000, "SELECTION_EVEN", "Cân   cửa Chẵn  1M", 1},
          Case{2, 500'000, "SELECTION_ODD", "Cân   cửa Lẻ  500K", .5}, Case{2, 0, "SELECTION_ODD", "", 0}}) {
        slider.setVisible(true);
        slider.setMinMax(0, 1'000'000, c.type);
        const std::string before = slider.caption();
        slider.slider().setValue(c.value);
        if (*c.caption)
            EXPECT_EQ(slider.caption(), c.caption);
        else
            EXPECT_EQ(slider.caption(), before) << "a slider that did not move keeps its caption";
        tap(slider.acceptButton());
        client.pump(16);
        // The list grows from case to case, so the last request is the one to look at.
        auto accepts = sent("Xocdia2AcceptBet");
        ASSERT_FALSE(accepts.empty());
        EXPECT_EQ(eng::JsonView(accepts.back())["data"]["betSelection"].str(), c.selection);
        EXPECT_DOUBLE_EQ(eng::JsonView(accepts.back())["data"]["ratio"].num(), c.ratio);
        EXPECT_FALSE(slider.visible());
    }
}

TEST_F(XocDiaPushed, TheResultLightsTheDoorsPaysTheSeatsAndRedrawsTheHistory) {
    open();
    XocDiaCore& t = *table();
    change({{"phase", "PHASE_2_SHAKE"},
            {"hostPlayerId", kLeft},
            {"outcomeHistory", {{"MaxLen", 10}, {"Elements", {"OUTCOME_4_RED"}}}}});
    EXPECT_TRUE(t.history().cell(0)->visible());
    // An outcome sent before its phase must stay covered.
    change({{"phase", "PHASE_2_SHAKE"}, {"shakingResult", "OUTCOME_3_RED"}});
    EXPECT_EQ(t.bowl().bowl().position(), XocDiaBat::kClosed) << "no reveal outside the result phase";

    const std::int64_t before = MainData::getInstall().player().money;
    // Covers a winner, a loser who is the host, a player with no gain and an id that nobody has.
    // The balance is taken as sent, not worked out from the winnings.
    change({{"phase", "PHASE_3_RESULT"},
            {"shakingResult", "OUTCOME_1_RED"},
            {"results",
             {{{"id", me()}, {"FinishedMoney", 120'000}, {"EndMatchWinningMoney", 20'000}},
              {{"id", kLeft}, {"FinishedMoney", 80'000}, {"EndMatchWinningMoney", -20'000}},
              {{"id", kRight}, {"FinishedMoney", 100'000}, {"EndMatchWinningMoney", 0}},
              {{"id", 777}, {"FinishedMoney", 1}, {"EndMatchWinningMoney", 1}}}},
            {"outcomeHistory", {{"MaxLen", 40}, {"Elements", eng::Json::array({"OUTCOME_2_RED", "OUTCOME_1_RED"})}}}},
           "test_money");
    EXPECT_EQ(t.players().at(me()).money, 120'000);
    EXPECT_EQ(MainData::getInstall().player().money, 120'000);
    // Guards the check above: had the player started out with 120,000, it would have passed
    // without any update.
    EXPECT_NE(before, 120'000);
    auto& host = t.hostSeat();
    EXPECT_EQ(host.plName->money(), "80.000");
    EXPECT_TRUE(host.plContent->badge().visible());
    EXPECT_EQ(host.plContent->badge().text(), "-20.000");
    auto* right = dynamic_cast<PlayerView*>(t.seatAt(1));
    EXPECT_FALSE(right->plContent->badge().visible()) << "nothing won, no badge";
    // The doors wait for the bowl to lift, so the result isn't given away early.
    EXPECT_FALSE(t.door(Door::Odd).lit());
    client.pump(300);
    EXPECT_EQ(t.bowl().bowl().position(), XocDiaBat::kLifted);
    // One red is an odd number, so the door for odd and the door for exactly one red light up
    // together.
    EXPECT_TRUE(t.door(Door::Odd).lit());
    EXPECT_TRUE(t.door(Door::Red1).lit());
    EXPECT_FALSE(t.door(Door::Even).lit());
    EXPECT_EQ(t.history().cell(1)->visible(), false) << "the strip waits 3 s";
    client.pump(3'000);
    EXPECT_TRUE(t.history().cell(1)->visible());
    EXPECT_FALSE(t.history().cell(2)->visible());

    // The reset puts the lights out at once, while the bowl takes a moment to come down.
    aboutToStart();
    EXPECT_FALSE(t.door(Door::Odd).lit());
    client.pump(300);
    EXPECT_EQ(t.bowl().bowl().position(), XocDiaBat::kClosed);
}

TEST_F(XocDiaPushed, MissingDurationsSkipTheCountDownAndAClosedTableRunsNothing) {
    // The lengths of the phases come from the game's data. Without it there is nothing to count
    // down from, but the phase must still be acted on.
    MainData::getInstall().currentGameData.reset();
    open();
    XocDiaCore& t = *table();
    change({{"phase", "PHASE_1_BET"}, {"hostPlayerId", 0}});
    EXPECT_FALSE(t.phaseCountDown().visible());
    // Leaves the lift of the bowl and the new history pending, so the table is closed with work
    // still to come.
    change({{"phase", "PHASE_3_RESULT"},
            {"shakingResult", "OUTCOME_0_RED"},
            {"outcomeHistory", {{"MaxLen", 1}, {"Elements", {"X"}}}}});
    eng::WeakRef<XocDiaCore> gone(&t);
    ControllScreen::getInstall().changeScreen(ConfigNameScreen::SELECT_GAME);
    // Past the 3 s that the history waits. A callback that held the table would keep it alive, and
    // the weak reference would show it.
    client.pump(4'000);
    EXPECT_FALSE(gone);
}

/// The client at a Xóc Đĩa table of the stand-in, entered as the lobby enters one.
struct XocDiaClient : ::testing::Test {
    test::ClientFixture client;

    void SetUp() override {
        client.startLayers();
        client.login();
        client.joinStakeTable(xocDiaGame(), kStake);
        ASSERT_NE(table(), nullptr);
    }
};

TEST_F(XocDiaClient, AHandOfTheStandInRunsToItsResult) {
    XocDiaCore& t = *table();
    EXPECT_EQ(t.players().size(), 9u);
    EXPECT_EQ(t.overflowStrip().entries().size(), 1u) << "the ninth player waits in the strip";
    // Set before the hand begins. Two reds are even, so the bets placed below are on the winning
    // door.
    client.server.fixNextDeal("xocdia2", {{"outcome", "OUTCOME_2_RED"}});
    client.pump(1'000 + 5'000 + 5'100); // the countdown, the hand's start and the bank's phase
    ASSERT_TRUE(t.bettingOpen());
    for (int i = 0; i < 3; ++i) {
        t.doorButton(Door::Even).dispatch(eng::events::TRIGGERED);
        // Time for the bet to reach the server and for the new amount to come back, as the door
        // shows only what the server reports.
        client.pump(200);
    }
    EXPECT_EQ(t.door(Door::Even).getMeMoney(), 3 * kStake);
    // The first bet is also the first report of the own player and flies nothing. The other
    // players may add chips of their own, so this is a lower limit.
    EXPECT_GE(t.chipLayer().numChildren(), 2) << "the bets after the first fly in";
    // The rest of the hand: betting, the two rounds of accepting and the shake, with 0.4 s on top
    // for the bowl to lift.
    client.pump(15'000 + 5'000 + 5'000 + 3'000 + 400);
    EXPECT_TRUE(t.door(Door::Even).lit());
    const auto* account = client.server.accounts().byId(me());
    EXPECT_EQ(t.players().at(me()).money, account->money);
    EXPECT_EQ(MainData::getInstall().player().money, account->money);
    // The history is drawn 3 s after the result, so it is counted only now.
    client.pump(3'000);
    int shown = 0;
    for (int i = 0; i < t.history().cells(); ++i) shown += t.history().cell(i)->visible() ? 1 : 0;
    EXPECT_EQ(shown, 22) << "the outcomes so far, this one among them";
}
