/*
 * Checks staking on a prediction game through requests and replies alone, without waiting for
 * pushes. Both tests note the balance first, place stakes and read the balance again, so that an
 * accepted stake is seen to be paid and a refused one to cost nothing.
 */
#include "StandinFixture.h"

using eng::Json;
using eng::JsonView;

/// A player who stakes on the stand-in's prediction of the final.
struct Z23Prediction : StandinFixture {
    void SetUp() override {
        connect();
        login();
    }
    // Asks the server anew at each call, so a value kept from before a bet can be compared with
    // one read after it.
    [[nodiscard]] std::int64_t money() {
        return JsonView(ask("get_player_data", "5"))["data"]["currency"]["money"].i64();
    }
};

TEST_F(Z23Prediction, StakesJoinTheirDoorAndTheBalancePaysThem) {
    const Json start = ask("get_z23_game", "149");
    ASSERT_TRUE(JsonView(start)["success"].boolean());
    const std::int64_t hoa = JsonView(start)["data"]["hoa"].i64(),
                       players = JsonView(start)["data"]["tongsonguoi"].i64();
    EXPECT_GT(JsonView(start)["data"]["thang"].i64(), 0);
    const std::int64_t before = money();

    const Json bet = ask("bet_z23_game", "150", {{"door", "HOA"}, {"money", 25'000}});
    ASSERT_TRUE(JsonView(bet)["success"].boolean());
    // The comparison covers the whole object, so a reply that listed a further door would fail.
    EXPECT_EQ(bet["data"], (Json{{"HOA", hoa + 25'000}, {"tongsonguoi", players + 1}})) << "only the door staked on";
    ask("bet_z23_game", "150", {{"door", "HOA"}, {"money", 1000}});
    EXPECT_EQ(JsonView(ask("get_z23_game", "149"))["data"]["tongsonguoi"].i64(), players + 1) << "a player counts once";
    // 25,000 and 1,000 were staked.
    EXPECT_EQ(money(), before - 26'000);
}

TEST_F(Z23Prediction, RefusesAnUnknownDoorASmallStakeAndOneAboveTheBalance) {
    const std::int64_t before = money();
    // An unknown door, one unit below the 1,000 accepted in the test above, one unit more than the
    // balance, and a door that is a number with no stake given.
    for (const Json& data : {Json{{"door", "WIN"}, {"money", 5000}}, Json{{"door", "THUA"}, {"money", 999}},
                             Json{{"door", "THUA"}, {"money", before + 1}}, Json{{"door", 3}}}) {
        const Json reply = ask("bet_z23_game", "150", data);
        EXPECT_FALSE(JsonView(reply)["success"].boolean()) << data.dump();
        EXPECT_FALSE(JsonView(reply)["error"]["message"].str().empty()) << data.dump();
    }
    EXPECT_EQ(money(), before);
}
