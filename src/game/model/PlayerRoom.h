#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace game {

/// A player seated at the current table, kept by the table view by player id.
struct PlayerRoom {
    std::string username;
    std::string display_name;
    bool is_online = false;
    std::string avatar_url;
    std::int64_t money = 0;
    std::int64_t test_money = 0;
    std::int64_t vip_point = 0;
    /// The seat as the server numbers it; the view checks it against its seats before use.
    int localServer = 0;
    /// The seat on screen, 0 being the player's own; worked out by the table view.
    int local = 0;
    std::int64_t id = 0;
    bool is_play = false;
    std::int64_t CustomMoney = 0;
    /// The seat view that shows this player, held weakly: the view owns the record, not the reverse.
    eng::WeakRef<eng::Object> mv;
};

} // namespace game
