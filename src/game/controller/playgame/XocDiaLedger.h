#pragma once

#include "game/controller/playgame/XocDiaSession.h"
#include "game/model/BetDataPlayer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace game {

/// The Xóc Đĩa table's ledger of the stakes of the hand: each player's stake on each door as the
/// session pushes last reported it. Applying a pushed `betInfo` or `betInfoBalanced` updates it and
/// tells what the table shows of the change: chips that fly into a door, stacks that fly back to a
/// player, the own stakes that stand again on a rejoined table, the own stake and the total of each
/// door. It draws nothing.
class XocDiaLedger {
public:
    using Doors = std::array<std::int64_t, BetDataPlayer::kDoors>;

    /// A movement of chips for one player and one door (an index into `BetDataPlayer::kSelections`).
    struct Move {
        enum class Kind {
            /// One chip worth `amount` flies from the player into the door.
            In,
            /// A stack worth `amount` flies from the door back to the player.
            Back,
            /// The own stake of `amount` stands on the door at once (a rejoined table).
            Rebuild,
        } kind;
        std::int64_t player;
        std::size_t door;
        std::int64_t amount;
        bool operator==(const Move&) const = default;
    };

    /// What a pushed `betInfo` or `betInfoBalanced` leaves to show.
    struct Shown {
        std::vector<Move> moves;
        /// The own stake per door, where it is to be written.
        std::array<std::optional<std::int64_t>, BetDataPlayer::kDoors> own;
        /// The total per door, where it is to be written.
        std::array<std::optional<std::int64_t>, BetDataPlayer::kDoors> totals;
    };

    /// Applies a pushed `betInfo`. A player the ledger does not know yet is recorded and nothing flies
    /// for it. Otherwise every changed stake flies: into the door while `betting`, else back to the
    /// player when `hasView` says the player has a view. With `rebuild` the own stakes stand again.
    /// Every own stake and every total is written.
    Shown applyBetInfo(const std::vector<XocDiaStakes>& pushed, std::int64_t own, bool betting, bool rebuild,
                       const std::function<bool(std::int64_t)>& hasView);
    /// Applies a pushed `betInfoBalanced`: the stakes that stand after the host's accepting. For a
    /// player with a view and a ledger entry, what was cut flies back and the ledger takes the new
    /// stakes; other players' entries stay. The own stakes are written as balanced, and the even and
    /// odd totals become the balanced sums where those are above 0.
    Shown applyBalanced(const std::vector<XocDiaStakes>& pushed, std::int64_t own,
                        const std::function<bool(std::int64_t)>& hasView);

    void clear() { bets_.clear(); }
    [[nodiscard]] bool empty() const { return bets_.empty(); }
    /// The stakes of a player, or none.
    [[nodiscard]] const BetDataPlayer* of(std::int64_t player) const;
    /// The sum of every player's stake on each door.
    [[nodiscard]] Doors totals() const;

private:
    std::map<std::int64_t, BetDataPlayer> bets_;
};

} // namespace game
