/*
 * Converts an amount into chips with positions, taking whole chips of each kind in turn and
 * passing the remainder on to the next.
 */
#include "game/controller/playgame/ChipStack.h"

#include <cmath>

namespace game {

std::vector<ChipStack::Chip> ChipStack::split(double amount, double stake, std::span<const int> multiples) {
    std::vector<Chip> chips;
    if (stake <= 0 || amount < stake) return chips;
    double rest = amount;
    for (std::size_t kind = 0; kind < multiples.size(); ++kind) {
        const double worth = stake * multiples[kind];
        const auto count = static_cast<long long>(std::floor(rest / worth));
        // With stake 10 and multiples 10, 5, 1, an amount of 270 leaves 70, then 20, then 0: two,
        // one and two chips.
        rest = std::fmod(rest, worth);
        for (long long i = 0; i < count; ++i) {
            const int k = int(chips.size());
            // Chip 7 lies in column 1 at level 2, so x is 18 and y is -8; up is negative.
            chips.push_back({kind, float(k / kPerColumn) * kColumnStep, -float(k % kPerColumn) * kRise});
        }
    }
    return chips;
}

} // namespace game
