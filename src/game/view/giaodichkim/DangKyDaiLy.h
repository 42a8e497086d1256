#pragma once

#include "game/view/BaseScreen.h"

namespace eng {
class Button;
class Check;
class TextInput;
} // namespace eng

namespace game {

class BankPicker;
class CaptchaField;

/// The application to become an agent, 900 × 590 on the second popup layer: the agent rules with a
/// check box (which nothing reads) on the left; on the right the account holder, the account number,
/// the address, the bank (picked from the bank list the client holds when the form shows) and the
/// captcha. Confirm checks them in that order (texts 35, 37, 304, 305, 280), sends
/// "RegisterAgency" ("170") and closes at once; the reply is the server's to tell. Silent but for
/// a tap on the captcha.
class DangKyDaiLy final : public BaseScreen {
public:
    static constexpr float kWidth = 900, kHeight = 590;
    DangKyDaiLy();

    [[nodiscard]] eng::TextInput& holderInput() const { return *holder_; }
    [[nodiscard]] eng::TextInput& numberInput() const { return *number_; }
    [[nodiscard]] eng::TextInput& addressInput() const { return *address_; }
    [[nodiscard]] BankPicker& bankPicker() const { return *bank_; }
    [[nodiscard]] eng::Check& agreeCheck() const { return *agree_; }
    [[nodiscard]] CaptchaField& captcha() const { return *captcha_; }
    [[nodiscard]] eng::Button& confirmButton() const { return *confirm_; }
    void _clickXacNhan();

protected:
    void _addToStage() override;

private:
    eng::Ref<eng::TextInput> holder_, number_, address_;
    eng::Ref<BankPicker> bank_;
    eng::Ref<eng::Check> agree_;
    eng::Ref<CaptchaField> captcha_;
    eng::Ref<eng::Button> confirm_;
};

} // namespace game
