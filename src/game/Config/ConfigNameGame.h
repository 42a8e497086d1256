#pragma once

#include <string>
#include <string_view>

namespace game {

/// Display names of game codes, for jackpot notices, the lobby title and the jackpot list.
class ConfigNameGame {
public:
    /// The name of `gameCode`, or the empty text for a code without one.
    static std::string getNameGame(std::string_view gameCode);
};

} // namespace game
