#pragma once

#include "engine/ui/Button.h"
#include "game/view/BaseScreen.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

/// The stake picker: three buttons of 100, 1000 and 10000 a line on their plate. A press dispatches
/// CHOOSE_MONEY with {data: stake}, whatever the current stake; the owner decides what changes.
class SlotHKChooseMoneyDong final : public BaseScreen {
public:
    static constexpr std::string_view CHOOSE_MONEY = "choose_money_complete";
    static constexpr std::array<std::int64_t, 3> STAKES = {100, 1000, 10000};

    SlotHKChooseMoneyDong();

    /// The button of STAKES[index].
    [[nodiscard]] eng::Button& button(int index) const { return *buttons_[std::size_t(index)]; }

private:
    std::array<eng::Ref<eng::Button>, 3> buttons_;
};

} // namespace game
