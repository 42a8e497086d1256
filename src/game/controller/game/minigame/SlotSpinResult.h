#pragma once

#include "engine/core/Json.h"
#include "game/controller/logic/SlotRules.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace game {

/// One spin of a 20-line machine as the server reported it in "SlotResult": the symbol ids (0 to 6)
/// of each reel, top first, the total won and the lines won with their amounts, in the server's order.
struct SlotSpinResult {
    using Grid = std::array<std::array<int, SlotRules::ROWS>, SlotRules::REELS>;
    Grid grid{};
    std::int64_t sumWonMoney = 0;
    /// Lines with a positive amount only; keys that are no line index are left out.
    std::vector<std::pair<int, std::int64_t>> wonLines;

    /// Reads the push's data. A grid that is not 5 reels of 3 symbols 1 to 7 (numbers or numeric
    /// texts) gives none: such a result cannot be shown as the server meant it.
    [[nodiscard]] static std::optional<SlotSpinResult> read(eng::JsonView data);
    /// Reads only the amounts (`sumWonMoney`, `mapPaylineIndexToWonMoney`) into this result, in place of
    /// the ones it held.
    void readWinnings(eng::JsonView data);
};

} // namespace game
