#pragma once

#include "engine/core/Json.h"
#include "game/model/PlayerRoom.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The messages that every room table reads in the same way, as typed values. Missing or mistyped
// members give empty values; nothing here fails.

/// A successful reply to join_requirement, quick_join_room, create_room or get_current_room.
struct JoinReply {
    /// The stake.
    std::int64_t requirement = 0;
    /// The seated players by id. Reading them records the own server seat in `Player`.
    std::map<std::int64_t, PlayerRoom> players;
    /// The session object of the hand that is running, when one is.
    std::optional<eng::Json> session;
    /// The bank holder at the banker tables; 0 for none.
    std::int64_t owner_id = 0;

    /// Reads the whole reply {success, callId, data}.
    static JoinReply read(eng::JsonView reply);
};

/// "new_player_join_room": a player sat down at server seat `player.localServer`.
struct NewPlayerJoin {
    PlayerRoom player;
    static NewPlayerJoin read(eng::JsonView data);
};

/// "player_leave_room": the player of this id has gone (for the own id, the table closes).
struct PlayerLeave {
    std::int64_t id = 0;
    static PlayerLeave read(eng::JsonView data);
};

/// The outcome of any reply: its callId, whether it succeeded and, for a failure, the error key the
/// server gave (empty when it gave none).
struct ReplyStatus {
    std::string callId;
    bool success = false;
    std::string error;

    /// None for a push (a message with a method).
    static std::optional<ReplyStatus> read(eng::JsonView message);
};

} // namespace game
