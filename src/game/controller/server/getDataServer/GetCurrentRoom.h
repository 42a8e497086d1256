#pragma once

#include "engine/core/Json.h"
#include "game/model/RoomData.h"

namespace game {

/// Reads a room record (replies "22", "23", "26", "72") into a new `currentRoomData`; no event.
class GetCurrentRoom {
public:
    static void begin(eng::JsonView data);
    static RoomData read(eng::JsonView data);
};

} // namespace game
