#pragma once

#include "engine/core/Clock.h"
#include "game/view/BaseScreen.h"

namespace eng {
class Button;
class TextInput;
} // namespace eng

namespace game {

/// The login dialog: user name and password, pre-filled with the remembered ones, with entries to
/// the registration, Facebook (on a phone) and the password reset. The login press checks the
/// fields, closes the dialog, pushes "login_call_dangnhap_user" and shows the busy overlay. Closing
/// cancels a press that an Enter set for 1 s later and the wait for Facebook.
class DialogLogin final : public BaseScreen {
public:
    static constexpr float kWidth = 470, kHeight = 485;
    static constexpr eng::Millis kEnterPressMs = 1000;

    DialogLogin();

    [[nodiscard]] eng::TextInput& userName() const { return *user_; }
    [[nodiscard]] eng::TextInput& password() const { return *pass_; }
    [[nodiscard]] eng::Button& loginButton() const { return *login_; }
    [[nodiscard]] eng::Button& registerButton() const { return *register_; }
    [[nodiscard]] eng::Button& facebookButton() const { return *facebook_; }
    [[nodiscard]] eng::Button& forgotButton() const { return *forgot_; }

    void pressLogin();

private:
    void _removeFromStage() override;
    void pressFacebook();
    void stopWaiting();

    eng::Ref<eng::TextInput> user_, pass_;
    eng::Ref<eng::Button> login_, register_, facebook_, forgot_;
    eng::TimerId enterPress_ = 0;
};

} // namespace game
