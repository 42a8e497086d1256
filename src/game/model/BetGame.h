#pragma once

#include <cstdint>

namespace game {

/// One stake level of a table game, as the catalogue gives it.
struct BetGame {
    std::int64_t chip_values = 0;
    std::int64_t max_bet = 0;
    std::int64_t min_bet = 0;
    std::int64_t owner_threshold = 0;
    std::int64_t step = 0;
};

} // namespace game
