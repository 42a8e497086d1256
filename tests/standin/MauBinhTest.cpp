#include "StandinFixture.h"

#include <algorithm>
#include <map>

using eng::Json;
using eng::JsonView;

/// A player at a Mậu Binh table of the stand-in, on the test's clock.
struct MauBinhTable : StandinFixture {
    // Must come first in a test, since fixing a hand needs the seat found here.
    void sit() {
        sitAt("maubinh");
        ASSERT_GE(mySeat, 0);
    }
    void send(const std::string& method, const std::string& callId, Json data = Json::object()) {
        sendMove("maubinh", method, callId, std::move(data));
    }
    // Hides the fixture's until, which takes a predicate, so that the tests can wait by method
    // name.
    Json until(const std::string& name, eng::Millis limit = 120'000) {
        return StandinFixture::until(method(name), limit);
    }
    void fixMyHand(const std::vector<std::string>& mine) { server.fixNextHand("maubinh", mySeat, mine); }
    /// The own cards of the hand being dealt.
    std::vector<std::string> dealt() {
        // Without this a repeated call could return the previous hand's cards.
        heard.clear();
        Json change = until("maubinh_money_change_game_session");
        std::vector<std::string> out;
        JsonView(change)["data"]["cards"].forEach([&](JsonView id) { out.push_back(id.str()); });
        return out;
    }
    // Cuts the list by position into rows of 3, 5 and 5 cards. It needs at least eight ids, as the
    // cuts are not checked; a full hand has 13.
    static Json rows(const std::vector<std::string>& ids) {
        return {{"top", Json(std::vector<std::string>(ids.begin(), ids.begin() + 3))},
                {"middle", Json(std::vector<std::string>(ids.begin() + 3, ids.begin() + 8))},
                {"bottom", Json(std::vector<std::string>(ids.begin() + 8, ids.end()))}};
    }
};

namespace {
// Top: high card; middle: a pair of nines; bottom: a flush of spades.
const std::vector<std::string> kArranged = {"c 2", "d 3", "h 4", "c 9", "d 9", "h k", "d 5",
                                            "h 6", "s 2", "s 9", "s j", "s 4", "s k"};
} // namespace

TEST_F(MauBinhTable, TheHandIsDealtAndArrangementsAreTakenOnlyWhole) {
    sit();
    fixMyHand(kArranged);
    const auto cards = dealt();
    ASSERT_EQ(cards, kArranged);
    // A limit of 0 gives the clock no time, so this finds the start only if it was pushed before
    // the deal.
    EXPECT_FALSE(until("maubinh_money_start_game_session", 0).is_null()) << "the start came first";
    Json change = until("maubinh_money_change_game_session", 0);
    JsonView s = JsonView(change)["data"];
    EXPECT_EQ(s["players_id"].size(), 4u);
    EXPECT_EQ(s["white_win_type"].str(), "");
    EXPECT_EQ(s["players_data"][0]["turn_time"].i64(), 55);

    struct Case {
        std::vector<std::string> ids;
        const char* error;
    };
    std::vector<std::string> twice = kArranged;
    // Now "d 3" appears twice and "c 2" is missing. The count is still 13, so the duplicate itself
    // must be noticed.
    twice[0] = twice[1];
    std::vector<std::string> foreign = kArranged;
    // An ace that was not dealt takes the place of "c 2", again with 13 cards in all.
    foreign[0] = "h a";
    for (const Case& c : {Case{twice, "err:invalid_cards_data"}, Case{foreign, "err:invalid_cards_data"}}) {
        heard.clear();
        send("maubinh_upload_cards", "51", {{"cards_data", rows(c.ids)}});
        EXPECT_EQ(JsonView(lastReply("51"))["error"]["message"].str(), c.error);
    }
    heard.clear();
    // Organizing again is possible only after finishing, and nothing has been finished yet.
    send("maubinh_start_organize_cards_again", "52");
    EXPECT_EQ(JsonView(lastReply("52"))["error"]["message"].str(), "err:wrong_phase");
    // An upload stores the arrangement without ending the phase, which is why the finish after it
    // is still accepted.
    send("maubinh_upload_cards", "51", {{"cards_data", rows(kArranged)}});
    EXPECT_TRUE(JsonView(lastReply("51"))["success"].boolean());
    send("maubinh_finish_organize_cards", "50", {{"cards_data", rows(kArranged)}});
    EXPECT_TRUE(JsonView(lastReply("50"))["success"].boolean());
    heard.clear();
    // Finishing closes the hand to uploads until organizing again reopens it.
    send("maubinh_upload_cards", "51", {{"cards_data", rows(kArranged)}});
    EXPECT_EQ(JsonView(lastReply("51"))["error"]["message"].str(), "err:wrong_phase");
    send("maubinh_start_organize_cards_again", "52");
    EXPECT_TRUE(JsonView(lastReply("52"))["success"].boolean());
    // The stored arrangement survives the reopening and is part of the room's state.
    EXPECT_EQ(JsonView(ask("get_current_room", "22"))["data"]["session"]["cards_data"]["bottom"].size(), 5u);
}

