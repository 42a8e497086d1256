#pragma once

#include "engine/ui/Button.h"
#include "game/view/BaseScreen.h"

namespace game {

class CaptchaField;

/// The free-spin claim of the wheel: a captcha to read and a confirm that claims the spin with the
/// typed code as it stands (even empty; the server judges). Granted, it says so, opens the wheel
/// afresh, asks for the wheel's state again and closes; refused, it renews the captcha and keeps the
/// answer.
class VongQuayTambaNhanLuotQuay final : public BaseScreen {
public:
    static constexpr float WIDTH = 550, HEIGHT = 400;

    VongQuayTambaNhanLuotQuay();

    void _clickXacNhan();

    [[nodiscard]] CaptchaField& captcha() const { return *captcha_; }
    [[nodiscard]] eng::Button& btnXacNhan() const { return *confirm_; }
    [[nodiscard]] eng::Button& refreshButton() const { return *refresh_; }
    [[nodiscard]] eng::Button& closeButton() const { return *close_; }

protected:
    void _addToStage() override { addEventServer(); }
    void _removeFromStage() override { removeEventServer(); }
    void _getData(const eng::Event& event) override;

private:
    eng::Ref<CaptchaField> captcha_;
    eng::Ref<eng::Button> confirm_, refresh_, close_;
};

} // namespace game
