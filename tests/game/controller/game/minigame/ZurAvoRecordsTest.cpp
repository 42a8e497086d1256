/*
 * Checks the parsers for ZurAvo's history, session number, selections and round record. Each value
 * is read strictly, and one that does not fit is left out instead of being guessed. The round
 * reader applies this field by field, so a round may carry only some of its values. Optional
 * fields let the views tell a value that did not come from a real 0.
 */
#include "game/controller/game/minigame/ZurAvoRecords.h"

#include <gtest/gtest.h>

#include <limits>

using game::ZurAvoDice;
using game::ZurAvoRecords;
using game::ZurAvoRound;

TEST(ZurAvoRecords, HistoryEntriesAreThreeFacesAndTheRestIsSkipped) {
    struct Case {
        eng::Json entry;
        std::optional<ZurAvoDice> dice;
    };
    // Each of the first three pieces must be exactly one face from 1 to 6; a space, a fraction or
    // an empty piece refuses the entry.
    const std::vector<Case> cases = {
        {"1|2|3", ZurAvoDice{1, 2, 3}},
        {"6|6|6", ZurAvoDice{6, 6, 6}},
        // Pieces after the third are no die.
        {"4|5|6|1", ZurAvoDice{4, 5, 6}},
        {"1|2", std::nullopt},
        {"0|2|3", std::nullopt},
        {"1|7|3", std::nullopt},
        {"1|2|x", std::nullopt},
        {"1||3", std::nullopt},
        {" 1|2|3", std::nullopt},
        {"1.5|2|3", std::nullopt},
        {123, std::nullopt},
        {nullptr, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ZurAvoRecords::historyEntry(c.entry), c.dice) << c.entry.dump();
    const auto list = ZurAvoRecords::historyList(eng::Json{"1|1|1", "broken", 5, "2|3|4"});
    ASSERT_EQ(list.size(), 2u);
    // The last entry moves up to index 1, as the broken text and the number 5 are skipped.
    EXPECT_EQ(list[1], (ZurAvoDice{2, 3, 4}));
    EXPECT_TRUE(ZurAvoRecords::historyList(eng::Json("1|2|3")).empty()) << "a history is an array";
}

TEST(ZurAvoRecords, TheSessionIsTheSecondPieceOfTheMatchId) {
    EXPECT_EQ(ZurAvoRecords::session(eng::Json("zuravo_5002_money")), 5002);
    EXPECT_EQ(ZurAvoRecords::session(eng::Json("x_17")), 17);
    EXPECT_FALSE(ZurAvoRecords::session(eng::Json("zuravo")));
    EXPECT_FALSE(ZurAvoRecords::session(eng::Json("zuravo__money")));
    EXPECT_FALSE(ZurAvoRecords::session(eng::Json("zuravo_12a_money")));
    EXPECT_FALSE(ZurAvoRecords::session(eng::Json(5002)));
    // Session 0 is valid, while a minus sign refuses the piece, even for the lowest 64-bit number.
    EXPECT_EQ(ZurAvoRecords::session(eng::Json("x_0")), 0);
    EXPECT_FALSE(ZurAvoRecords::session(eng::Json("x_-1")));
    EXPECT_FALSE(ZurAvoRecords::session(eng::Json("x_-9223372036854775808")));
    // Selections are numbered from 1 and indexed from 0, so the last of the six has index 5.
    EXPECT_EQ(ZurAvoRecords::indexOfSelection("SELECTION_6"), 5);
    EXPECT_FALSE(ZurAvoRecords::indexOfSelection("SELECTION_7"));
}

TEST(ZurAvoRecords, ARoundRecordKeepsWhatItCarriesAndNothingElse) {
    const ZurAvoRound full =
        ZurAvoRound::read(eng::Json{{"phase", "PHASE_3_RESULT"},
                                    {"remainingBetDuration", 7.9},
                                    {"shakingResult", {4, 4, 2}},
                                    {"myEndMatchWinningMoney", 3'000'000'000LL},
                                    {"moneyOn1", 10},
                                    {"moneyOn6", 0},
                                    {"NOPlayersOn1", 3},
                                    {"NOPlayersOn4", 2},
                                    {"myBetInfo", {{"SELECTION_2", 500}, {"SELECTION_9", 1}, {"7", 2}}},
                                    {"matchId", "zuravo_41_money"},
                                    {"vevidoHistory", {"1|2|3"}}});
    EXPECT_EQ(full.phase, ZurAvoRound::PHASE_RESULT);
    // The fraction of a second is cut off, not rounded: 7.9 gives 7.
    EXPECT_EQ(full.remainingBetDuration, 7);
    EXPECT_EQ(full.shakingResult, (ZurAvoDice{4, 4, 2}));
    EXPECT_EQ(full.myEndMatchWinningMoney, 3'000'000'000LL);
    EXPECT_EQ(full.moneyOn[0], 10);
    EXPECT_EQ(full.moneyOn[5], 0) << "a total of 0 is a total";
    // A total that was not sent stays empty, unlike the 0 sent for face 6.
    EXPECT_FALSE(full.moneyOn[1]);
    // The player counts of the faces are added up, 3 + 2 here, and faces without a count add
    // nothing.
    EXPECT_EQ(full.players, 5);
    EXPECT_EQ(full.myBet[1], 500);
    // SELECTION_9 and the bare 7 name none of the six selections, so the bet on SELECTION_2 is the
    // only one kept.
    EXPECT_EQ(std::count_if(full.myBet.begin(), full.myBet.end(), [](auto& b) { return b.has_value(); }), 1);
    EXPECT_EQ(full.session, 41);
    ASSERT_TRUE(full.history);

    // One bad die drops the whole result: too few dice, a 7, a digit in quotes, or the text form
    // that only the history uses.
    for (const eng::Json& dice : {eng::Json{1, 2}, eng::Json{1, 2, 7}, eng::Json{1, "2", 3}, eng::Json("1|2|3")})
        EXPECT_FALSE(ZurAvoRound::read(eng::Json{{"shakingResult", dice}}).shakingResult) << dice.dump();
    eng::Json crowded = eng::Json::object();
    for (int k = 1; k <= 6; ++k) crowded["NOPlayersOn" + std::to_string(k)] = std::numeric_limits<std::int64_t>::max();
    // Six counts at the 64-bit maximum would overflow a plain sum, so the total has to stop at the
    // maximum.
    EXPECT_EQ(ZurAvoRound::read(crowded).players, std::numeric_limits<std::int64_t>::max());
    const ZurAvoRound empty = ZurAvoRound::read(eng::Json("not an object"));
    EXPECT_TRUE(empty.phase.empty());
    EXPECT_EQ(empty.players, 0);
    EXPECT_FALSE(empty.session || empty.history || empty.moneyOn[0]);
}
