#pragma once

// What the shared dice rounds of the floating windows have in common: three dice from the round's
// own source or as a test fixed them, and the latest results and messages kept in order.
#include "Standin.h"

#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <vector>

namespace standin {

using Dice = std::array<int, 3>;

inline Dice rollDice(eng::Random& random) {
    Dice dice{};
    for (auto& d : dice) d = int(random.between(1, 6));
    return dice;
}

/// The dice of the round that ends now: those that a test fixed for `game` (`{"dice": [a, b, c]}`,
/// each kept to 1 to 6), or three rolled.
inline Dice resultDice(Standin& s, const std::string& game, eng::Random& random) {
    const auto fixed = s.takeFixedDeal(game);
    if (!fixed) return rollDice(random);
    const eng::JsonView v(*fixed);
    Dice dice{};
    for (std::size_t i = 0; i < dice.size(); ++i) dice[i] = std::clamp(v["dice"][i].i32(1), 1, 6);
    return dice;
}

inline eng::Json diceJson(const Dice& dice) { return eng::Json(std::vector<int>(dice.begin(), dice.end())); }

/// Keeps `entry` as the newest of at most `most` entries.
inline void keepNewest(std::deque<std::string>& list, std::string entry, std::size_t most) {
    list.push_back(std::move(entry));
    while (list.size() > most) list.pop_front();
}

inline eng::Json listJson(const std::deque<std::string>& list) {
    return eng::Json(std::vector<std::string>(list.begin(), list.end()));
}

} // namespace standin
