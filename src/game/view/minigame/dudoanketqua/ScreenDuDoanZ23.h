#pragma once

#include "game/controller/logic/KeypadAmount.h"
#include "game/view/BaseScreen.h"

#include <array>
#include <string>
#include <string_view>

namespace eng {
class Button;
class Label;
class ToggleButton;
class ToggleGroup;
} // namespace eng

namespace game {

class VevIdoBanPhimAo;

/// The match prediction of the final between Việt Nam and Uzbekistan: the three doors with their
/// totals and the number of players, as the server keeps them, and a stake in VIZ on one door typed
/// on the bet keypad, which shows while a door is chosen. A stake below 1.000 or above the balance
/// is refused with a toast and sends nothing; every confirm or cancel ends the entry. It asks for
/// the totals when it comes on the stage and hears the server only while there; its close button
/// dispatches "close_screen".
class ScreenDuDoanZ23 final : public BaseScreen {
public:
    static constexpr float WIDTH = 750, HEIGHT = 450;
    static constexpr std::int64_t kMinBet = 1000;
    struct Door {
        std::string_view door, caption, replyTotal, betTotal;
    };
    static constexpr std::array<Door, 3> DOORS = {
        {{"THANG", "VN Thắng", "thang", "THANG"}, {"HOA", "Hòa", "hoa", "HOA"}, {"THUA", "UZ Thắng", "thua", "THUA"}}};

    ScreenDuDoanZ23();
    ~ScreenDuDoanZ23() override;

    /// The chosen door ("THANG", "HOA", "THUA") or empty, and the amount typed.
    std::string chooseDoor;
    KeypadAmount moneyBet;

    [[nodiscard]] eng::ToggleButton& doorButton(int index) const { return *doors_.at(std::size_t(index)); }
    [[nodiscard]] std::string doorCaption(int index) const;
    [[nodiscard]] std::string total(int index) const;
    [[nodiscard]] std::string players() const;
    [[nodiscard]] VevIdoBanPhimAo& keypad() const { return *banphim_; }
    [[nodiscard]] eng::Button& closeButton() const { return *btnClose_; }

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;

private:
    void doorChanged();
    void restoreCaptions();
    void onKey(const eng::Event& event);
    void complete();
    /// Ends the entry: no door, no amount, captions back, the keypad hidden.
    void endEntry();
    void showTotals(eng::JsonView data, bool reply149);

    eng::Ref<eng::ToggleGroup> group_;
    std::array<eng::Ref<eng::ToggleButton>, 3> doors_;
    std::array<eng::Ref<eng::Label>, 3> totals_;
    eng::Ref<eng::Label> lbPlayers_;
    eng::Ref<VevIdoBanPhimAo> banphim_;
    eng::Ref<eng::Button> btnClose_;
    /// While the code itself clears the choice, the group's change is no player's choice.
    bool clearing_ = false;
};

} // namespace game
