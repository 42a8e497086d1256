#include "StandinFixture.h"

#include <algorithm>
#include <map>
#include <set>

using eng::Json;
using eng::JsonView;

/// A player at a Tiến Lên table of the stand-in, on the test's clock.
struct TienLenTable : StandinFixture {
    Json sit(const std::string& code = "tienlen", std::int64_t stake = 1'000) { return sitAt(code, stake); }
    // Gives nothing back, unlike ask: the test reads the answer through lastReply with the same
    // call id.
    void send(const std::string& method, const std::string& callId, Json data = Json::object()) {
        sendMove("tienlen", method, callId, std::move(data));
    }
    // Moves the clock in steps of 100 ms and polls after each, so pushes due at different times
    // arrive in turn rather than after one jump. A span that is no multiple of 100 is rounded up:
    // 250 runs three steps and advances 300.
    void advance(eng::Millis ms) {
        for (eng::Millis step = 0; step < ms; step += 100) {
            context.clock().advance(100);
            socket.poll();
        }
    }
    // Needs the seat number that sitting down fills in, so call it after sit and before the hand
    // is dealt.
    void fixMyHand(const std::vector<std::string>& mine) { server.fixNextHand("tienlen", mySeat, mine); }
};

namespace {
// Thirteen cards with the three of spades, a second three and no two: the seat has to lead, can
// lead a pair, and the refusal cases know which cards it lacks.
const std::vector<std::string> kLowHand = {"s 3", "c 3",  "d 4", "h 5", "s 6", "c 7", "d 8",
                                           "h 9", "s 10", "c j", "d q", "h k", "c k"};

} // namespace

TEST_F(TienLenTable, APlayerSitsWithBotsAndTheHandIsCountedDownAndDealt) {
    Json reply = sit();
    JsonView data = JsonView(reply)["data"];
    ASSERT_TRUE(JsonView(reply)["success"].boolean()) << reply;
    EXPECT_EQ(data["game_code"].str(), "tienlen");
    EXPECT_EQ(data["requirement"].i64(), 1'000);
    EXPECT_EQ(data["players"].size(), 4u);
    EXPECT_GE(mySeat, 0);
    data["players"].forEachMember([&](std::string_view, JsonView p) {
        if (p["id"].i64() != me) {
            EXPECT_GT(p["id"].i64(), std::int64_t(1) << 32) << "bots have 64-bit ids";
        }
        EXPECT_FALSE(p["display_name"].str().empty());
        EXPECT_GT(p["currency"]["money"].i64(), 0);
    });
    EXPECT_FALSE(data.has("session"));
    EXPECT_EQ(JsonView(ask("get_current_room", "22"))["data"]["id"].i64(), data["id"].i64());

    Json count = until(method("tienlen_money_about_to_start_game"), 2'000);
    EXPECT_EQ(JsonView(count)["data"]["seconds"].i64(), 5);
    Json start = until(method("tienlen_money_start_game_session"), 5'100);
    ASSERT_FALSE(start.is_null());
    EXPECT_EQ(JsonView(start)["data"]["cards"].size(), 13u);
    EXPECT_EQ(JsonView(start)["data"]["players_id"].size(), 4u);
    // Clearing first makes the silence check cover just the time since the start push. With 5,300
    // ms of silence and a wait of 200 ms after it, the first turn has to come about 5.3 to 5.5
    // seconds after the deal.
    heard.clear();
    advance(5'300);
    EXPECT_TRUE(heard.empty()) << "the first turn waits for the deal to land";
    Json change = until(method("tienlen_money_change_game_session"), 200);
    JsonView s = JsonView(change)["data"];
    EXPECT_EQ(s["cards"].size(), 13u);
    EXPECT_EQ(s["player_ids_in_round"].size(), 4u);
    EXPECT_EQ(s["turn_counter"].i64(), 0);
    EXPECT_EQ(s["turn_time"].i64(), 30);
    EXPECT_TRUE(s.has("current_player_id_turn"));
    EXPECT_FALSE(s.has("all_moves_of_current_turn"));
    // The same request gave a room without a session before the countdown; now it carries the
    // running hand with the player's own 13 cards.
    EXPECT_EQ(JsonView(ask("get_current_room", "22"))["data"]["session"]["cards"].size(), 13u);
}

TEST_F(TienLenTable, OnlyLegalPlaysOnTheOwnTurnAreTaken) {
    sit();
    fixMyHand(kLowHand); // the three of spades: the own seat leads the table's first hand
    ASSERT_FALSE(until(method("tienlen_money_change_game_session")).is_null());
    struct Case {
        std::vector<std::string> cards;
        const char* error;
    };
    // An empty card list stands for a skip. The cases also fix the order of the checks: "h 2" is
    // reported as a card not held, not as a missing smallest card, so ownership is tested first.
    // The last two contain the three of spades, which leaves their shape as the sole reason for
    // refusal.
    for (const Case& c : {Case{{}, "err:cannot_skip_first_turn"}, Case{{"c 3"}, "err:first_turn_need_smallest"},
                          Case{{"h 2"}, "err:no_cards_like_that"}, Case{{"s 3", "s 3"}, "err:no_cards_like_that"},
                          Case{{"x 3"}, "err:no_cards_like_that"}, Case{{"s 3", "d 4"}, "err:invalid_move"},
                          Case{{"s 3", "d 4", "s 6"}, "err:invalid_move"}}) {
        // Without this, a push or reply from the previous case could satisfy or spoil the checks
        // below.
        heard.clear();
        if (c.cards.empty())
            send("tienlen_skip_turn", "49");
        else
            send("tienlen_play_cards", "48", {{"cards", c.cards}});
        EXPECT_EQ(JsonView(lastReply(c.cards.empty() ? "49" : "48"))["error"]["message"].str(), c.error);
        // Pushes carry a "method" and replies do not, so this finds any table change sent out
        // despite the refusal.
        EXPECT_TRUE(std::none_of(heard.begin(), heard.end(), [](const Json& m) { return m.contains("method"); }))
            << "a refused play changes nothing";
    }
    heard.clear();
    // The pair is sent with clubs first and comes back with spades first, so the table shows cards
    // in the server's order and not the sender's. Two cards leave 13 - 2 = 11 in the hand.
    send("tienlen_play_cards", "48", {{"cards", {"c 3", "s 3"}}});
    EXPECT_TRUE(JsonView(lastReply("48"))["success"].boolean());
    Json change = until(method("tienlen_money_change_game_session"), 0);
    JsonView s = JsonView(change)["data"];
    EXPECT_EQ(s["cards_on_table"].raw(), Json({"s 3", "c 3"}));
    EXPECT_EQ(s["owner_id_of_cards_on_table"].i64(), me);
    EXPECT_EQ(s["all_moves_of_current_turn"].size(), 1u);
    EXPECT_EQ(s["turn_counter"].i64(), 1);
    EXPECT_EQ(s["cards"].size(), 11u);
    EXPECT_NE(s["current_player_id_turn"].i64(), me);

    heard.clear();
    // The four of diamonds is still in the hand, so the turn is the reason for the refusal and not
    // a missing card.
    send("tienlen_play_cards", "48", {{"cards", {"d 4"}}});
    EXPECT_EQ(JsonView(lastReply("48"))["error"]["message"].str(), "err:not_current_turn");
}

TEST_F(TienLenTable, BotsPlayLegalMovesAndTheHandSettles) {
    sit();
    const std::int64_t before = server.accounts().byId(me)->money;
    // Holds the cards of the whole hand, across tricks; a failed insert means that a card was
    // played twice.
    std::set<std::string> played;
    std::size_t trickMoves = 0, lastSize = 0;
    std::int64_t paidInTurn = 0;
    Json finish = until([&](JsonView m) {
        if (m["method"].str() == "tienlen_money_change_game_session") {
            JsonView moves = m["data"]["all_moves_of_current_turn"];
            // A push may repeat the moves already seen, for instance after a pass, so a move is
            // examined only when the list has grown. Going from one entry to two, the last entry
            // is the new move.
            if (moves.size() > trickMoves) {
                JsonView move = moves[moves.size() - 1];
                move.forEach([&](JsonView card) { EXPECT_TRUE(played.insert(card.str()).second) << card.str(); });
                // A size of 0 marks a fresh trick, which may open with any number of cards. After
                // a pair, another pair passes, three cards fail and four cards pass.
                EXPECT_TRUE(!lastSize || move.size() == lastSize || move.size() >= 4) << "only a bomb changes the size";
                lastSize = move.size();
            }
            trickMoves = moves.size();
            // A push without the list means that the trick is over, so the next lead is not
            // compared with the old size.
            if (!moves.exists()) lastSize = 0;
            JsonView pay = m["data"]["result_in_turn"];
            // Entry 1 is the payer, entry 2 the amount and entry 3 the receiver. These payments
            // move money during the hand and are not part of the final result's change, so they
            // are summed apart.
            if (pay[1].i64() == me) paidInTurn -= pay[2].i64();
            if (pay[3].i64() == me) paidInTurn += pay[2].i64();
        }
        return m["method"].str() == "tienlen_money_finish_game_session";
    });
    ASSERT_FALSE(finish.is_null()) << "the hand ends, the own seat passing or leading on time-outs";
    JsonView data = JsonView(finish)["data"];
    std::int64_t sum = 0;
    int winners = 0;
    data["results"].forEach([&](JsonView r) {
        sum += r["change"].i64();
        // Rank 0 is the winner; the comparison adds 1 for that entry and 0 for the others.
        winners += r["rank"].i64() == 0;
        if (r["id"].i64() == me) {
            EXPECT_EQ(r["money"].i64(), server.accounts().byId(me)->money);
            // For example, 100,000 before the hand, 2,000 received during it and a final change of
            // -5,000 must leave 97,000.
            EXPECT_EQ(r["money"].i64(), before + paidInTurn + r["change"].i64());
        }
    });
    EXPECT_EQ(sum, 0) << "what the losers pay, the winner gets";
    EXPECT_EQ(winners, 1);
    EXPECT_EQ(data["results"].size(), 4u);
    EXPECT_EQ(data["players_cards"].size(), 4u);
    EXPECT_EQ(data["current_player_id_turn"].i64(), 0);
    EXPECT_FALSE(until(method("player_data_change"), 0).is_null());
    EXPECT_FALSE(until(method("tienlen_money_about_to_start_game"), 6'000).is_null()) << "and the next hand comes";
}

TEST_F(TienLenTable, HandsFollowOneAnotherAndBotsComeAndGo) {
    sit();
    int hands = 0, arrivals = 0, departures = 0;
    // The predicate counts and returns false, so the wait uses up its full hour of test time,
    // 3,600,000 ms, instead of stopping at a push.
    until(
        [&](JsonView m) {
            hands += m["method"].str() == "tienlen_money_finish_game_session";
            arrivals += m["method"].str() == "new_player_join_room";
            departures += m["method"].str() == "player_leave_room";
            EXPECT_NE(m["data"]["player"]["id"].i64(), me) << "the player stays while it neither leaves nor goes";
            return false;
        },
        60 * 60'000);
    EXPECT_GE(hands, 5);
    EXPECT_GT(arrivals, 0);
    // Equal counts mean that the table has as many players at the end of the hour as at its start.
    EXPECT_EQ(arrivals, departures);
}

TEST_F(TienLenTable, AnInstantWinEndsTheHandAtTheDeal) {
    sit();
    // Four twos decide the hand by themselves; the other nine cards just fill it up to 13.
    fixMyHand({"s 2", "c 2", "d 2", "h 2", "s 3", "c 4", "d 5", "h 6", "s 7", "c 8", "d 9", "h 10", "s j"});
    Json finish = until(method("tienlen_money_finish_game_session"), 13'000);
    ASSERT_FALSE(finish.is_null());
    JsonView results = JsonView(finish)["data"]["results"];
    results.forEach([&](JsonView r) {
        const bool mine = r["id"].i64() == me;
        EXPECT_EQ(r["instant_win_type"].str(), mine ? "4_2_cards" : "");
        EXPECT_EQ(r["rank"].i64() == 0, mine);
        // At a stake of 1,000 a loser pays 26 stakes, 26,000, and the winner collects three times
        // that, 78,000, so the changes add up to zero.
        EXPECT_EQ(r["change"].i64(), mine ? 3 * 26'000 : -26'000);
        EXPECT_EQ(r["card_types_left"].size(), 0u);
    });
}

TEST_F(TienLenTable, TheLeaveComesAfterTheHandAndCanBeWithdrawn) {
    sit();
    ASSERT_FALSE(until(method("tienlen_money_start_game_session")).is_null());
    // Registered, withdrawn and registered again: the list of leaving ids must then hold the
    // player exactly once, so neither the withdrawal nor the repeat may leave a trace.
    send("register_leave", "31");
    EXPECT_TRUE(JsonView(lastReply("31"))["success"].boolean());
    send("unregister_leave", "32");
    EXPECT_TRUE(JsonView(lastReply("32"))["success"].boolean());
    send("register_leave", "31");
    EXPECT_EQ(JsonView(ask("get_current_room", "22"))["data"]["register_leave_ids"].raw(), Json({me}));
    // A finish push found below must belong to this wait, which ends at the player's own leave
    // push.
    heard.clear();
    Json gone = until(
        [&](JsonView m) { return m["method"].str() == "player_leave_room" && m["data"]["player"]["id"].i64() == me; });
    ASSERT_FALSE(gone.is_null());
    EXPECT_NE(
        std::find_if(heard.begin(), heard.end(),
                     [](const Json& m) { return JsonView(m)["method"].str() == "tienlen_money_finish_game_session"; }),
        heard.end())
        << "the hand was played out first";
    EXPECT_FALSE(ask("get_current_room", "22").contains("data"));
    EXPECT_EQ(JsonView(ask("register_leave", "31"))["error"]["message"].str(), "err:player_not_in_game");
    EXPECT_TRUE(JsonView(ask("join_requirement", "72",
                             {{"game_code", "tienlen"}, {"currency_type", "money"}, {"requirement", 1'000}}))["success"]
                    .boolean())
        << "and the player may sit down again";
}

TEST_F(TienLenTable, ALoginDuringTheHandFindsItAndAnAbsentPlayerGoesAfterIt) {
    sit();
    ASSERT_FALSE(until(method("tienlen_money_change_game_session")).is_null());
    socket.close();
    advance(1'000);
    connect();
    login();
    Json room = ask("get_current_room", "22");
    JsonView session = JsonView(room)["data"]["session"];
    ASSERT_TRUE(session.isObject()) << room;
    EXPECT_GT(session["cards"].size(), 0u);
    // The hand found after login must agree with the public card count, which is keyed by the
    // player id written as a string.
    EXPECT_EQ(session["cards"].size(), std::size_t(session["total_card_left"][std::to_string(me)].i64()));
    EXPECT_TRUE(session.has("current_player_id_turn"));

    // Away for the rest of the hand: the seat plays on time-outs and is let go once the hand is over.
    socket.close();
    // One jump of 30 minutes suffices here, as the closed socket has no pushes to collect on the
    // way.
    context.clock().advance(30 * 60'000);
    connect();
    login();
    EXPECT_FALSE(ask("get_current_room", "22").contains("data"));
}

TEST_F(TienLenTable, TheTwoPlayerFormSeatsOneBotAndTablesAskForMoney) {
    Json reply = sit("tienlenSolo");
    EXPECT_EQ(JsonView(reply)["data"]["players"].size(), 2u);
    EXPECT_EQ(JsonView(reply)["data"]["max_number_of_players"].i64(), 2);
    // The push names begin with the game code of the table, so this form needs its own method
    // name.
    Json start = until(method("tienlenSolo_money_start_game_session"), 7'000);
    EXPECT_EQ(JsonView(start)["data"]["players_id"].size(), 2u);
    EXPECT_EQ(JsonView(ask(
                  "join_requirement", "72",
                  {{"game_code", "tienlen"}, {"currency_type", "money"}, {"requirement", 1'000}}))["error"]["message"]
                  .str(),
              "err:already_in_another_room");

    // A new account sits at no table; with the first one, the joins below would meet the refusal
    // just checked instead of their own.
    connect();
    login("an_nguyen", "secret1", "create_new_player");
    struct Case {
        Json data;
        const char* error;
    };
    for (const Case& c :
         {Case{{{"game_code", "tienlen"}, {"currency_type", "money"}, {"requirement", 500'000}},
               "err:not_enough_money"},
          Case{{{"game_code", "nope"}, {"currency_type", "money"}, {"requirement", 100}}, "wrong_action"},
          Case{{{"game_code", "tienlen"}, {"currency_type", "gold"}, {"requirement", 100}}, "wrong_action"}})
        EXPECT_EQ(JsonView(ask("join_requirement", "72", c.data))["error"]["message"].str(), c.error);
    // The three refused joins left this account without a table, so the quick join can still seat
    // it.
    Json quick = ask("quick_join_room", "26", {{"game_code", "tienlen"}, {"currency_type", "money"}});
    EXPECT_EQ(JsonView(quick)["data"]["requirement"].i64(), 50'000) << "the highest stake the purse allows";
}
