#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The step of a hand that a session push reports.
enum class SessionStep { AboutToStart, Start, Change, Finish };

/// A push named after a game code, a currency and a step, such as
/// "tienlen_money_change_game_session". A table takes the pushes of its codes in all three
/// currencies alike, whatever the room's own.
struct SessionPush {
    std::string gameCode;
    /// "money", "test_money" or "CustomMoney".
    std::string currency;
    SessionStep step = SessionStep::Change;

    /// The push of one of `gameCodes` that `method` names, or none.
    static std::optional<SessionPush> parse(std::string_view method, const std::vector<std::string_view>& gameCodes);
    /// The method of a push: the game code, "_", the currency, "_" and the step.
    static std::string name(std::string_view gameCode, std::string_view currency, SessionStep step);
};

} // namespace game
