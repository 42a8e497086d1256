#include "StandinFixture.h"

using eng::Json;
using eng::JsonView;

/// A player at a Xóc Đĩa table of the stand-in, on the test's clock.
struct XocDiaTable : StandinFixture {
    Json sit() { return sitAt("xocdia2"); }
    /// Sends a move and gives its reply.
    Json move(const std::string& method, const std::string& callId, Json data = Json::object()) {
        // The table's code, currency and room go into the call's own copy of the data, so callers
        // pass just what differs between moves.
        data["game_code"] = "xocdia2";
        data["currency_type"] = "money";
        data["room_id"] = 128;
        return ask(method, callId, std::move(data));
    }
    /// Moves time on until a change push of `phase` comes, at most two hands; gives its data.
    Json phase(const std::string& name) {
        // Messages already heard are searched before time moves, so a push that came in while a
        // move was being answered is not missed. The list is cleared when nothing in it matches.
        // After 1,000 steps of 100 ms the result is a null Json, which callers have to check.
        for (eng::Millis t = 0; t < 100'000; t += 100) {
            for (const auto& m : heard)
                if (JsonView(m)["method"].str() == "xocdia2_money_change_game_session" &&
                    JsonView(m)["data"]["phase"].str() == name)
                    return m["data"];
            heard.clear();
            context.clock().advance(100);
            socket.poll();
        }
        return Json();
    }
    static std::string error(const Json& reply) { return JsonView(reply)["error"]["message"].str(); }
};

TEST_F(XocDiaTable, ABankHeldByThePlayerAcceptsBalancesAndSettlesWithoutLosingMoney) {
    const Json reply = sit();
    ASSERT_TRUE(JsonView(reply)["success"].boolean()) << reply;
    EXPECT_EQ(JsonView(reply)["data"]["players"].size(), 9u);
    EXPECT_FALSE(JsonView(reply)["data"].has("session")) << "no hand runs yet";

    // A bot may hold the bank; it gives it up in time.
    Json taken;
    // Tries for the bank at the start of up to eight hands and stops at the first success; a
    // refusal is accepted only when another player holds it.
    for (int hand = 0; hand < 8 && taken.is_null(); ++hand) {
        ASSERT_FALSE(phase("PHASE_0_BECOME_HOST").is_null());
        EXPECT_EQ(error(move("Xocdia2AddBet", "75", {{"betSelection", "SELECTION_ODD"}, {"moneyValue", 1'000}})),
                  "You can only bet in PHASE_1_BET");
        const Json answer = move("Xocdia2BecomeHost", "77");
        if (JsonView(answer)["success"].boolean())
            taken = answer;
        else
            EXPECT_EQ(error(answer), "err:other_is_hosting");
    }
    ASSERT_FALSE(taken.is_null());

    const Json betting = phase("PHASE_1_BET");
    EXPECT_EQ(JsonView(betting)["hostPlayerId"].i64(), me);
    EXPECT_EQ(error(move("Xocdia2AddBet", "75", {{"betSelection", "SELECTION_ODD"}, {"moneyValue", 1'000}})),
              "err:host_cant_add_bet");

    const Json accepting = phase("PHASE_11_HOST_ACCEPT_BET");
    // Adds up what all players staked on one door, as it stood when the host was asked to accept.
    const auto total = [&](const std::string& door) {
        std::int64_t sum = 0;
        JsonView(accepting)["betInfo"].forEachMember([&](std::string_view, JsonView bets) { sum += bets[door].i64(); });
        return sum;
    };
    // The ratio is what is wrong here: below, .5 is taken and 1 gets as far as the check for a
    // side already chosen.
    EXPECT_EQ(error(move("Xocdia2AcceptBet", "76", {{"betSelection", "SELECTION_EVEN"}, {"ratio", 2}})),
              "wrong_selection_or_ratio");
    // Picks a side that has stakes. Should even have none, odd is taken, and if that is empty too
    // the block below is skipped.
    const std::string side = total("SELECTION_EVEN") > 0 ? "SELECTION_EVEN" : "SELECTION_ODD";
    const std::string other = side == "SELECTION_EVEN" ? "SELECTION_ODD" : "SELECTION_EVEN";
    if (total(side) > 0) {
        EXPECT_TRUE(
            JsonView(move("Xocdia2AcceptBet", "76", {{"betSelection", side}, {"ratio", .5}}))["success"].boolean());
        EXPECT_EQ(error(move("Xocdia2AcceptBet", "76", {{"betSelection", other}, {"ratio", 1}})),
                  "host_already_accepted_even_or_odd");
    }

    const Json shaking = phase("PHASE_2_SHAKE");
    std::int64_t kept = 0;
    JsonView(shaking)["betInfoBalanced"].forEachMember([&](std::string_view, JsonView b) { kept += b[side].i64(); });
    // With 10,000 on the side and half accepted, the balanced stakes may come to at most 5,009.
    EXPECT_LE(kept, total(side) / 2 + 9) << "the host's half stands, each stake cut in proportion";

    const Json result = phase("PHASE_3_RESULT");
    EXPECT_FALSE(JsonView(result)["shakingResult"].str().empty());
    std::int64_t net = 0;
    JsonView(result)["results"].forEach([&](JsonView r) { net += r["EndMatchWinningMoney"].i64(); });
    EXPECT_EQ(net, 0) << "against a player's bank, what one wins another loses";
    EXPECT_EQ(JsonView(result)["outcomeHistory"]["Elements"].size(), 22u);
}

TEST_F(XocDiaTable, ARejoinedPlayerFindsTheRunningHand) {
    sit();
    ASSERT_FALSE(phase("PHASE_1_BET").is_null());
    const Json bet = move("Xocdia2AddBet", "75", {{"betSelection", "SELECTION_4_RED"}, {"moneyValue", 5'000}});
    ASSERT_TRUE(JsonView(bet)["success"].boolean()) << bet;
    // The test moves no time between the bet and the new login, so the hand should still be in its
    // betting phase, with the stake listed under the player's id as a string.
    socket.close();
    socket.poll();
    connect();
    login();
    const Json room = ask("get_current_room", "22");
    JsonView session = JsonView(room)["data"]["session"];
    EXPECT_EQ(session["phase"].str(), "PHASE_1_BET");
    EXPECT_EQ(session["betInfo"][std::to_string(me)]["SELECTION_4_RED"].i64(), 5'000);
}
