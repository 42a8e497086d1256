#pragma once

#include "engine/core/Json.h"
#include "game/model/BetGame.h"

#include <string>
#include <vector>

namespace game {

/// A table game of the catalogue, or the game of the current room.
struct GameData {
    /// "money" (VIZ) or "test_money" (XU).
    std::string currency_type;
    int default_players = 0;
    std::string game_code;
    int max_players = 0;
    int min_players = 0;
    int requirement_multiplier = 0;
    std::string room_type;
    int turn_time = 0;
    std::vector<BetGame> bet_data;
    eng::Json properties = eng::Json::array();
    /// Durations of the phases of a round; readers check an index before use.
    eng::Json phaseDurations = eng::Json::array();
};

} // namespace game
