#pragma once

#include "GameHandler.h"

#include "engine/core/Json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace standin {

class Standin;

/// The lobby's share of the stand-in: the stake levels of a game in a currency
/// ("get_requirement_list"), and the seat that a test gives a player so that the player's next login
/// lands at a running table ("get_current_room" then answers with that room).
class Lobby final : public GameHandler {
public:
    explicit Lobby(Standin& standin) : standin_(standin) {}

    [[nodiscard]] std::vector<std::string> methods() const override { return {"get_requirement_list"}; }
    void handle(const Request& request) override;
    [[nodiscard]] std::optional<eng::Json> currentRoom(PlayerId player) const override;

    /// Seats the player at a table of the game and stake until `unseat`; false for an unknown game.
    bool seat(PlayerId player, const std::string& gameCode, std::int64_t requirement,
              const std::string& currency = "money");
    void unseat(PlayerId player) { seats_.erase(player); }

    /// This stand-in's lobby.
    static Lobby* of(Standin& standin);

private:
    Standin& standin_;
    std::map<PlayerId, eng::Json> seats_;
    std::int64_t nextRoom_ = 900;
};

} // namespace standin
