/*
 * Checks that a TLMN session message, the start of a hand and the countdown are read from JSON
 * into typed members. The first test fills the members with a mix of numbers and numeric text, and
 * the second feeds wrong types and expects each member to come out absent or empty. Reading must
 * not fail on such input, as a message may carry only some of the members.
 */
#include "game/controller/playgame/TLMNSession.h"

#include <gtest/gtest.h>

using namespace game;

namespace {
TLMNSession read(const char* text) { return TLMNSession::read(eng::Json::parse(text)); }
} // namespace

TEST(TLMNSession, ReadsEveryMemberOfARunningHand) {
    // Ids above 32 bits show up narrowing, and some ids and counts are text on purpose. The key
    // "x" is no player id.
    const TLMNSession s = read(R"({
        "matchId": 9000000000123, "player_ids_in_round": [9000000000001, "7"], "cards": ["s 3", "h 2"],
        "total_card_left": {"9000000000001": 11, "7": "9", "x": 3},
        "cards_on_table": ["c 4", "d 4"], "owner_id_of_cards_on_table": 7,
        "all_moves_of_current_turn": [["s 3"], ["c 4", "d 4"]],
        "current_player_id_turn": 9000000000001, "turn_counter": 2, "turn_time": 21.5,
        "players_cards": {"7": ["h 5"], "8": []},
        "result_in_turn": [0, 7, "15000", 9000000000001],
        "results": [{"id": 7, "money": 6000000000, "change": -15000, "rank": 2, "instant_win_type": "",
                     "card_types_left": ["s_2", "qua_cards"]}]})");
    // A numeric matchId is kept as text.
    EXPECT_EQ(s.matchId, "9000000000123");
    EXPECT_EQ(s.player_ids_in_round, (std::vector<std::int64_t>{9000000000001, 7}));
    EXPECT_TRUE(s.inRound(7));
    EXPECT_FALSE(s.inRound(8));
    EXPECT_EQ(s.cards, (CardIds{"s 3", "h 2"}));
    // The entry under "x" is dropped, and the text "9" counts as 9.
    EXPECT_EQ(s.total_card_left, (std::vector<std::pair<std::int64_t, int>>{{9000000000001, 11}, {7, 9}}));
    EXPECT_EQ(s.cards_on_table, (CardIds{"c 4", "d 4"}));
    EXPECT_EQ(s.owner_id_of_cards_on_table, 7);
    ASSERT_TRUE(s.all_moves_of_current_turn);
    EXPECT_EQ(s.all_moves_of_current_turn->size(), 2u);
    EXPECT_EQ(s.current_player_id_turn, 9000000000001);
    EXPECT_EQ(s.turn_counter, 2);
    EXPECT_DOUBLE_EQ(s.turn_time, 21.5);
    // A null pointer means that the player's cards were not sent, an empty list that they were
    // sent and none are left. Player 8 is the second case and player 9 the first, so callers must
    // test the pointer before using it.
    ASSERT_NE(s.shownCards(8), nullptr);
    EXPECT_TRUE(s.shownCards(8)->empty());
    EXPECT_EQ(s.shownCards(9), nullptr);
    ASSERT_TRUE(s.result_in_turn);
    // The array is read by position: the payer at index 1, the amount at 2 and the receiver at 3.
    EXPECT_EQ(s.result_in_turn->payer, 7);
    EXPECT_EQ(s.result_in_turn->amount, 15000);
    EXPECT_EQ(s.result_in_turn->receiver, 9000000000001);
    ASSERT_EQ(s.results.size(), 1u);
    EXPECT_EQ(s.results[0].money, 6000000000);
    EXPECT_EQ(s.results[0].change, -15000);
    EXPECT_EQ(s.results[0].rank, 2);
    EXPECT_EQ(s.results[0].card_types_left, (std::vector<std::string>{"s_2", "qua_cards"}));
}

TEST(TLMNSession, MissingOrMistypedMembersAreAbsent) {
    // The first four texts have no members at all or are no object; the last has each member with
    // a wrong type or, for result_in_turn, too few entries.
    for (const char* text : {"{}", "[]", "null", "7",
                             R"({"matchId": {}, "player_ids_in_round": "7", "cards": "s 3", "total_card_left": [],
                                 "cards_on_table": {}, "all_moves_of_current_turn": 3, "current_player_id_turn": null,
                                 "players_cards": [], "result_in_turn": [0, 7], "results": {"id": 7}})"}) {
        const TLMNSession s = read(text);
        EXPECT_FALSE(s.matchId) << text;
        EXPECT_TRUE(s.player_ids_in_round.empty());
        // Cards, moves, the current player and the turn result can be told apart as absent, which
        // an update needs to leave the old value alone. The plain lists below only become empty.
        EXPECT_FALSE(s.cards);
        EXPECT_TRUE(s.total_card_left.empty());
        EXPECT_TRUE(s.cards_on_table.empty());
        // A number instead of the list means no moves were sent, not that the turn has none.
        EXPECT_FALSE(s.all_moves_of_current_turn);
        EXPECT_FALSE(s.current_player_id_turn);
        EXPECT_TRUE(s.players_cards.empty());
        // Two entries are too few for payer, amount and receiver, so nothing is read rather than a
        // part of it.
        EXPECT_FALSE(s.result_in_turn);
        EXPECT_TRUE(s.results.empty());
    }
}

TEST(TLMNSession, ReadsTheStartAndTheCountdown) {
    const TLMNStart start = TLMNStart::read(eng::Json::parse(R"({"cards": ["s 3", "c 3"], "players_id": [1, "2"]})"));
    EXPECT_EQ(start.cards, (CardIds{"s 3", "c 3"}));
    // Player ids may be numbers or text within the same list, and their order is kept.
    EXPECT_EQ(start.players_id, (std::vector<std::int64_t>{1, 2}));
    EXPECT_DOUBLE_EQ(TLMNAboutToStart::read(eng::Json::parse(R"({"seconds": "5"})")).seconds, 5);
    // Without a readable number of seconds the countdown is 0.
    EXPECT_DOUBLE_EQ(TLMNAboutToStart::read(eng::Json::parse("[]")).seconds, 0);
}
