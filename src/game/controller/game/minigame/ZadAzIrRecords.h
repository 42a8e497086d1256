#pragma once

#include "engine/core/Json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// What "ZadazirUserInfo" tells of the player: the streak, the players in the game (0 when not
/// told), the stake that the server holds (0 when none) and whether it still holds a search.
struct ZadAzIrUserInfo {
    int streak = 0;
    std::int64_t nPlayer = 0;
    std::int64_t RequirementMoney = 0;
    bool isFindingMatch = false;

    [[nodiscard]] static ZadAzIrUserInfo read(eng::JsonView data);
};

/// A Der Er Ez match as "ZadazirUpdateMatchStatus" reports it, the two sides by their server order.
/// The hands and winnings come with the result phase only; absent, they are empty and 0.
struct ZadAzIrMatch {
    static constexpr std::string_view PHASE_CHOOSE_HAND = "PHASE_1_CHOOSE_HAND";
    static constexpr std::string_view PHASE_RESULT = "PHASE_2_RESULT";

    struct Side {
        std::int64_t id = 0;
        int streak = 0;
        std::string hand;
        std::int64_t winnings = 0;
    };
    std::string phase;
    Side p1, p2;

    /// Equal winnings are a draw, as the server settles it.
    [[nodiscard]] bool draw() const { return p1.winnings == p2.winnings; }
    [[nodiscard]] static ZadAzIrMatch read(eng::JsonView data);
};

/// The readers and the texts of Der Er Ez. Nothing here throws on outside input.
struct ZadAzIrRecords {
    static constexpr std::string_view HAND_ROCK = "ACTION_HAND_ROCK";
    static constexpr std::string_view HAND_PAPER = "ACTION_HAND_PAPER";
    static constexpr std::string_view HAND_SCISSORS = "ACTION_HAND_SCISSORS";
    static constexpr std::string_view JACKPOT_CODE = "ZADAZIR_JACKPOT_CODE";

    /// A streak as the badges show it: the plain number, and a losing one with "0" before its sign,
    /// so -3 shows as "0-3".
    [[nodiscard]] static std::string streakText(int streak);
    /// The rows that a ranking text encodes (a JSON list in a text), in order; the entries that are
    /// no objects are skipped, and a text that is no list gives none.
    [[nodiscard]] static std::vector<eng::Json> topRows(eng::JsonView text);
    /// The value of the first entry of a jackpot list with the Der Er Ez code, or a negative value
    /// when the list has none.
    [[nodiscard]] static double jackpot(eng::JsonView results);
};

} // namespace game
