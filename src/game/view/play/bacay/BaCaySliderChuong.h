#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/view/BaseScreen.h"

#include <cstdint>

namespace game {

/// The stake against the bank: a vertical slider from the table's stake to twice it, the amount it
/// stands at above it and the button that sends that amount. The value carries over between hands.
class BaCaySliderChuong final : public BaseScreen {
public:
    BaCaySliderChuong(std::int64_t minimum, std::int64_t maximum);
    /// The whole part of the value: what the label shows and the button sends.
    [[nodiscard]] std::int64_t amount() const;
    [[nodiscard]] eng::Slider& slider() const { return *slider_; }
    [[nodiscard]] eng::Button& stakeButton() const { return *btnDatChuong_; }
    [[nodiscard]] const std::string& label() const { return lbMoney_->text(); }

private:
    void _changeValue();
    void _datChuong();

    eng::Ref<eng::Slider> slider_;
    eng::Ref<eng::Label> lbMoney_;
    eng::Ref<eng::Button> btnDatChuong_;
};

} // namespace game
