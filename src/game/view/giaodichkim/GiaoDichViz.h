#pragma once

#include "game/view/BaseScreen.h"

namespace eng {
class Button;
class TextInput;
} // namespace eng

namespace game {

class CaptchaField;

/// The transfer form of an agent, 760 × 600 on the second popup layer: the recipient's player ID,
/// the amount of VIZ, a note and the captcha. Confirm checks them in that order (texts 30, 31, 280),
/// pushes "TransferMoney" with the texts as typed, which the agency trading dialog's controller
/// sends, and closes at once; the outcome is the server's to tell.
class GiaoDichViz final : public BaseScreen {
public:
    static constexpr float kWidth = 760, kHeight = 600;
    GiaoDichViz();

    [[nodiscard]] eng::TextInput& recipientInput() const { return *recipient_; }
    [[nodiscard]] eng::TextInput& amountInput() const { return *amount_; }
    [[nodiscard]] eng::TextInput& noteInput() const { return *note_; }
    [[nodiscard]] CaptchaField& captcha() const { return *captcha_; }
    [[nodiscard]] eng::Button& confirmButton() const { return *confirm_; }
    void _clickXacNhan();

private:
    eng::Ref<eng::TextInput> recipient_, amount_, note_;
    eng::Ref<CaptchaField> captcha_;
    eng::Ref<eng::Button> confirm_;
};

/// The conditions of verification, 660 × 420 on the second popup layer: a title (text 307) and the
/// text 114 word-wrapped in 570 × 260.
class DieuKienXacThuc final : public BaseScreen {
public:
    static constexpr float kWidth = 660, kHeight = 420;
    DieuKienXacThuc();
};

} // namespace game
