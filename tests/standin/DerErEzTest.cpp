#include "StandinFixture.h"

#include <algorithm>
#include <tuple>

using eng::Json;
using eng::JsonView;

/// A player of the stand-in's Der Er Ez.
struct DerErEzMatches : StandinFixture {
    void SetUp() override {
        connect();
        me = JsonView(login())["data"]["player_id"].i64();
    }
    [[nodiscard]] std::int64_t money() {
        return JsonView(ask("get_player_data", "5"))["data"]["currency"]["money"].i64();
    }
    [[nodiscard]] static bool refused(const Json& reply) { return !JsonView(reply)["success"].boolean(); }
    /// Plays one match against a fixed hand and gives the result's data.
    Json play(const std::string& mine, const std::string& theirs) {
        // Must come before the search, because it applies to the next match the server sets up.
        server.fixNextDeal("zadazir", {{"hand", theirs}, {"wait", 500}});
        EXPECT_FALSE(refused(ask("ZadazirFindMatch", "121")));
        const Json matched = until(method("ZadazirUpdateMatchStatus"));
        EXPECT_EQ(matched["data"]["phase"], "PHASE_1_CHOOSE_HAND");
        // An empty hand sends nothing, so the match runs on to its time limit.
        if (!mine.empty()) ask(mine, "124");
        return until([](JsonView m) { return m["data"]["phase"].str() == "PHASE_2_RESULT"; })["data"];
    }
    /// The player's own side of a result: its streak, hand and winnings.
    [[nodiscard]] std::tuple<int, std::string, std::int64_t> own(const Json& result) const {
        // The player can be on either side of the result, so the field prefix is chosen by
        // comparing ids.
        const std::string p = JsonView(result)["p1Id"].i64() == me ? "p1" : "p2";
        return {JsonView(result)[p + "Streak"].i32(), JsonView(result)[p + "Hand"].str(),
                JsonView(result)[p + "EndMatchWinningMoney"].i64()};
    }
};

// The steps build on each other: each refusal is tried while its condition is still unmet, and the
// stake of 2000 chosen midway serves the searches after it.
TEST_F(DerErEzMatches, AMatchNeedsAStakeTheBalanceAndAnOpponent) {
    EXPECT_TRUE(refused(ask("ZadazirFindMatch", "121"))) << "no stake named yet";
    EXPECT_TRUE(refused(ask("ZadazirChooseRule", "120", {{"RequirementMoney", 0}})));
    EXPECT_TRUE(refused(ask("ZadazirChooseHandRock", "124"))) << "no match";
    EXPECT_TRUE(refused(ask("ZadazirChooseRule", "120", {{"RequirementMoney", 20'000'000}})));
    standin::Account& account = *server.accounts().find("demo");
    const std::int64_t had = account.money;
    // One short of the stake. The stake itself is still accepted at this balance, as the later
    // user info shows 2000; the search is what gets refused.
    account.money = 1999;
    ask("ZadazirChooseRule", "120", {{"RequirementMoney", 2000}});
    EXPECT_TRUE(refused(ask("ZadazirFindMatch", "121"))) << "the balance must cover the stake";
    // Given back so that the next search can start.
    account.money = had;

    ask("ZadazirFindMatch", "121");
    EXPECT_TRUE(refused(ask("ZadazirFindMatch", "121"))) << "one search at a time";
    ask("ZadazirGetUserInfo", "126");
    const Json info = until(method("ZadazirUserInfo"));
    EXPECT_EQ(info["data"]["RequirementMoney"], 2000);
    EXPECT_EQ(info["data"]["isFindingMatch"], true);
    ask("ZadazirStopFindingMatch", "122");
    // Drops the pushes heard so far, or an earlier match status could end the wait at once.
    heard.clear();
    EXPECT_TRUE(until(method("ZadazirUpdateMatchStatus"), 10'000).is_null()) << "a stopped search finds nobody";
}

TEST_F(DerErEzMatches, WinsLossesAndDrawsPayAndKeepTheStreak) {
    ask("ZadazirChooseRule", "120", {{"RequirementMoney", 1000}});
    std::int64_t balance = money();
    struct Case {
        std::string mine, theirs;
        int streak;
        std::int64_t won, change;
    };
    // The stake is 1000. A win pays 1900, a net gain of 900; a draw leaves the balance alone and
    // reports no winnings; a loss costs the stake. Streaks run 1, 2, stay at 2 through the draw,
    // then restart at -1 and go to -2, so a loss does not count down from 2.
    for (const Case& k : std::vector<Case>{{"ZadazirChooseHandRock", "ACTION_HAND_SCISSORS", 1, 1900, 900},
                                           {"ZadazirChooseHandPaper", "ACTION_HAND_ROCK", 2, 1900, 900},
                                           {"ZadazirChooseHandPaper", "ACTION_HAND_PAPER", 2, 0, 0},
                                           {"ZadazirChooseHandScissors", "ACTION_HAND_ROCK", -1, 0, -1000},
                                           {"ZadazirChooseHandRock", "ACTION_HAND_PAPER", -2, 0, -1000}}) {
        const Json result = play(k.mine, k.theirs);
        const auto [streak, hand, won] = own(result);
        EXPECT_EQ(streak, k.streak) << k.mine << " " << k.theirs;
        EXPECT_EQ(won, k.won) << k.mine << " " << k.theirs;
        EXPECT_EQ(money(), balance + k.change) << k.mine << " " << k.theirs;
        // Read again after each match, so every change is measured from the balance just before
        // it.
        balance = money();
    }
    // A player who lets the time run out plays a hand that the stand-in picks.
    const auto [streak, hand, won] = own(play("", "ACTION_HAND_ROCK"));
    // The picked hand is not known beforehand, so this match may be won, drawn or lost and its
    // streak and winnings are left unchecked.
    EXPECT_FALSE(hand.empty());

    ask("ZadazirGetTop", "127");
    const Json top = until(method("ZadazirTop"));
    for (const char* list : {"topStreak", "topLosingStreak"}) {
        // Each list arrives as JSON text inside a string and has to be parsed a second time.
        const Json rows = eng::parseJson(JsonView(top)["data"][list].str());
        ASSERT_TRUE(rows.is_array() && !rows.empty()) << list;
        EXPECT_GE(rows[0]["Streak"].get<int>(), rows[rows.size() - 1]["Streak"].get<int>()) << list;
    }
    const Json winners = eng::parseJson(JsonView(top)["data"]["topStreak"].str());
    const standin::Account& account = *server.accounts().find("demo");
    // Rows carry the display name, or the user name when that is empty.
    const std::string name = account.displayName.empty() ? account.username : account.displayName;
    // The two losses have already ended the run, so the ranking must keep the best streak and not
    // the current one. The timed-out match cannot raise it, since a win there starts again at 1.
    EXPECT_TRUE(std::any_of(winners.begin(), winners.end(), [&](const Json& r) {
        return r["PlayerDisplayName"] == name && r["Streak"] == 2;
    })) << "the player's best run of two is ranked among the others";
}
