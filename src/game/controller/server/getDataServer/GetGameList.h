#pragma once

#include "engine/core/Json.h"

namespace game {

/// Refills `gameData` and `minigameData` from the HTTP game list {games, minigames}; a missing list
/// leaves its catalogue empty. A mini-game entry keeps the record's default for every member that
/// is absent, empty, 0, false or null.
class GetGameList {
public:
    static void begin(eng::JsonView data);
};

} // namespace game
