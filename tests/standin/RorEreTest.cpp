#include "StandinFixture.h"

#include <algorithm>

using eng::Json;
using eng::JsonView;

/// A player who follows the stand-in's Ror Ere matches.
struct RorEreMatches : StandinFixture {
    void SetUp() override {
        connect();
        me = JsonView(login())["data"]["player_id"].i64();
    }
    // Polls every 250 ms so that pushes arrive in order as time passes. A span that is no multiple
    // of 250 is rounded up: 600 takes three steps, or 750 ms.
    void advance(eng::Millis ms) {
        for (eng::Millis step = 0; step < ms; step += 250) {
            context.clock().advance(250);
            socket.poll();
        }
    }
    [[nodiscard]] std::int64_t money() {
        const Json reply = ask("get_player_data", "5");
        return JsonView(reply)["data"]["currency"]["money"].i64();
    }
    /// The last update pushed so far, or null.
    [[nodiscard]] Json lastUpdate() const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it) {
            const std::string method = JsonView(*it)["method"].str();
            if (method == "VevidoUpdateMatchInfoForAll" || method == "VevidoUpdateMatchStatusForPlayer")
                return (*it)["data"];
        }
        return {};
    }
    /// Moves on until an update shows `phase` (at most a minute).
    Json until(const std::string& phase) {
        for (int i = 0; i < 240; ++i) {
            // Forgets the older pushes, so a phase counts only when an update shows it during this
            // step. After a return, heard holds just that step's messages.
            heard.clear();
            advance(250);
            const Json update = lastUpdate();
            if (!update.is_null() && JsonView(update)["phase"].str() == phase) return update;
        }
        return {};
    }
};

TEST_F(RorEreMatches, TheStateRequestAnswersWithTheWholeMatch) {
    ask("VevidoGetInfo", "84", {{"game_code", "vevido"}, {"currency_type", "money"}});
    const Json state = lastUpdate();
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(JsonView(state)["phase"].str(), "PHASE_1_BET");
    EXPECT_GT(JsonView(state)["remainingBetDuration"].i64(), 0);
    EXPECT_GE(JsonView(state)["vevidoHistory"].size(), 60u);
    EXPECT_GT(JsonView(state)["ChatHistory"].size(), 0u);
    // The prefix is exactly 13 characters long.
    EXPECT_EQ(JsonView(state)["matchId"].str().substr(0, 13), "vevido_money_");
}

