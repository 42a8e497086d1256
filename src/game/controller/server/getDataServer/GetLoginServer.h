#pragma once

#include "engine/core/Json.h"

namespace game {

/// Reads the data of a successful "auth" reply ("1") into the current player, in place: no event.
class GetLoginServer {
public:
    static void begin(eng::JsonView obj);
};

} // namespace game
