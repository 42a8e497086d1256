#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

/// One player's stake on each of the six Xóc Đĩa doors in the current hand, the members named as the
/// selections on the wire.
struct BetDataPlayer {
    std::int64_t SELECTION_0_RED = 0;
    std::int64_t SELECTION_1_RED = 0;
    std::int64_t SELECTION_3_RED = 0;
    std::int64_t SELECTION_4_RED = 0;
    std::int64_t SELECTION_EVEN = 0;
    std::int64_t SELECTION_ODD = 0;

    /// The selections in the order every pass over a player's stakes takes them.
    static constexpr std::array<std::string_view, 6> kSelections = {
        "SELECTION_0_RED", "SELECTION_1_RED", "SELECTION_3_RED", "SELECTION_4_RED", "SELECTION_EVEN", "SELECTION_ODD"};
    static constexpr std::size_t kDoors = kSelections.size();

    /// The stake on the door of `kSelections[door]`; `door` must be below kDoors.
    [[nodiscard]] std::int64_t& at(std::size_t door);
    [[nodiscard]] std::int64_t at(std::size_t door) const { return const_cast<BetDataPlayer&>(*this).at(door); }
    /// The index of a selection in `kSelections`, or kDoors for a text that names none.
    [[nodiscard]] static std::size_t indexOf(std::string_view selection);
};

} // namespace game
