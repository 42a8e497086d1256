#pragma once

#include "engine/core/Clock.h"
#include "game/view/BaseScreen.h"

namespace eng {
class Button;
class TextInput;
} // namespace eng

namespace game {

/// The registration dialog: user name, password and its repetition, and a phone number, with a
/// side panel that invites to register. The register press checks the fields in order, each
/// failure one toast, then pushes "login_Call_register_user", closes and shows the busy overlay.
/// The Facebook press logs in through the phone's bridge, or through the hosting page on the web.
class DialogRegister final : public BaseScreen {
public:
    static constexpr float kWidth = 770, kHeight = 605;
    static constexpr eng::Millis kEnterPressMs = 1000;

    DialogRegister();

    [[nodiscard]] eng::TextInput& userName() const { return *user_; }
    [[nodiscard]] eng::TextInput& password() const { return *pass_; }
    [[nodiscard]] eng::TextInput& repeat() const { return *repeat_; }
    [[nodiscard]] eng::TextInput& phone() const { return *phone_; }
    [[nodiscard]] eng::Button& registerButton() const { return *register_; }
    [[nodiscard]] eng::Button& facebookButton() const { return *facebook_; }

    void pressRegister();

private:
    void _removeFromStage() override;
    void pressFacebook();
    eng::Ref<eng::TextInput> field(float y, std::string_view label, std::string_view prompt);

    eng::Ref<eng::TextInput> user_, pass_, repeat_, phone_;
    eng::Ref<eng::Button> register_, facebook_;
    eng::TimerId enterPress_ = 0;
};

} // namespace game
