#pragma once

#include "game/view/BaseScreen.h"

namespace eng {
class Button;
class TextInput;
} // namespace eng

namespace game {

/// The phone-number dialog of the message layer: one input ("+" and digits, at most 30). Confirm (or
/// Enter) with a number asks the server to verify it, or to change it for a verified player, and
/// closes at once; the account dialog below shows the answer. An empty input does nothing.
class ScreenDialogCapNhatSDT final : public BaseScreen {
public:
    static constexpr float kWidth = 560, kHeight = 330;
    ScreenDialogCapNhatSDT();

    [[nodiscard]] eng::TextInput& input() const { return *txtMobile; }
    [[nodiscard]] eng::Button& confirmButton() const { return *confirm_; }
    void _clickXacNhan();

private:
    eng::Ref<eng::TextInput> txtMobile;
    eng::Ref<eng::Button> confirm_;
};

} // namespace game
