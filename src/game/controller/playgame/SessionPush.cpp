/*
 * Splits the method name of a session push into game code, currency and step, and builds such a
 * name again. `parse` strips one part after another from the front with `take` and compares what
 * is left with the step table, which `name` reads the other way round.
 */
#include "game/controller/playgame/SessionPush.h"

#include <array>
#include <utility>

namespace game {

namespace {

constexpr std::array<std::string_view, 3> kCurrencies = {"money", "test_money", "CustomMoney"};
constexpr std::array<std::pair<std::string_view, SessionStep>, 4> kSteps = {{
    {"about_to_start_game", SessionStep::AboutToStart},
    {"start_game_session", SessionStep::Start},
    {"change_game_session", SessionStep::Change},
    {"finish_game_session", SessionStep::Finish},
}};

/// Takes `head` and "_" off the front of `rest`.
bool take(std::string_view& rest, std::string_view head) {
    // The strict size test keeps the index of the "_" inside the view. On failure `rest` is left
    // unchanged.
    if (rest.size() <= head.size() || !rest.starts_with(head) || rest[head.size()] != '_') return false;
    rest.remove_prefix(head.size() + 1);
    return true;
}

} // namespace

std::optional<SessionPush> SessionPush::parse(std::string_view method, const std::vector<std::string_view>& gameCodes) {
    for (std::string_view code : gameCodes) {
        std::string_view afterCode = method;
        // A code that matches does not end the search by itself: if no currency and step follow
        // it, the next code is tried on the full method again.
        if (!take(afterCode, code)) continue;
        for (std::string_view currency : kCurrencies) {
            std::string_view step = afterCode;
            if (!take(step, currency)) continue;
            // The whole remainder must equal a step name. "tienlen_money_change_game_session"
            // shrinks to "money_change_game_session", then to "change_game_session", which gives
            // `Change`.
            for (const auto& [stepName, value] : kSteps)
                if (step == stepName) return SessionPush{std::string(code), std::string(currency), value};
        }
    }
    return std::nullopt;
}

std::string SessionPush::name(std::string_view gameCode, std::string_view currency, SessionStep step) {
    std::string out(gameCode);
    out += '_';
    out += currency;
    out += '_';
    for (const auto& [stepName, value] : kSteps)
        if (value == step) out += stepName;
    return out;
}

} // namespace game
