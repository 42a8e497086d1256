#pragma once

#include "engine/core/Json.h"
#include "game/view/BaseScreen.h"

namespace eng {
class Button;
class TextInput;
} // namespace eng

namespace game {

/// The delivery form of a prize good, 700 × 600 on the second popup layer: the item and its price,
/// the receiver's name, telephone and address. Confirm checks them in that order (texts 26, 27, 28)
/// and sends "BuyShopItem" each time it passes; the form stays open with its texts until the server
/// grants the purchase, which it tells with text 13 and closes.
class DoiThuongXacThucMuaVatPham final : public BaseScreen {
public:
    static constexpr float kWidth = 700, kHeight = 600;
    explicit DoiThuongXacThucMuaVatPham(const eng::Json& item);

    [[nodiscard]] eng::TextInput& nameInput() const { return *name_; }
    [[nodiscard]] eng::TextInput& phoneInput() const { return *phone_; }
    [[nodiscard]] eng::TextInput& addressInput() const { return *address_; }
    [[nodiscard]] eng::Button& confirmButton() const { return *confirm_; }
    void _clickXacNhan();

protected:
    void _addToStage() override { addEventServer(); }
    void _removeFromStage() override { removeEventServer(); }
    void _getData(const eng::Event& event) override;

private:
    eng::Json item_;
    eng::Ref<eng::TextInput> name_, phone_, address_;
    eng::Ref<eng::Button> confirm_;
};

} // namespace game
