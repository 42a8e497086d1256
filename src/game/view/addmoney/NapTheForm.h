#pragma once

#include "engine/core/Json.h"
#include "engine/core/Owner.h"
#include "game/view/BaseScreen.h"

#include <functional>
#include <string_view>

namespace eng {
class Button;
class TextInput;
} // namespace eng

namespace game {

class CaptchaField;

/// What the two card panels of the top-up dialog share: the serial and secret-code inputs, which
/// take Latin letters and digits only, the captcha block of the retrying rule, the confirm button
/// that the block governs, and the card top-up's replies ("137"), heard while the panel shows. A
/// reply with a payment site opens it and leaves the inputs as typed; a credited card empties
/// serial and code and asks for a new captcha; a refused one asks for a new captcha.
class NapTheForm : public BaseScreen {
public:
    ~NapTheForm() override;

    [[nodiscard]] eng::TextInput& serialInput() const { return *serial_; }
    [[nodiscard]] eng::TextInput& codeInput() const { return *code_; }
    [[nodiscard]] CaptchaField& captcha() const { return *captcha_; }
    [[nodiscard]] eng::Button& confirmButton() const { return *confirm_; }
    /// The confirm button's press: the panel's checks, then its event.
    virtual void _confirm() = 0;

protected:
    struct Look {
        /// The inputs' background and the confirm button's skin, with its size.
        std::string_view field, confirm;
        float confirmW, confirmH;
        /// The column's width.
        float width;
        /// Runs before the captcha block asks again after a refusal.
        std::function<void()> beforeRetry;
    };
    explicit NapTheForm(const Look& look);

    /// Places the form's column (captions, inputs, captcha, confirm) at (x, y).
    void placeForm(float x, float y);
    /// The card's members of the panel's event: {seri, mathe, vendor, captchaId, captchaDigits}.
    [[nodiscard]] eng::Json cardFields(std::string_view vendor) const;
    void askCaptcha();

    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;
    /// A reply that the shared handling leaves alone; the Viettel panel reads its own there.
    virtual void onOtherReply(std::string_view /*callId*/, bool /*success*/) {}

private:
    eng::Ref<eng::TextInput> serial_, code_;
    eng::Ref<CaptchaField> captcha_;
    eng::Ref<eng::Button> confirm_;
    float width_;
};

} // namespace game
