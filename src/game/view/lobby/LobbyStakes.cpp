/*
 * Finds the highest level that the balance covers and derives from it the range of positions open
 * to the player.
 */
#include "game/view/lobby/LobbyStakes.h"

namespace game {

LobbyStakes LobbyStakes::window(const std::vector<std::int64_t>& levels, std::int64_t balance, double multiplier) {
    LobbyStakes w;
    const int n = int(levels.size());
    for (int i = n - 1; i >= 0; --i)
        if (double(balance) > multiplier * double(levels[std::size_t(i)])) {
            w.k = i;
            break;
        }
    if (w.k > 4) {
        // With ten levels, k = 7 gives 2 to 6, while k = 9, the last, gives 5 to 9.
        const bool last = w.k == n - 1;
        w.min = last ? w.k - 4 : w.k - 5;
        w.max = last ? w.k : w.k - 1;
    } else {
        w.min = 0;
        w.max = w.k;
    }
    return w;
}

bool LobbyStakes::enabled(int position) const {
    if (max == 0) return false;
    return position == 0 || (position >= min && position <= max);
}

} // namespace game
