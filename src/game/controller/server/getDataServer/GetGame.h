#pragma once

#include "engine/core/Json.h"
#include "game/model/GameData.h"

namespace game {

/// Reads a game record (reply "4") into a new `currentGameData`; no event.
class GetGame {
public:
    static void begin(eng::JsonView data);
    static GameData read(eng::JsonView data);
};

} // namespace game
