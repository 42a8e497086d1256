/*
 * Turns a line index, a stake or a grid of symbols into what a slot machine screen shows, from
 * constant tables and with no state kept between calls. Line lookups share the zero-based check of
 * `isLine`, but differ on a bad index: `getIdxLine` falls back to the first line, while
 * `winningReels` returns an empty list. `jackpotCode` uses the result of `tierOf` directly as an
 * index into its three suffixes.
 */
#include "game/controller/logic/SlotRules.h"

#include <algorithm>
#include <map>

namespace game {

// Entry 0, the straight middle row, doubles as the fallback of `getIdxLine`, so it has to stay
// first.
const std::array<SlotRules::Line, SlotRules::LINES> SlotRules::arrIdxDong = {{
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1},
    {0, 0, 1, 0, 0}, {2, 2, 1, 2, 2}, {0, 2, 0, 2, 0}, {2, 0, 2, 0, 2}, {1, 0, 2, 0, 1},
    {2, 1, 0, 1, 2}, {0, 1, 2, 1, 0}, {1, 2, 1, 0, 1}, {1, 0, 1, 2, 1}, {2, 1, 1, 1, 2},
    {0, 1, 1, 1, 0}, {1, 2, 2, 2, 1}, {1, 0, 0, 0, 1}, {2, 2, 1, 0, 0}, {0, 0, 1, 2, 2},
}};

const std::array<std::uint32_t, SlotRules::LINES> SlotRules::lineColours = {
    0x3EB717, 0xE93635, 0x00BFD3, 0xB914CB, 0xA63053, 0xCEB000, 0x305CCA, 0x0073C3, 0x696969, 0x743C00,
    0xB79BFF, 0x256A00, 0xFF8A8A, 0xFF7E00, 0xFF25BF, 0x5B00AF, 0x21327D, 0x34FF42, 0xB6B6B6, 0xFFDC2D,
};

const std::vector<std::int64_t> SlotRules::defaultStakes = {25, 50, 100, 250, 500, 1000, 2500, 5000, 10000};

SlotRules::Line SlotRules::getIdxLine(int index) {
    return isLine(index) ? arrIdxDong[std::size_t(index)] : arrIdxDong[0];
}

int SlotRules::tierOf(std::int64_t stake) { return stake < 101 ? 0 : stake < 1001 ? 1 : 2; }

std::string SlotRules::jackpotCode(std::string_view prefix, const std::array<std::string_view, 3>& suffixes,
                                   std::int64_t stake) {
    return std::string(prefix) + std::string(suffixes[std::size_t(tierOf(stake))]);
}

std::vector<std::int64_t> SlotRules::stakesFrom(eng::JsonView lists, std::string_view key) {
    std::vector<std::int64_t> stakes;
    lists[key].forEach([&](eng::JsonView v) {
        const std::int64_t stake = v.i64();
        if (stake > 0) stakes.push_back(stake);
    });
    return stakes.empty() ? defaultStakes : stakes;
}

int SlotRules::step(int index, int count, int by) {
    if (count <= 0) return 0;
    // The remainder takes the sign of its left operand, so `count` is added and the remainder
    // taken again: from 0 by -1 among 5 gives -1, then 4.
    return ((index + by) % count + count) % count;
}

std::vector<int> SlotRules::winningReels(const std::array<std::array<int, ROWS>, REELS>& grid, int line) {
    std::vector<int> reels;
    if (!isLine(line)) return reels;
    const Line& rows = arrIdxDong[std::size_t(line)];
    std::map<int, int> counts;
    for (int w = 0; w < REELS; ++w) ++counts[grid[std::size_t(w)][std::size_t(rows[std::size_t(w)])]];
    for (int w = 0; w < REELS; ++w) {
        const int symbol = grid[std::size_t(w)][std::size_t(rows[std::size_t(w)])];
        // A negative id never wins, however often it occurs. Cells 2, 2, 5, 2, 4 hold the 2 three
        // times, so reels 0, 1 and 3 are returned.
        if (symbol >= 0 && counts[symbol] >= 3) reels.push_back(w);
    }
    return reels;
}

} // namespace game
