#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/view/BaseScreen.h"

namespace game {

/// The host's slider of the Xóc Đĩa table: the share of the stakes on the even (type 1) or odd door
/// that the host accepts, from 0 to the door's total. The caption names the door and the amount as
/// the slider moves; the accept button sends the share as a ratio of the total and hides the slider.
class XocDiaScrollCanHost final : public BaseScreen {
public:
    XocDiaScrollCanHost();

    /// Stores the door's type, sets the range and moves the slider to `min`.
    void setMinMax(double min, double max, int type);

    [[nodiscard]] eng::Slider& slider() const { return *slider_; }
    [[nodiscard]] eng::Button& acceptButton() const { return *btnAccept_; }
    [[nodiscard]] const std::string& caption() const { return lMoney_->text(); }
    [[nodiscard]] int type() const { return type_; }

    static constexpr float kWidth = 470, kHeight = 84;

private:
    void _changeValue();
    void _accept();

    int type_ = 1;
    eng::Ref<eng::Label> lMoney_;
    eng::Ref<eng::Slider> slider_;
    eng::Ref<eng::Button> btnAccept_;
};

} // namespace game
