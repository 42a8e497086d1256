#pragma once

#include "engine/core/Json.h"

#include <cstdint>
#include <string>

namespace game {

/// A table: the current room, or a lobby's choice of stake or table number.
struct RoomData {
    /// "money", "test_money" or "CustomMoney".
    std::string currency_type;
    std::string game_code;
    bool has_password = false;
    /// Sent as `room_id` by the table requests.
    std::int64_t id = 0;
    bool is_playing = false;
    bool is_vip = false;
    int max_number_of_players = 0;
    std::string name;
    int number_of_players = 0;
    std::int64_t requirement = 0;
    int time_until_start = 0;
    bool will_not_be_owner_next_round = false;
    /// Player id of the bank, from `owner_id`.
    std::int64_t owner = 0;
    /// The stake that a lobby stake button carries; a room read from the server leaves it 0.
    std::int64_t money = 0;
    eng::Json register_leave_ids = eng::Json::array();
    eng::Json register_owner_ids = eng::Json::array();
};

} // namespace game
