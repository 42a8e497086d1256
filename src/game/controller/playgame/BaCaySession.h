#pragma once

#include "engine/core/Json.h"
#include "game/controller/playgame/SessionFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The phases of a Ba Cây hand, as the server names them.
namespace BaCayPhase {
inline constexpr std::string_view START = "PHASE_1_START";
inline constexpr std::string_view MANDATORY_BET = "PHASE_2_MANDATORY_BET";
inline constexpr std::string_view GROUP_BET = "PHASE_3_GROUP_BET";
inline constexpr std::string_view DEAL_CARDS = "PHASE_4_DEAL_CARDS";
inline constexpr std::string_view RESULT = "PHASE_5_RESULT";
inline constexpr std::string_view CHANGE_OWNER = "PHASE_6_CHANGE_OWNER";
} // namespace BaCayPhase

/// A side bet between two players: the inviter, the invited player, the amount and whether the
/// invited player agreed.
struct BaCayPairBet {
    std::int64_t NguoiMoi = 0;
    std::int64_t NguoiNhan = 0;
    std::int64_t SoTien = 0;
    bool DaDongY = false;
};

/// A stake against the bank.
struct BaCayStake {
    std::int64_t id = 0;
    std::int64_t amount = 0;
};

/// A line of `players_data`: a balance and the three cards ("" or "0 0" face down).
struct BaCayPlayerData {
    std::int64_t id = 0;
    std::int64_t money = 0;
    CardIds cards;
};

/// A line of `results`: the server's score of the hand and the money it moved.
struct BaCayResult {
    std::int64_t Id = 0;
    int BacayScore = 0;
    std::int64_t change = 0;
};

/// The state of a Ba Cây hand as the server pushes it (change pushes, the session of a join reply).
/// A missing list reads as empty; `players_data` and `results` tell whether they were given at all,
/// since a state without them leaves the seats as they are.
struct BaCaySession {
    std::string phase;
    std::optional<std::string> matchId;
    std::vector<std::int64_t> player_ids;
    std::vector<std::int64_t> betGroup;
    std::vector<BaCayStake> betsVsOwner;
    std::vector<BaCayPairBet> betsPair;
    std::optional<std::int64_t> owner_id;
    std::optional<std::vector<BaCayPlayerData>> players_data;
    std::optional<std::vector<BaCayResult>> results;
    std::string ownerWinningType;
    std::vector<std::int64_t> canBeNewOwnerIds;

    static BaCaySession read(eng::JsonView data);
};

/// The multiple of the stake that a side bet names: the whole part of amount / stake, none for a
/// stake of 0.
std::optional<std::int64_t> baCayPairMultiple(std::int64_t amount, std::int64_t requirement);

} // namespace game
