#pragma once

#include "engine/core/Json.h"
#include "engine/core/Millis.h"

#include <optional>
#include <string>

namespace standin {

/// The documents of the stand-in's HTTP API and the records of its games, in the service's wire
/// spellings. Jackpots grow with the stand-in's clock; everything else is fixed.
class Catalogue {
public:
    /// {results: [{gameCode, code, value}]} at `now` ms of the stand-in's clock.
    [[nodiscard]] static eng::Json jackpots(eng::Millis now);
    /// {games, minigames}: the game records that "get_game" also answers with.
    [[nodiscard]] static eng::Json gameList();
    /// The game record of a table game in a currency, or none for an unknown code.
    [[nodiscard]] static std::optional<eng::Json> game(const std::string& code, const std::string& currency);
    /// Slot game code -> stakes per line.
    [[nodiscard]] static eng::Json slotStakes();
    /// Bank name -> bank id.
    [[nodiscard]] static eng::Json banks();
    /// {lines: [notice texts]}.
    [[nodiscard]] static eng::Json notices();
    /// An HTML page of the site ("/rule.html", "/huong-dan", ...), or none.
    [[nodiscard]] static std::optional<std::string> page(const std::string& path);
};

} // namespace standin
