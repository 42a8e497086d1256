/*
 * Keeps each player's stakes per door and works out the chip movements between one report and the
 * next. Both apply functions compare the pushed lines with `bets_`, update it and return the moves
 * and figures to show. `applyBetInfo` takes its totals from the whole ledger, `applyBalanced` from
 * the pushed lines alone. An entry is created only by `applyBetInfo`, so a player must have been
 * reported there before a balanced push can send chips back.
 */
#include "game/controller/playgame/XocDiaLedger.h"

#include <cstdlib>

namespace game {

namespace {
constexpr std::size_t kLedgerEven = 4, kLedgerOdd = 5;
// The two indexes depend on the order of `kSelections`. If that order changes, the build stops
// here instead of totals landing on the wrong doors.
static_assert(BetDataPlayer::kSelections[kLedgerEven] == "SELECTION_EVEN");
static_assert(BetDataPlayer::kSelections[kLedgerOdd] == "SELECTION_ODD");
} // namespace

// The pointer leads into the map and stays valid when other players are added, but not after
// `clear`.
const BetDataPlayer* XocDiaLedger::of(std::int64_t player) const {
    auto it = bets_.find(player);
    return it == bets_.end() ? nullptr : &it->second;
}

XocDiaLedger::Doors XocDiaLedger::totals() const {
    Doors sums{};
    for (const auto& [id, bets] : bets_)
        for (std::size_t door = 0; door < BetDataPlayer::kDoors; ++door) sums[door] += bets.at(door);
    return sums;
}

XocDiaLedger::Shown XocDiaLedger::applyBetInfo(const std::vector<XocDiaStakes>& pushed, std::int64_t own, bool betting,
                                               bool rebuild, const std::function<bool(std::int64_t)>& hasView) {
    Shown shown;
    for (const XocDiaStakes& line : pushed) {
        // `try_emplace` leaves an existing entry untouched, so `it` still holds the previous
        // stakes for the comparison below.
        auto [it, fresh] = bets_.try_emplace(line.id, line.bets);
        if (fresh) continue; // the first report of a player only records it
        for (std::size_t door = 0; door < BetDataPlayer::kDoors; ++door) {
            // Only the size of the change is kept, as the direction comes from `betting`. With
            // betting closed, a stake going from 500 to 200 sends 300 back.
            const std::int64_t change = std::llabs(line.bets.at(door) - it->second.at(door));
            // Written before the view is checked, so the ledger stays current for players whose
            // chips are not animated.
            it->second.at(door) = line.bets.at(door);
            if (change <= 0) continue;
            if (betting)
                shown.moves.push_back({Move::Kind::In, line.id, door, change});
            else if (hasView(line.id))
                shown.moves.push_back({Move::Kind::Back, line.id, door, change});
        }
    }
    // Read after the loop, so a first report of the own stakes in this same push is already
    // included.
    if (const BetDataPlayer* mine = of(own))
        for (std::size_t door = 0; door < BetDataPlayer::kDoors; ++door) {
            if (rebuild && mine->at(door) > 0) shown.moves.push_back({Move::Kind::Rebuild, own, door, mine->at(door)});
            shown.own[door] = mine->at(door);
        }
    // Summed over the ledger, so players absent from this push still count with their last known
    // stakes.
    const Doors sums = totals();
    for (std::size_t door = 0; door < BetDataPlayer::kDoors; ++door) shown.totals[door] = sums[door];
    return shown;
}

XocDiaLedger::Shown XocDiaLedger::applyBalanced(const std::vector<XocDiaStakes>& pushed, std::int64_t own,
                                                const std::function<bool(std::int64_t)>& hasView) {
    Shown shown;
    Doors sums{};
    for (const XocDiaStakes& line : pushed) {
        for (std::size_t door = 0; door < BetDataPlayer::kDoors; ++door) sums[door] += line.bets.at(door);
        auto it = bets_.find(line.id);
        if (it != bets_.end() && hasView(line.id))
            for (std::size_t door = 0; door < BetDataPlayer::kDoors; ++door) {
                // Taken before the entry is overwritten. A stake of 1000 balanced to 700 gives 300
                // back, while an unchanged or higher stake moves nothing.
                const std::int64_t back = it->second.at(door) - line.bets.at(door);
                it->second.at(door) = line.bets.at(door);
                if (back > 0) shown.moves.push_back({Move::Kind::Back, line.id, door, back});
            }
        // A stake balanced down to 0 is written too, so that the door does not go on showing it.
        if (line.id == own)
            for (std::size_t door = 0; door < BetDataPlayer::kDoors; ++door) shown.own[door] = line.bets.at(door);
    }
    // Totals of the other doors stay unset, and so does an even or odd sum of 0, which leaves
    // nothing to write for them.
    for (std::size_t door : {kLedgerEven, kLedgerOdd})
        if (sums[door] > 0) shown.totals[door] = sums[door];
    return shown;
}

} // namespace game
