#pragma once

#include <cstdint>
#include <vector>

namespace game {

/// Which stakes of a lobby a balance allows, by position in the server's list: the highest level k
/// that the balance exceeds `multiplier` times, and a window of up to five positions ending at k
/// (at k − 1 when k is short of the last). Position 0 is always enabled, unless max is 0, which
/// disables the whole grid.
struct LobbyStakes {
    int k = 0, min = 0, max = 0;

    [[nodiscard]] static LobbyStakes window(const std::vector<std::int64_t>& levels, std::int64_t balance,
                                            double multiplier);
    [[nodiscard]] bool enabled(int position) const;
    /// The grid opens on its second page when the window starts beyond the sixth position.
    [[nodiscard]] bool secondPage() const { return min > 5; }
};

} // namespace game
