#pragma once

#include "engine/geom/Geometry.h"

#include <string_view>
#include <vector>

namespace game {

/// The seat points of each room table in design coordinates, by game code, indexed by screen
/// position; position 0 is the player's own seat and the positions run clockwise round the felt.
class LocalData {
public:
    /// The points of a game code; none for a code without a room table.
    static const std::vector<eng::Point>& local(std::string_view gameCode);
};

} // namespace game
