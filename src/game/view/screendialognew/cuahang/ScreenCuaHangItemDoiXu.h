#pragma once

#include "engine/core/Json.h"
#include "game/view/BaseScreen.h"

#include <string>

namespace eng {
class Button;
class Image;
class Label;
} // namespace eng

namespace game {

class LoadImageFromUrl;

/// A shop item's tile, 151 × 215: its picture from the web at the top, its name, and a buy button
/// along the bottom with the price after discount in the short money form. A fixed discount badge
/// lies on the picture while the item is discounted at all; it does not show the rate. The buy
/// button does nothing.
class ScreenCuaHangItemDoiXu final : public BaseScreen {
public:
    static constexpr float kWidth = 151, kHeight = 215;
    ScreenCuaHangItemDoiXu();
    ~ScreenCuaHangItemDoiXu() override;

    /// An entry of the shop-item list: `name`, `price`, `discount_rate` and `url`.
    void setData(const eng::Json& item);
    [[nodiscard]] std::string name() const;
    /// Whether the name, as drawn, stays inside its box within the card's rim.
    [[nodiscard]] bool nameFits() const;
    [[nodiscard]] std::string price() const;
    [[nodiscard]] bool badgeShown() const;

protected:
    [[nodiscard]] eng::Rect contentBounds() const override { return {0, 0, kWidth, kHeight}; }
    [[nodiscard]] bool hasContent() const override { return true; }

private:
    eng::Ref<LoadImageFromUrl> picture_;
    eng::Ref<eng::Image> badge_;
    eng::Ref<eng::Label> name_, price_;
    eng::Ref<eng::Button> buy_;
};

} // namespace game
