#include "StandinFixture.h"

#include <set>

using eng::Json;
using eng::JsonView;

/// A player at a Phỏm table of the stand-in, on the test's clock.
struct PhomTable : StandinFixture {
    Json sit(const std::string& code = "phom") { return sitAt(code); }
    void send(const std::string& method, const std::string& callId, Json data = Json::object()) {
        // Set on every move, overwriting a room id the caller may have passed.
        data["room_id"] = 0;
        sendMove("phom", method, callId, std::move(data));
    }
    /// The error of the last reply to `callId`, or "" when it succeeded.
    std::string refusal(const std::string& callId) const {
        // Searches from the newest message back, so a call id used twice gives the later answer.
        // Pushes are told from replies by their "method" member.
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            if (!it->contains("method") && JsonView(*it)["callId"].str() == callId)
                return JsonView(*it)["success"].boolean() ? "" : JsonView(*it)["error"]["message"].str();
        return "<no reply>";
    }
    static bool change(JsonView m) { return m["method"].str() == "phom_money_change_game_session"; }
};

TEST_F(PhomTable, AMatchPlaysToItsSettlementWithTheOwnTurnsTimingOut) {
    sit();
    const std::int64_t before = server.accounts().byId(me)->money;
    std::set<std::string> discarded;
    // A lastDeck of -1 means that no state has been seen yet.
    int lastDeck = -1, draws = 0, eats = 0, deals = 0;
    std::int64_t eatMoney = 0;
    // The predicate doubles as a recorder: it sees each push in turn, updates the counters and
    // returns true at the settlement, which ends the wait.
    Json end = until([&](JsonView m) {
        if (m["method"].str() == "PhomNotifyMoneyEatCard") eatMoney += m["data"][std::to_string(me)].i64();
        if (!change(m)) return false;
        JsonView s = m["data"];
        // The settlement is left out because it shows all four hands.
        if (s.has("mapPlayerIdToHand") && !s.has("results")) {
            EXPECT_EQ(s["mapPlayerIdToHand"].size(), 1u) << "the own hand only";
            // Counts a deal only when the very first state carries the hand, so the later check
            // for 1 shows that the match opened with it.
            deals += lastDeck == -1;
        }
        const int deck = s["deckLen"].i32();
        // A pile one card smaller than in the last state is a draw; an unchanged pile means
        // another kind of move.
        if (lastDeck != -1 && deck == lastDeck - 1) ++draws;
        EXPECT_TRUE(lastDeck == -1 || deck == lastDeck || deck == lastDeck - 1) << "one card at a time";
        if (s["isEaten"].boolean()) {
            ++eats;
            EXPECT_EQ(deck, lastDeck) << "an eat leaves the pile";
        }
        if (s.has("poppedCard")) {
            // insert reports false for a card already in the set, so a discard repeated in a later
            // state fails here.
            EXPECT_TRUE(discarded.insert(s["poppedCard"].str()).second) << "each discard named once";
        }
        lastDeck = deck;
        return s.has("results");
    });
    ASSERT_FALSE(end.is_null()) << "the match ends on time-outs and the bots' play";
    JsonView s = JsonView(end)["data"];
    EXPECT_EQ(deals, 1);
    // The usual deal gives the starter ten cards and the others nine each: 52 - 10 - 27 = 15.
    EXPECT_EQ(lastDeck, 15 - draws) << "every draw from a pile of fifteen";
    // A full hand ends the match early, so the count of sixteen discards holds only without one.
    if (!s["isSomeoneHas9FullCombos"].boolean() && !s["isSomeoneHas10FullCombos"].boolean()) {
        EXPECT_EQ(discarded.size(), 16u) << "four discards each, each named in one push only";
    }
    (void)eats;
    std::int64_t sum = 0;
    s["results"].forEach([&](JsonView r) {
        sum += r["EndMatchWinningMoney"].i64();
        if (r["id"].i64() == me) {
            EXPECT_EQ(r["FinishedMoney"].i64(), server.accounts().byId(me)->money);
            // Money for eaten cards is booked during play and is not part of the final winnings,
            // so it is added apart.
            EXPECT_EQ(r["FinishedMoney"].i64(), before + eatMoney + r["EndMatchWinningMoney"].i64());
        }
    });
    EXPECT_EQ(sum, 0) << "what the losers pay, the winner gets";
    EXPECT_EQ(s["results"].size(), 4u);
    EXPECT_EQ(s["mapPlayerIdToHand"].size(), 4u) << "every hand is shown";
    EXPECT_FALSE(until(method("phom_money_about_to_start_game"), 6'000).is_null()) << "and the next match comes";
}

TEST_F(PhomTable, MovesOutOfTurnOrPhaseAreRefused) {
    sit();
    Json hands = Json::array();
    // Only the own hand is fixed; the other seats get empty arrays.
    for (int seat = 0; seat < 4; ++seat)
        hands.push_back(seat == mySeat ? Json{"3s", "4s", "5s", "7h", "7d", "7c", "9c", "Jd", "Kh", "2d"}
                                       : Json::array());
    server.fixNextDeal("phom", {{"hands", hands}});
    Json first = until(&PhomTable::change);
    ASSERT_FALSE(first.is_null());
    JsonView s = JsonView(first)["data"];
    // The fixed cards do not say who starts, so the expected errors depend on whose turn the first
    // state names.
    const bool mine = s["turnPlayerId"].i64() == me;
    send("PhomDrawCard", "78");
    // The starter already holds ten cards and must discard, so drawing is refused even on the own
    // turn.
    EXPECT_EQ(refusal("78"), mine ? "isDrawnOrEaten" : "err:not_current_turn");
    send("PhomShowCombosByUser", "83", {{"cardsToShow", {"3s", "4s", "5s"}}});
    EXPECT_EQ(refusal("83"), mine ? "itIsNotFinalRound" : "err:not_current_turn");
    // The discards below can be judged by their cards only on the own turn.
    if (!mine) return;
    send("PhomPopCard", "80", {{"cardString", "Qs"}});
    EXPECT_EQ(refusal("80"), "err:no_cards_like_that");
    send("PhomPopCard", "80", {{"cardString", "kh"}});
    EXPECT_EQ(refusal("80"), "") << "identifiers in any case";
}

TEST_F(PhomTable, ALoginDuringTheMatchFindsItsState) {
    sit();
    ASSERT_FALSE(until(&PhomTable::change).is_null());
    // The predicate is never true, so this simply lets three seconds of the match pass.
    until([](JsonView) { return false; }, 3'000);
    socket.close();
    // Lets the closing be handled before a new connection is opened.
    socket.poll();
    connect();
    login();
    Json room = ask("get_current_room", "22");
    JsonView session = JsonView(room)["data"]["session"];
    ASSERT_TRUE(session.exists());
    EXPECT_EQ(session["player_ids"].size(), 4u);
    // Nine cards between turns, or ten while a discard is due.
    EXPECT_EQ(session["mapPlayerIdToHand"][std::to_string(me)].size() >= 9, true);
    EXPECT_TRUE(session["deckLen"].isNumber());
    EXPECT_TRUE(session["turnPlayerId"].isNumber());
}

TEST_F(PhomTable, AFullHandEndsTheMatchAtOnce) {
    sit();
    Json hands = Json::array();
    // Three full combinations, a run of spades, three sevens and a run of clubs, make nine cards;
    // the king is left over.
    for (int seat = 0; seat < 4; ++seat)
        hands.push_back(seat == mySeat ? Json{"3s", "4s", "5s", "7h", "7d", "7c", "9c", "Tc", "Jc", "Kh"}
                                       : Json::array());
    server.fixNextDeal("phom", {{"hands", hands}});
    Json end = until([](JsonView m) { return change(m) && m["data"].has("results"); });
    ASSERT_FALSE(end.is_null());
    JsonView s = JsonView(end)["data"];
    // Which flag is set depends on whether nine or ten cards count, so either will do.
    EXPECT_TRUE(s["isSomeoneHas9FullCombos"].boolean() || s["isSomeoneHas10FullCombos"].boolean());
    EXPECT_GE(s["instantWinHand"].size(), 3u);
    EXPECT_FALSE(s.has("poppedCard")) << "no last discard to play";
    s["results"].forEach([&](JsonView r) {
        if (r["id"].i64() == me) {
            // Three losers pay five stakes of 1,000 each, 15,000 in all.
            EXPECT_EQ(r["EndMatchWinningMoney"].i64(), 3 * 5 * 1'000) << "five stakes from each";
        }
    });
}
