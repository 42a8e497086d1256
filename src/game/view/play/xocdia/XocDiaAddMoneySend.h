#pragma once

#include "game/view/play/ChipLayer.h"

#include <array>

namespace game {

/// The chip layer of the Xóc Đĩa table, with its four chips of 20, 10, 5 and 1 stakes.
class XocDiaAddMoneySend final : public ChipLayer {
public:
    XocDiaAddMoneySend();

    /// The multiples of the stake, largest first, as the chip buttons offer them smallest first.
    static constexpr std::array<int, 4> kMultiples = {20, 10, 5, 1};
};

} // namespace game
