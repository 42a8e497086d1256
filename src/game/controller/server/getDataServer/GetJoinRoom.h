#pragma once

#include "engine/core/Json.h"
#include "game/model/PlayerRoom.h"

#include <cstdint>
#include <map>

namespace game {

/// Reads the seated players of a room record, or the one player of "new_player_join_room".
class GetJoinRoom {
public:
    static void begin() {}
    /// Seat index (as text) to player, into records keyed by player id; the player's own entry also
    /// gives the player its server seat and screen seat 0. A seat key that is not a whole number is
    /// skipped. A later entry with the same id replaces an earlier one.
    static std::map<std::int64_t, PlayerRoom> buildDataPlayer(eng::JsonView players);
    /// One player at `index`; the current player is not touched.
    static PlayerRoom buildNewPlayerJoinRoom(eng::JsonView player, int index);
};

} // namespace game
