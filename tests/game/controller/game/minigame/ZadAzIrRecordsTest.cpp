/*
 * Checks the readers for ZadAzIr's user info, match state, ranking and jackpot. Missing or
 * malformed input does not fail: it gives zeros, empty texts, an empty list or, for the jackpot, a
 * negative number. Numbers may come as numbers or as text.
 */
#include "game/controller/game/minigame/ZadAzIrRecords.h"

#include <gtest/gtest.h>

using game::ZadAzIrMatch;
using game::ZadAzIrRecords;
using game::ZadAzIrUserInfo;

TEST(ZadAzIrRecords, AStreakShowsALossWithANoughtBeforeItsSign) {
    // The nought is put before the number with its sign, so -3 becomes 0 followed by -3.
    EXPECT_EQ(ZadAzIrRecords::streakText(-3), "0-3");
    EXPECT_EQ(ZadAzIrRecords::streakText(0), "0");
    EXPECT_EQ(ZadAzIrRecords::streakText(5), "5");
}

TEST(ZadAzIrRecords, TheMessagesReadAsTheyComeAndTheirGapsAsNothing) {
    const auto info = ZadAzIrUserInfo::read(
        eng::Json{{"streak", "-2"}, {"nPlayer", 40}, {"RequirementMoney", 2000}, {"isFindingMatch", true}});
    EXPECT_EQ(info.streak, -2);
    EXPECT_EQ(info.nPlayer, 40);
    EXPECT_EQ(info.RequirementMoney, 2000);
    EXPECT_TRUE(info.isFindingMatch);
    // A message that is no object leaves the fields at their defaults.
    const auto empty = ZadAzIrUserInfo::read(eng::Json("nonsense"));
    EXPECT_EQ(empty.RequirementMoney, 0);
    EXPECT_FALSE(empty.isFindingMatch);

    const auto match = ZadAzIrMatch::read(eng::Json{{"phase", "PHASE_2_RESULT"},
                                                    {"p1Id", 9'000'000'001},
                                                    {"p2Id", 7},
                                                    {"p1Hand", "ACTION_HAND_ROCK"},
                                                    {"p1EndMatchWinningMoney", 1900},
                                                    {"p2Streak", -1}});
    // This id is above 4,294,967,295, so a 32-bit field would cut it.
    EXPECT_EQ(match.p1.id, 9'000'000'001) << "ids are 64-bit";
    EXPECT_EQ(match.p1.hand, "ACTION_HAND_ROCK");
    EXPECT_EQ(match.p2.hand, "");
    EXPECT_EQ(match.p2.streak, -1);
    // The second player's winnings are missing and read as 0, which differs from 1900.
    EXPECT_FALSE(match.draw());
    // The amounts are compared as numbers, so 950 and the text 950 are equal.
    EXPECT_TRUE(
        ZadAzIrMatch::read(eng::Json{{"p1EndMatchWinningMoney", 950}, {"p2EndMatchWinningMoney", "950"}}).draw())
        << "equal winnings are a draw";
}

TEST(ZadAzIrRecords, TheRankingIsAListInATextAndAnythingElseIsNone) {
    // The server sends the ranking as JSON inside a text, so it is parsed a second time. Of the
    // four entries the 7 and the x are no objects and fall out, and the markup in the name is
    // kept.
    const auto rows = ZadAzIrRecords::topRows(
        eng::Json(R"([{"PlayerDisplayName":"an","Streak":9},7,"x",{"PlayerDisplayName":"<b>bé</b>","Streak":3}])"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]["PlayerDisplayName"], "<b>bé</b>");
    // None of these gives rows: an object, a cut-off list, an empty text, a real array that is not
    // wrapped in a text, and null.
    for (const eng::Json& text : {eng::Json("{\"a\":1}"), eng::Json("[1,"), eng::Json(""),
                                  eng::Json::array({eng::Json::object()}), eng::Json(nullptr)})
        EXPECT_TRUE(ZadAzIrRecords::topRows(text).empty()) << text.dump();
}

TEST(ZadAzIrRecords, TheJackpotIsTheFirstEntryOfTheGamesCode) {
    const eng::Json list = {{{"code", "OTHER"}, {"value", 5}},
                            {{"code", "ZADAZIR_JACKPOT_CODE"}, {"value", 12'400'000}},
                            {{"code", "ZADAZIR_JACKPOT_CODE"}, {"value", 1}}};
    // The second entry with the same code, worth 1, is not reached.
    EXPECT_EQ(ZadAzIrRecords::jackpot(list), 12'400'000);
    // A result below 0 stands for no jackpot found, so callers must test the sign before showing
    // it.
    EXPECT_LT(ZadAzIrRecords::jackpot(eng::Json::array({{{"code", "OTHER"}, {"value", 5}}})), 0);
    EXPECT_LT(ZadAzIrRecords::jackpot(eng::Json("ZADAZIR_JACKPOT_CODE")), 0);
}
