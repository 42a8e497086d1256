#pragma once

#include "engine/core/Json.h"
#include "game/model/BetDataPlayer.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// The phases of a Xóc Đĩa hand, as the server names them.
namespace XocDiaPhase {
inline constexpr std::string_view BECOME_HOST = "PHASE_0_BECOME_HOST";
inline constexpr std::string_view BET = "PHASE_1_BET";
inline constexpr std::string_view HOST_ACCEPT = "PHASE_11_HOST_ACCEPT_BET";
inline constexpr std::string_view OTHER_ACCEPT = "PHASE_12_OTHER_ACCEPT_BET";
inline constexpr std::string_view SHAKE = "PHASE_2_SHAKE";
inline constexpr std::string_view RESULT = "PHASE_3_RESULT";
} // namespace XocDiaPhase

/// One player's stakes of a pushed `betInfo` or `betInfoBalanced`.
struct XocDiaStakes {
    std::int64_t id = 0;
    BetDataPlayer bets;
};

/// A line of `results`: the balance after the hand and what was won (above 0) or lost.
struct XocDiaResult {
    std::int64_t id = 0;
    std::int64_t FinishedMoney = 0;
    std::int64_t EndMatchWinningMoney = 0;
};

/// A line of `players_data`: a balance in the table's currency.
struct XocDiaBalance {
    std::int64_t id = 0;
    std::int64_t money = 0;
};

/// The recent outcomes: draw `MaxLen` of them; an entry may be empty.
struct XocDiaHistory {
    int MaxLen = 0;
    std::vector<std::string> Elements;
};

/// The state of a Xóc Đĩa hand as the server pushes it (start and change pushes, the session of a
/// join reply). A field that is missing, null, 0, false or "" is absent (none, or empty); an empty
/// object or list is present. Player ids come as member keys; a key that is no whole number is
/// skipped.
struct XocDiaSession {
    std::string phase;
    std::optional<std::string> matchId;
    std::optional<std::int64_t> hostPlayerId;
    std::optional<std::map<std::string, std::int64_t>> acceptedMap;
    std::string hostAcceptEvenOrOdd;
    std::optional<std::vector<XocDiaStakes>> betInfo;
    std::optional<std::vector<XocDiaStakes>> betInfoBalanced;
    std::optional<std::vector<XocDiaBalance>> players_data;
    std::vector<XocDiaResult> results;
    std::string shakingResult;
    std::optional<XocDiaHistory> outcomeHistory;
    std::vector<std::int64_t> register_leave_ids;

    static XocDiaSession read(eng::JsonView data);
};

/// "about_to_start_game": the seconds until the hand starts.
struct XocDiaAboutToStart {
    double seconds = 0;
    static XocDiaAboutToStart read(eng::JsonView data);
};

/// Whether an outcome ("OUTCOME_2_RED") shows an even number of red faces.
bool xocDiaEven(std::string_view outcome);
/// The doors that an outcome wins, as selections: a count door (none for two red) and even or odd.
/// An outcome of no known name wins nothing.
std::vector<std::string_view> xocDiaWinningDoors(std::string_view outcome);

} // namespace game
