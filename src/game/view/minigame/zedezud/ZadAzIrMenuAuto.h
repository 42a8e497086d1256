#pragma once

#include "game/view/BaseScreen.h"

#include <array>
#include <string_view>

namespace eng {
class Button;
}

namespace game {

/// The Der Er Ez auto menu: scissors, rock, paper, random and off, top to bottom on its panel. The
/// last choice is shown chosen and cannot be chosen again until another one is; off starts chosen.
/// A tap raises the choice's event on the menu.
class ZadAzIrMenuAuto final : public BaseScreen {
public:
    static constexpr std::string_view CHOOSE_KEO = "choose_keo";
    static constexpr std::string_view CHOOSE_BUA = "choose_bua";
    static constexpr std::string_view CHOOSE_BAO = "choose_bao";
    static constexpr std::string_view CHOOSE_RANDOM = "choose_random";
    static constexpr std::string_view CHOOSE_TAT_RANDOM = "choose_tat_random";
    static constexpr int COUNT = 5;
    static constexpr std::array<std::string_view, COUNT> EVENTS = {CHOOSE_KEO, CHOOSE_BUA, CHOOSE_BAO, CHOOSE_RANDOM,
                                                                   CHOOSE_TAT_RANDOM};
    static constexpr float WIDTH = 170, BUTTON_W = 150, BUTTON_H = 38, GAP = 4, TOP = 12, BOTTOM = 25;
    static constexpr float HEIGHT = TOP + COUNT * BUTTON_H + (COUNT - 1) * GAP + BOTTOM;

    ZadAzIrMenuAuto();
    ~ZadAzIrMenuAuto() override;

    /// Chooses the option at `index` (in the order of EVENTS) as a tap does.
    void choose(int index);
    [[nodiscard]] eng::Button& button(int index) const { return *arrButton[std::size_t(index)]; }
    /// The index of the option shown chosen.
    [[nodiscard]] int chosen() const;

private:
    std::array<eng::Ref<eng::Button>, COUNT> arrButton;
};

} // namespace game
