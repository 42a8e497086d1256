/*
 * Checks the layouts that draw a VevIdo history as a streak road, a snaking grid and line charts.
 * Histories come oldest first, and road and grid start from the newest round at the right edge.
 * Road columns hold one side only, the grid places rounds without regard to side, and the charts
 * keep their rounds oldest first from left to right.
 */
#include "game/controller/game/minigame/VevIdoRoad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

using game::VevIdoHistoryRecord;
using game::VevIdoRoad;
using game::VevIdoSide;

namespace {

/// Records oldest first from a text of T and X, each with dice summing to 12 (T) or 6 (X).
std::vector<VevIdoHistoryRecord> rounds(const std::string& sides) {
    std::vector<VevIdoHistoryRecord> out;
    for (char c : sides)
        out.push_back(c == 'T' ? VevIdoHistoryRecord{VevIdoSide::Tai, {6, 5, 1}}
                               : VevIdoHistoryRecord{VevIdoSide::Xiu, {1, 2, 3}});
    return out;
}

/// The beads as column and row, from their places.
std::vector<std::pair<int, int>> cells(const VevIdoRoad::Layout& layout) {
    // Undoes the road's placing: columns go left from x 967 in steps of 39.2 and rows go down from
    // y 88 in steps of 31.5. Rounding takes up the float error.
    std::vector<std::pair<int, int>> out;
    for (const auto& b : layout.beads)
        out.emplace_back(int(std::lround((967 - b.x) / 39.2f)), int(std::lround((b.y - 88) / 31.5f)));
    return out;
}

} // namespace

TEST(VevIdoRoad, StreaksFillSixThenSevenAndAnotherSideOpensAColumn) {
    // Newest last: a Xỉu, then 8 Tài.
    auto road = VevIdoRoad::road(rounds("XTTTTTTTT"));
    // The newest streak of 8 puts six beads in its first column and two in the next, and the lone
    // Xỉu then opens column 2.
    const std::vector<std::pair<int, int>> want = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4},
                                                   {0, 5}, {1, 0}, {1, 1}, {2, 0}};
    EXPECT_EQ(cells(road), want);
    EXPECT_EQ(road.tai, 8);
    EXPECT_EQ(road.xiu, 1);
    EXPECT_EQ(road.beads.back().side, VevIdoSide::Xiu);
    EXPECT_EQ(road.beads.front().sum, 12);

    // An older streak of 16 Xỉu fills 7, 7 and 2.
    auto older = cells(VevIdoRoad::road(rounds(std::string(16, 'X') + "T")));
    std::map<int, int> perColumn;
    // Column 0 holds the newest Tài. The streak behind it gets seven beads even in its first
    // column, unlike the newest streak, which stops at six there.
    for (auto [column, row] : older) ++perColumn[column];
    EXPECT_EQ(perColumn, (std::map<int, int>{{0, 1}, {1, 7}, {2, 7}, {3, 2}}));
}

TEST(VevIdoRoad, TheWalkStopsAtTwentyFiveColumnsAndTheGridSnakes) {
    std::string alternating;
    for (int i = 0; i < 150; ++i) alternating += i % 2 ? 'X' : 'T';
    const auto history = rounds(alternating);
    auto road = VevIdoRoad::road(history);
    // Sides that alternate use one column per round, so the 26th round finds no column. It gets no
    // bead but is counted, which gives 13 and 13.
    EXPECT_EQ(road.beads.size(), 25u);
    EXPECT_EQ(road.tai + road.xiu, 26) << "the record that stops the walk is counted";
    EXPECT_EQ(road.tai, 13);
    EXPECT_EQ(road.xiu, 13);

    auto grid = VevIdoRoad::grid(history);
    // The grid holds 100 rounds in four rows of 25, so the oldest 50 of the 150 are left out.
    ASSERT_EQ(grid.beads.size(), 100u);
    EXPECT_EQ(grid.tai, 50);
    EXPECT_EQ(grid.xiu, 50);
    // The fourth row runs back to the right and ends at x 934, with y at 555 - 3 * 50 = 405.
    EXPECT_FLOAT_EQ(grid.beads.back().x, 934);
    EXPECT_FLOAT_EQ(grid.beads.back().y, 405);

    auto forty = VevIdoRoad::grid(rounds(std::string(40, 'T')));
    EXPECT_FLOAT_EQ(forty.beads[0].x, 934);
    EXPECT_FLOAT_EQ(forty.beads[0].y, 555);
    EXPECT_FLOAT_EQ(forty.beads[24].x, 934 - 24 * 36);
    EXPECT_FLOAT_EQ(forty.beads[25].x, 934 - 24 * 36) << "the second row starts above the end of the first";
    EXPECT_FLOAT_EQ(forty.beads[25].y, 505);
    // Bead 39 is at index 14 of the second row, which runs to the right from x 70: 70 + 14 * 36 =
    // 574.
    EXPECT_FLOAT_EQ(forty.beads[39].x, 934 - 24 * 36 + 14 * 36) << "the 15th cell from the left";

    EXPECT_TRUE(VevIdoRoad::road({}).beads.empty());
    EXPECT_TRUE(VevIdoRoad::grid({}).beads.empty());
}

TEST(VevIdoRoad, ChartsTakeTheLastTwentySixRoundsWithTheDieChartUpsideDown) {
    auto history = rounds(std::string(30, 'X'));
    // Only the newest round differs, so the last point of each chart can be told from the others.
    history.back() = {VevIdoSide::Tai, {6, 6, 6}};
    const auto shown = VevIdoRoad::chartRounds(history);
    ASSERT_EQ(shown.size(), 26u);
    const auto sums = VevIdoRoad::sumPoints(shown);
    // The 26 points have 25 steps of 37 between them, so the last is at x 925.
    EXPECT_FLOAT_EQ(sums.back().x, 37 * 25);
    EXPECT_FLOAT_EQ(sums.back().y, 0) << "18 on the origin's line";
    // A sum is drawn 12 units below the origin's line for each point under 18: 12 * (18 - 6) =
    // 144.
    EXPECT_FLOAT_EQ(sums.front().y, 12 * (18 - 6));
    const auto die = VevIdoRoad::diePoints(shown, 2);
    // The third die shows 3, which gives 36.5 * (3 - 1) = 73; the 6 of the newest round gives
    // 182.5, so higher faces lie lower.
    EXPECT_FLOAT_EQ(die.front().y, 36.5f * 2) << "face 3";
    EXPECT_FLOAT_EQ(die.back().y, 36.5f * 5) << "face 6 lies lowest";
}
