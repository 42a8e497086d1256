#pragma once

#include "game/view/BaseScreen.h"

namespace eng {
class Button;
class Label;
} // namespace eng

namespace game {

class CaptchaField;

/// The bonus-point exchange: the rules, and a captcha-guarded confirm that asks the server to
/// exchange the points ("exchange_charging_bonus"); the server decides what the player receives.
/// The dialog stays open; a refused exchange clears the answer and renews the captcha.
class DialogDoiTichLuy final : public BaseScreen {
public:
    static constexpr float kWidth = 800, kHeight = 525;
    DialogDoiTichLuy();

    [[nodiscard]] CaptchaField& captcha() const { return *captcha_; }
    [[nodiscard]] eng::Button& btnXacNhan() const { return *confirm_; }
    [[nodiscard]] eng::Label& rules() const { return *rules_; }
    void _clickXacNhan();

protected:
    void _addToStage() override { addEventServer(); }
    void _removeFromStage() override { removeEventServer(); }
    void _getData(const eng::Event& event) override;

private:
    eng::Ref<CaptchaField> captcha_;
    eng::Ref<eng::Button> confirm_;
    eng::Ref<eng::Label> rules_;
};

} // namespace game
