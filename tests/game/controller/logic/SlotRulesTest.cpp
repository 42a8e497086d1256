/*
 * Checks the rules shared by the slot games: which jackpot a stake plays for, which stakes are
 * offered, how the stake stepper moves and which reels light up on a line. The functions work on
 * plain values, so no game has to run. Grids are indexed by reel first and row second, and
 * arrIdxDong gives the row a line takes on each reel.
 */
#include "game/controller/logic/SlotRules.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Code endings in rising order of tier; jackpotCode picks one by position.
constexpr std::array<std::string_view, 3> kSlot2 = {"100", "1000", "10000"};

TEST(SlotRules, StakeChoosesTheJackpotTier) {
    struct Case {
        std::int64_t stake;
        const char* code;
    };
    // The limits 100 and 1000 still belong to the lower tier, so 100 picks the first ending and
    // 101 the second. Stakes above 1000 take the last one.
    for (const Case& c :
         {Case{25, "SLOT_JACKPOT_CODE_100"}, Case{100, "SLOT_JACKPOT_CODE_100"}, Case{101, "SLOT_JACKPOT_CODE_1000"},
          Case{250, "SLOT_JACKPOT_CODE_1000"}, Case{1000, "SLOT_JACKPOT_CODE_1000"},
          Case{1001, "SLOT_JACKPOT_CODE_10000"}, Case{2500, "SLOT_JACKPOT_CODE_10000"}})
        EXPECT_EQ(SlotRules::jackpotCode("SLOT_JACKPOT_CODE_", kSlot2, c.stake), c.code) << c.stake;
    EXPECT_EQ(SlotRules::jackpotCode("SLOTACP_JACKPOT_CODE_", {"SMALL", "MEDIUM", "BIG"}, 5000),
              "SLOTACP_JACKPOT_CODE_BIG");
}

TEST(SlotRules, StakeListComesFromTheServerOrFallsBack) {
    struct Case {
        const char* lists;
        std::vector<std::int64_t> stakes;
    };
    const auto fallback = SlotRules::defaultStakes;
    // The fallback applies when the key is missing, its value is no list or an empty one, or the
    // whole message is no object. Inside a list, entries that are null or not above zero are
    // dropped and numeric text is read, so [0, -5, "300", null] leaves 300.
    for (const Case& c : {Case{R"({"slot2": [200, 2000]})", {200, 2000}}, Case{R"({"slotacp": [5]})", fallback},
                          Case{R"({"slot2": []})", fallback}, Case{R"({"slot2": "many"})", fallback},
                          Case{R"({"slot2": [0, -5, "300", null]})", {300}}, Case{"[]", fallback}}) {
        const eng::Json lists = eng::Json::parse(c.lists);
        EXPECT_EQ(SlotRules::stakesFrom(lists, "slot2"), c.stakes) << c.lists;
    }
}

TEST(SlotRules, StepperWrapsAtBothEnds) {
    EXPECT_EQ(SlotRules::step(0, 9, -1), 8);
    EXPECT_EQ(SlotRules::step(8, 9, 1), 0);
    EXPECT_EQ(SlotRules::step(3, 9, 1), 4);
    EXPECT_EQ(SlotRules::step(1, 2, 1), 0);
    // With no entries the index stays 0; wrapping by a remainder would divide by zero here.
    EXPECT_EQ(SlotRules::step(0, 0, 1), 0);
}

// Puts ids on the cells of one line and fills the rest with symbols 6 and 5, which the cases do
// not use in ids. The line must be in the table, 0 to 19.
SlotRules::Line grid5(SlotRules::Line ids, int line, std::array<std::array<int, 3>, 5>& grid) {
    for (auto& reel : grid) reel = {6, 6, 5};
    for (int w = 0; w < 5; ++w)
        grid[std::size_t(w)][std::size_t(SlotRules::arrIdxDong[std::size_t(line)][std::size_t(w)])] =
            ids[std::size_t(w)];
    return ids;
}

TEST(SlotRules, ThreeOfASymbolOnTheLineLightUpWhereverTheyStand) {
    struct Case {
        int line;
        SlotRules::Line ids;
        std::vector<int> reels;
    };
    // Three equal symbols are enough, adjacent or not: 4 4 4 1 4 lights reels 0, 1, 2 and 4. Two
    // pairs light nothing.
    for (const Case& c :
         {Case{7, {4, 4, 4, 1, 4}, {0, 1, 2, 4}}, Case{0, {2, 4, 2, 0, 2}, {0, 2, 4}}, Case{13, {3, 3, 1, 1, 0}, {}},
          Case{19, {0, 0, 0, 0, 0}, {0, 1, 2, 3, 4}}, Case{20, {0, 0, 0, 0, 0}, {}}}) {
        std::array<std::array<int, 3>, 5> grid{};
        grid5(c.ids, c.line < 20 ? c.line : 0, grid);
        EXPECT_EQ(SlotRules::winningReels(grid, c.line), c.reels) << "line " << c.line;
    }
}

TEST(SlotRules, LinesNameOneRowPerReel) {
    EXPECT_EQ(SlotRules::getIdxLine(7), (SlotRules::Line{0, 2, 0, 2, 0}));
    EXPECT_EQ(SlotRules::getIdxLine(18), (SlotRules::Line{2, 2, 1, 0, 0}));
    for (const auto& line : SlotRules::arrIdxDong)
        for (int row : line) EXPECT_TRUE(row >= 0 && row < 3);
    EXPECT_EQ(SlotRules::lineColours[7], 0x0073C3u);
}

} // namespace
} // namespace game