TEST_F(MauBinhTable, EveryHandIsSettledRowByRowAndTheMoneyAddsUp) {
    sit();
    for (int hand = 0; hand < 3; ++hand) {
        const auto cards = dealt();
        ASSERT_EQ(cards.size(), 13u);
        if (hand == 0) send("maubinh_finish_organize_cards", "50", {{"cards_data", rows(kArranged)}});
        heard.clear();
        // Nothing is sent after the first hand, so the later ones must reach settlement by the
        // clock alone.
        Json finish = until("maubinh_money_finish_game_session");
        ASSERT_FALSE(finish.is_null());
        JsonView results = JsonView(finish)["data"]["results"];
        ASSERT_EQ(results.size(), 4u);
        std::int64_t changes = 0, chi = 0;
        results.forEach([&](JsonView r) {
            changes += r["change"].i64();
            chi += r["multiplier"].i64();
            EXPECT_EQ(r["organized_cards_data"]["middle"].size(), 5u);
            EXPECT_EQ(r["compare_data_2"].size(), 3u);
            // The same points are reported in two layouts: compare_data goes by row and then by
            // opponent, compare_data_2 by opponent and then by row. Both must add up to the same
            // total for a player.
            std::int64_t rowsTotal = 0;
            for (const char* row : {"top", "middle", "bottom"})
                r["compare_data"][row].forEachMember(
                    [&](std::string_view, JsonView e) { rowsTotal += e["multiplier"].i64(); });
            std::int64_t second = 0;
            r["compare_data_2"].forEachMember([&](std::string_view, JsonView e) {
                second += e["top"].i64() + e["middle"].i64() + e["bottom"].i64();
            });
            EXPECT_EQ(rowsTotal, second);
            // Only the own account is compared, to show that the pushed balance is the booked one.
            if (r["id"].i64() == me) {
                EXPECT_EQ(r["money"].i64(), server.accounts().byId(me)->money);
            }
        });
        // A sum of exactly zero also means that no fee is kept back from the winnings.
        EXPECT_EQ(changes, 0) << "what one player wins another loses";
        EXPECT_EQ(chi, 0);
    }
}

TEST_F(MauBinhTable, AWhiteWinIsSettledByItsCardsWithoutAHandIn) {
    sit();
    // Six pairs and a single.
    fixMyHand({"s 2", "h 2", "s 4", "h 4", "s 6", "h 6", "s 8", "h 8", "s 10", "h 10", "s q", "h q", "c a"});
    const auto cards = dealt();
    // The same push that dealt the cards names the white win, so no time has to pass.
    Json change = until("maubinh_money_change_game_session", 0);
    EXPECT_EQ(JsonView(change)["data"]["white_win_type"].str(), "6_pair");
    heard.clear();
    // Even the correct cards are refused, because the hand counts as over once it is dealt.
    send("maubinh_finish_organize_cards", "50", {{"cards_data", rows(cards)}});
    EXPECT_EQ(JsonView(lastReply("50"))["error"]["message"].str(), "err:game_already_end");
    Json finish = until("maubinh_money_finish_game_session");
    JsonView results = JsonView(finish)["data"]["results"];
    bool seen = false;
    results.forEach([&](JsonView r) {
        // Other players' results depend on cards the test did not fix.
        if (r["id"].i64() != me) return;
        seen = true;
        EXPECT_EQ(r["result_type"].str(), "white_win");
        EXPECT_EQ(r["white_win_type"].str(), "6_pair");
        EXPECT_GT(r["multiplier"].i64(), 0);
        // Zero although the hand holds the ace of clubs: a white win gets no extra for aces.
        EXPECT_EQ(r["ace_multiplier"].i64(), 0);
    });
    // The checks above sit inside a callback and would pass unnoticed if the player were missing
    // from the results.
    EXPECT_TRUE(seen);
}
