#pragma once

#include "game/view/BaseScreen.h"

namespace eng {
class Button;
}

namespace game {

/// The top bar while nobody is logged in: Facebook (on a phone), login, register, the shop (which
/// asks for a login first and opens once it is done) and the sound toggle.
class TopMenuLoginNew final : public BaseScreen {
public:
    TopMenuLoginNew();

    [[nodiscard]] eng::Button& facebookButton() const { return *facebook_; }
    [[nodiscard]] eng::Button& loginButton() const { return *login_; }
    [[nodiscard]] eng::Button& registerButton() const { return *register_; }

private:
    void loginWithFacebook();

    eng::Ref<eng::Button> facebook_, login_, register_, shop_;
};

} // namespace game
