#pragma once

#include "engine/core/Json.h"

#include <cstdint>
#include <string>

namespace game {

/// A mini game of the catalogue.
struct MiniGameData {
    std::string currency_type;
    std::string game_code;
    /// The least bet that takes part in the jackpot.
    std::int64_t min_bet_jackpot = 0;
    std::string assets_version;
    int help_page = 0;
    std::int64_t trial_player_money = 0;
    eng::Json chip_values = eng::Json::array();
    eng::Json bigwin_values = eng::Json::array();
};

} // namespace game
