/*
 * Computes positions for past rounds and draws nothing itself. road and grid each return a Layout
 * whose beads carry side, sum and position, with a tally of both sides beside them; road walks
 * from the newest record back, grid from older to newer. For the charts, chartRounds first cuts
 * the history, and its result goes to sumPoints and diePoints, so that both share one horizontal
 * step and line up round by round.
 */
#include "game/controller/game/minigame/VevIdoRoad.h"

#include <algorithm>

namespace game {

namespace {
constexpr float kRoadRoadRight = 967, kRoadRoadTop = 88, kRoadRoadStepX = 39.2f, kRoadRoadStepY = 31.5f;
constexpr int kRoadRunPerColumn = 7;
constexpr float kRoadGridRight = 934, kRoadGridBottom = 555, kRoadGridStepX = 36, kRoadGridStepY = 50;
constexpr int kRoadGridMax = 100;
constexpr float kRoadChartStep = 37, kRoadSumStep = 12, kRoadDieStep = 36.5f;
constexpr int kRoadTopSum = 18;

void count(VevIdoRoad::Layout& layout, VevIdoSide side) { ++(side == VevIdoSide::Tai ? layout.tai : layout.xiu); }
} // namespace

VevIdoRoad::Layout VevIdoRoad::road(const std::vector<VevIdoHistoryRecord>& history) {
    Layout out;
    int run = 0, column = 0, row = 0;
    // The post-decrement in the condition lets the unsigned index run from size - 1 down to 0
    // without wrapping inside the body; an empty history skips the loop.
    for (std::size_t k = history.size(); k-- > 0;) {
        const VevIdoHistoryRecord& record = history[k];
        // Counted before the column check, so the tally can be one larger than the number of
        // beads.
        count(out, record.side);
        const bool first = k + 1 == history.size();
        // The newest record has no neighbour at k + 1, so it must be handled before the comparison
        // in the next branch.
        if (first) {
            // The newest column starts with run at 1 and later ones at 0, while the limit is the
            // same. Fourteen records of one side therefore fill columns of 6, 7 and 1 beads.
            run = 1;
        } else if (record.side == history[k + 1].side && run + 1 < kRoadRunPerColumn) {
            ++run;
            ++row;
        } else {
            // A streak that filled its column goes on at the top of the next; another side opens one.
            run = 0;
            row = 0;
            if (++column == kRoadColumns) break;
        }
        out.beads.push_back({record.side, record.sum(), kRoadRoadRight - kRoadRoadStepX * float(column),
                             kRoadRoadTop + kRoadRoadStepY * float(row)});
    }
    return out;
}

VevIdoRoad::Layout VevIdoRoad::grid(const std::vector<VevIdoHistoryRecord>& history) {
    Layout out;
    // Comparing sizes first avoids an unsigned subtraction below zero when the history is short.
    const std::size_t from = history.size() > std::size_t(kRoadGridMax) ? history.size() - kRoadGridMax : 0;
    for (std::size_t i = from; i < history.size(); ++i) {
        const int n = int(i - from), row = n / kGridColumns, cell = n % kGridColumns;
        // The bottom and third rows run from the right, the second and top rows back from the left.
        const bool leftward = row % 2 == 0;
        // Record 24 ends the bottom row at x = 934 - 36 * 24 = 70, and record 25 starts the next
        // row at the same x, 50 higher, so the path turns without a jump.
        const float x = leftward ? kRoadGridRight - kRoadGridStepX * float(cell)
                                 : kRoadGridRight - kRoadGridStepX * float(kGridColumns - 1 - cell);
        count(out, history[i].side);
        out.beads.push_back({history[i].side, history[i].sum(), x, kRoadGridBottom - kRoadGridStepY * float(row)});
    }
    return out;
}

std::vector<VevIdoHistoryRecord> VevIdoRoad::chartRounds(const std::vector<VevIdoHistoryRecord>& history) {
    const std::size_t from = history.size() > std::size_t(kChartRounds) ? history.size() - kChartRounds : 0;
    return {history.begin() + std::ptrdiff_t(from), history.end()};
}

std::vector<eng::Point> VevIdoRoad::sumPoints(const std::vector<VevIdoHistoryRecord>& rounds) {
    std::vector<eng::Point> out;
    for (std::size_t i = 0; i < rounds.size(); ++i)
        out.push_back({kRoadChartStep * float(i), kRoadSumStep * float(kRoadTopSum - rounds[i].sum())});
    return out;
}

std::vector<eng::Point> VevIdoRoad::diePoints(const std::vector<VevIdoHistoryRecord>& rounds, int die) {
    std::vector<eng::Point> out;
    // A die index outside 0 to 2 is pulled to the nearest one, so the array access below stays in
    // range.
    const auto d = std::size_t(std::clamp(die, 0, 2));
    for (std::size_t i = 0; i < rounds.size(); ++i)
        out.push_back({kRoadChartStep * float(i), kRoadDieStep * float(rounds[i].dice[d] - 1)});
    return out;
}

} // namespace game
