#pragma once

#include "Request.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace standin {

class Standin;

/// One game of the stand-in: it deals, takes moves, refuses wrong ones with the service's error keys,
/// plays the other seats and settles. Each game is one file that registers itself with `RegisterGame`.
class GameHandler {
public:
    virtual ~GameHandler() = default;
    /// The request methods that this game takes.
    [[nodiscard]] virtual std::vector<std::string> methods() const = 0;
    /// Whether this game answers `request` of one of its methods; a method that several games take
    /// goes to the first that answers yes.
    [[nodiscard]] virtual bool takes(const Request& /*request*/) const { return true; }
    virtual void handle(const Request& request) = 0;
    /// The room record of the table at which the player sits, for "get_current_room"; none when not seated.
    [[nodiscard]] virtual std::optional<eng::Json> currentRoom(PlayerId) const { return std::nullopt; }
    /// The player's link went.
    virtual void playerGone(PlayerId) {}
};

/// The games known to the stand-in, each made once per `Standin`.
class GameRegistry {
public:
    using Factory = std::function<std::unique_ptr<GameHandler>(Standin&)>;
    struct Entry {
        std::string code;
        Factory make;
    };
    static void add(std::string code, Factory make);
    static const std::vector<Entry>& entries();
};

/// Registers a game at start-up: `static RegisterGame tienlen("tienlen", [](Standin& s) { ... });`
struct RegisterGame {
    RegisterGame(std::string code, GameRegistry::Factory make) { GameRegistry::add(std::move(code), std::move(make)); }
};

} // namespace standin
