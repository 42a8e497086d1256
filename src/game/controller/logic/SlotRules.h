#pragma once

#include "engine/core/Json.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The numbers that the 5 x 3, 20-line machines share: the pay lines and their colours, the stake
/// list, the total of a spin and the jackpot tier of a stake. The server decides every outcome; these
/// only say what to show of it.
struct SlotRules {
    static constexpr int REELS = 5;
    static constexpr int ROWS = 3;
    static constexpr int LINES = 20;
    /// Symbols as the server numbers them (1 to 7); the reels use one less.
    static constexpr int SYMBOLS = 7;

    using Line = std::array<int, REELS>;
    /// The row of each reel, top 0, for line index 0 to 19.
    static const std::array<Line, LINES> arrIdxDong;
    /// The colour of each line, 0xRRGGBB.
    static const std::array<std::uint32_t, LINES> lineColours;
    static const std::vector<std::int64_t> defaultStakes;

    /// The rows of line `index`; an index out of range gives the middle row.
    [[nodiscard]] static Line getIdxLine(int index);
    [[nodiscard]] static bool isLine(int index) { return index >= 0 && index < LINES; }

    /// 0, 1 or 2: below 101, up to 1000, above.
    [[nodiscard]] static int tierOf(std::int64_t stake);
    /// The prefix followed by the suffix of the stake's tier.
    [[nodiscard]] static std::string jackpotCode(std::string_view prefix,
                                                 const std::array<std::string_view, 3>& suffixes, std::int64_t stake);
    [[nodiscard]] static std::int64_t totalOf(std::int64_t stake) { return stake * LINES; }

    /// The server's list under `key` of the stake lists, or the default when it is missing, empty or
    /// holds no positive stake; entries that are no positive number are left out.
    [[nodiscard]] static std::vector<std::int64_t> stakesFrom(eng::JsonView lists, std::string_view key);
    /// One step through `count` entries, wrapping at both ends.
    [[nodiscard]] static int step(int index, int count, int by);

    /// The cells of a winning line that play their effect: every reel whose symbol occurs three times
    /// or more among the line's five cells, whether or not they touch. `grid[reel][row]` holds ids.
    [[nodiscard]] static std::vector<int> winningReels(const std::array<std::array<int, ROWS>, REELS>& grid, int line);
};

} // namespace game