TEST_F(RorEreMatches, BetsAreTakenInTheBetPhaseOnlyAndSettledByTheDice) {
    ask("VevidoGetInfo", "84");
    const std::int64_t start = money();
    // One more than the balance.
    Json refused = ask("VevidoAddBet", "85", {{"selection", "SELECTION_TAI"}, {"moneyValue", start + 1}});
    EXPECT_EQ(JsonView(refused)["error"]["message"].str(), "Not enough money");
    // Neither of the two sides, so the selection is refused before money matters.
    refused = ask("VevidoAddBet", "85", {{"selection", "SELECTION_BOTH"}, {"moneyValue", 1000}});
    EXPECT_FALSE(JsonView(refused)["success"].boolean());
    refused = ask("VevidoAddBet", "85", {{"selection", "SELECTION_TAI"}, {"moneyValue", -5}});
    EXPECT_FALSE(JsonView(refused)["success"].boolean());

    const Json taken = ask("VevidoAddBet", "85", {{"selection", "SELECTION_TAI"}, {"moneyValue", 20'000}});
    EXPECT_TRUE(JsonView(taken)["success"].boolean());
    // The accepted bet is also pushed at once, under the player's id.
    EXPECT_EQ(JsonView(lastUpdate())["myBetInfo"][std::to_string(me)]["SELECTION_TAI"].i64(), 20'000);
    // The stake leaves the balance when the bet is taken, and none of the refused bets has touched
    // it.
    EXPECT_EQ(money(), start - 20'000);

    // Set while betting is still open, before the dice are thrown. 6 + 5 + 1 = 12 falls on the TAI
    // side, so the bet wins.
    server.fixNextDeal("vevido", {{"dice", {6, 5, 1}}});
    const Json refund = until("PHASE_2_REFUND");
    ASSERT_TRUE(refund.is_object());
    // What remains of the bet after the refund. It depends on the other bets, so the sums below
    // are worked out from it and not from 20,000.
    const std::int64_t kept = JsonView(refund)["myBetInfo"][std::to_string(me)]["SELECTION_TAI"].i64();
    EXPECT_LE(kept, 20'000);
    EXPECT_EQ(JsonView(refund)["moneyOnTai"].i64(), JsonView(refund)["moneyOnXiu"].i64())
        << "the heavier side gives back what the lighter cannot match";
    // The other side is tried with a small amount, so that the phase is the reason for the
    // refusal.
    refused = ask("VevidoAddBet", "85", {{"selection", "SELECTION_XIU"}, {"moneyValue", 1000}});
    EXPECT_EQ(JsonView(refused)["error"]["message"].str(), "You can only bet in PHASE_1_BET");

    const Json result = until("PHASE_3_RESULT");
    ASSERT_TRUE(result.is_object());
    EXPECT_EQ(result["shakingResult"], (Json{6, 5, 1}));
    const std::int64_t won = JsonView(result)["myEndMatchWinningMoney"].i64();
    // The winnings hold the stake and 98 percent of it again. If all 20,000 stayed in play, that
    // is 20,000 + 19,600 = 39,600.
    EXPECT_EQ(won, kept + kept * 98 / 100);
    // The refunded part is already back, so only the kept stake counts as paid.
    EXPECT_EQ(money(), start - kept + won);
    // The newest match stands at the end of the history.
    EXPECT_EQ(JsonView(result)["vevidoHistory"][JsonView(result)["vevidoHistory"].size() - 1].str(),
              "SELECTION_TAI|[6 5 1]");

    // A start heard earlier must not count as the next match.
    heard.clear();
    advance(13'000);
    EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [](const Json& m) {
        return JsonView(m)["method"].str() == "VevidoNotifyStartGame";
    })) << "the next match follows";
}

TEST_F(RorEreMatches, ChatGoesOutUnderTheAccountsNameAndTheDailyTopRanksTheDay) {
    ask("VevidoGetInfo", "84");
    heard.clear();
    // Claims another sender's name, which the server must replace with the account's own. The line
    // comes back as a push, so it is looked up by method and not by call id.
    socket.send(eng::writeJson({{"method", "VevidoChat"},
                                {"callId", "161"},
                                {"data", {{"senderName", "admin"}, {"message", "  <b>hi</b>"}}}}));
    socket.poll();
    auto line = std::find_if(heard.begin(), heard.end(),
                             [](const Json& m) { return JsonView(m)["method"].str() == "VevidoChat"; });
    ASSERT_NE(line, heard.end());
    EXPECT_NE(JsonView(*line)["data"]["senderName"].str(), "admin");
    // The text goes out unchanged, leading spaces and markup included, so escaping is left to
    // whoever shows it.
    EXPECT_EQ(JsonView(*line)["data"]["message"].str(), "  <b>hi</b>");

    const Json winners = ask("TopVevido", "179", {{"TopDate", "2026-03-05"}, {"IsDesc", true}});
    JsonView rows = JsonView(winners)["data"]["Rows"];
    ASSERT_GE(rows.size(), 10u);
    EXPECT_GE(rows[0]["change_money"].i64(), rows[1]["change_money"].i64());
    // The first row must carry a bonus unless even the best result of the day is no gain.
    EXPECT_TRUE(rows[0].has("bonus") || rows[0]["change_money"].i64() <= 0);
    const Json again = ask("TopVevido", "179", {{"TopDate", "2026-03-05"}, {"IsDesc", true}});
    EXPECT_EQ(again["data"]["Rows"], winners["data"]["Rows"]) << "a day keeps its ranking";
    const Json losers = ask("TopVevido", "179", {{"TopDate", "2026-03-05"}, {"IsDesc", false}});
    // With IsDesc false the order turns round and the smallest change, the heaviest loss, comes
    // first.
    EXPECT_LE(JsonView(losers)["data"]["Rows"][0]["change_money"].i64(),
              JsonView(losers)["data"]["Rows"][1]["change_money"].i64());
    // The date must be written year first, as in the requests above.
    EXPECT_FALSE(JsonView(ask("TopVevido", "179", {{"TopDate", "5/3/2026"}}))["success"].boolean());
}
