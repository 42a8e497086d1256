#pragma once

#include "engine/core/Json.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

/// A card of the room games: its rank's place in the game's order times four, plus its suit
/// (spades, clubs, diamonds, hearts), so that comparing two cards compares rank and then suit.
using Card = int;
using Cards = std::vector<Card>;

/// The spaced identifiers of cards ("s 10", "h a") in a game's own order of ranks.
class SpacedCards {
public:
    explicit constexpr SpacedCards(std::array<const char*, 13> ranks) : ranks_(ranks) {}

    static constexpr std::string_view kSuitLetters = "scdh";

    [[nodiscard]] std::string id(Card c) const {
        return std::string(1, kSuitLetters[std::size_t(c % 4)]) + " " + ranks_[std::size_t(c / 4)];
    }
    /// The card of an identifier, or none for one that names no card.
    [[nodiscard]] std::optional<Card> card(std::string_view id) const {
        if (id.size() < 3 || id[1] != ' ') return std::nullopt;
        const auto suit = kSuitLetters.find(id[0]);
        if (suit == std::string_view::npos) return std::nullopt;
        for (int r = 0; r < int(ranks_.size()); ++r)
            if (id.substr(2) == ranks_[std::size_t(r)]) return r * 4 + int(suit);
        return std::nullopt;
    }
    [[nodiscard]] eng::Json ids(const Cards& cards) const {
        eng::Json out = eng::Json::array();
        for (Card c : cards) out.push_back(id(c));
        return out;
    }

private:
    std::array<const char*, 13> ranks_;
};

} // namespace standin
