/*
 * Checks the rules of the TLMN table that need no screen: which buttons the action bar shows,
 * which banners and titles a result brings, and how long the deal takes. Results are read through
 * TLMNSession first, so those cases cover the way from JSON to the plan for each seat.
 */
#include "game/controller/playgame/TLMNRules.h"

#include <gtest/gtest.h>

using namespace game;

TEST(TLMNRules, TheActionBarFollowsTheTurn) {
    using enum TLMNButton;
    using Bar = std::vector<TLMNButton>;
    constexpr std::int64_t me = 5, other = 6;
    struct Case {
        const char* what;
        Bar current;
        std::int64_t toMove, playerTurn;
        int turnCounter;
        bool inHand;
        Bar next;
    };
    // On the own turn Pass appears only when turnCounter is not 0, since the leader of a trick
    // must play. Off turn the bar is cut back only if playerTurn says the own player was moving
    // before; otherwise a filled bar stays, as the last case shows with Play still in it. An empty
    // bar gets Deselect and Sort, but only for a player in the hand.
    for (const Case& c : {
             Case{"own turn leading a trick", {Deselect, Sort}, me, other, 0, true, {Play, Deselect, Sort}},
             Case{"own turn in a trick", {Deselect, Sort}, me, other, 3, true, {Pass, Play, Deselect, Sort}},
             Case{"the turn leaves the own player", {Pass, Play, Deselect, Sort}, other, me, 1, true, {Deselect, Sort}},
             Case{"waiting from the start", {}, other, 0, 0, true, {Deselect, Sort}},
             Case{"waiting keeps the bar", {Deselect, Sort}, other, other, 2, true, {Deselect, Sort}},
             Case{"not in the hand", {}, other, 0, 1, false, {}},
             Case{"repeated own id, then another", {Play, Deselect, Sort}, other, 0, 1, true, {Play, Deselect, Sort}},
         })
        EXPECT_EQ(TLMNRules::actionBar(c.current, c.toMove, me, c.playerTurn, c.turnCounter, c.inHand), c.next)
            << c.what;
}

TEST(TLMNRules, PenaltiesAndInstantWinsHaveTheirBannersAndTexts) {
    using enum TLMNLoseBanner;
    // Both twos share one banner. Banners keep the order in which their kinds first occur, and
    // unknown names are skipped.
    EXPECT_EQ(TLMNRules::loseBanners({"s_2", "h_2", "qua_cards"}), (std::vector<TLMNLoseBanner>{Two, FourOfAKind}));
    EXPECT_EQ(TLMNRules::loseBanners({"double_cards_4_order", "d_2", "double_cards_3_order", "nothing"}),
              (std::vector<TLMNLoseBanner>{FourPairs, Two, ThreePairs}));
    EXPECT_TRUE(TLMNRules::loseBanners({}).empty());
    EXPECT_EQ(TLMNRules::winTitleText("same_color"), 227);
    EXPECT_EQ(TLMNRules::winTitleText("12_cards_straight"), 222);
    // 0 stands for no text, for a type that is not known.
    EXPECT_EQ(TLMNRules::winTitleText("other"), 0);
}

TEST(TLMNRules, ResultsNameTheInstantWinOrTheLosersPenalties) {
    const auto plan = [](const char* text) {
        return TLMNRules::planResults(TLMNSession::read(eng::Json::parse(text)));
    };

    // Player 2 has a penalty and all 13 cards left, yet gets no seat entry: an instant win
    // replaces the losers' penalties.
    auto instant = plan(R"({"results": [{"id": 1, "rank": 0, "instant_win_type": "6_dup"},
                                        {"id": 2, "rank": 1, "instant_win_type": "", "card_types_left": ["s_2"]}],
                            "players_cards": {"2": ["s 3","s 4","s 5","s 6","s 7","s 8","s 9","s 10","s j","s q","s k","s a","s 2"]}})");
    EXPECT_EQ(instant.winTitle, "6_dup");
    EXPECT_TRUE(instant.seats.empty());

    // An empty instant_win_type counts as none. Player 2 has two twos but one banner, and player
    // 4, with no penalty and no cards listed, gets no entry, so two seats remain.
    auto normal = plan(R"({"results": [{"id": 1, "rank": 0, "instant_win_type": ""},
                                       {"id": 2, "rank": 1, "card_types_left": ["s_2", "c_2"]},
                                       {"id": 3, "rank": 2, "card_types_left": ["qua_cards"]},
                                       {"id": 4, "rank": 3, "card_types_left": []}],
                           "players_cards": {"3": ["c 3","c 4","c 5","c 6","c 7","c 8","c 9","c 10","c j","c q","c k","c a","c 2"],
                                             "2": ["h 5"]}})");
    EXPECT_FALSE(normal.winTitle);
    // Stops the test here if the count is wrong, because the lines below index both seats.
    ASSERT_EQ(normal.seats.size(), 2u);
    EXPECT_EQ(normal.seats[0].id, 2);
    EXPECT_FALSE(normal.seats[0].noPlay);
    EXPECT_EQ(normal.seats[0].banners, (std::vector<TLMNLoseBanner>{TLMNLoseBanner::Two}));
    EXPECT_EQ(normal.seats[1].id, 3); // all 13 cards left: caught without a play, whatever else it holds
    EXPECT_TRUE(normal.seats[1].noPlay);
}

TEST(TLMNRules, TheDealLastsAsLongAsItsCards) {
    // The two values fit 0.2 plus 1.3 for each player: 0.2 + 4 × 1.3 = 5.4 and 0.2 + 2 × 1.3 =
    // 2.8. The tolerance is needed as such decimals are not exact in a double.
    EXPECT_NEAR(TLMNRules::dealSeconds(4), 5.4, 1e-9);
    EXPECT_NEAR(TLMNRules::dealSeconds(2), 2.8, 1e-9);
}
