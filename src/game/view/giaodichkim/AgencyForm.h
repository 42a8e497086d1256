#pragma once

#include "game/view/BaseScreen.h"

#include <functional>
#include <string>
#include <string_view>

namespace eng {
class Button;
class Label;
class TextInput;
} // namespace eng

namespace game {

class CaptchaField;

/// The parts that the agency forms are built of, on the popup frame's paper: dark labels, inputs
/// on the shared field, the captcha block (the waiting rule: a refused picture waits for a tap) and
/// the confirm button (text 82) that the captcha governs.
struct AgencyForm {
    static constexpr float kFieldH = 61, kConfirmW = 200, kConfirmH = 62;
    static constexpr std::uint32_t kInk = 0x38070C;

    static eng::Ref<eng::Label> label(BaseScreen& form, float x, float y, float width, std::string_view text);
    static eng::Ref<eng::TextInput> input(BaseScreen& form, float x, float y, float width, std::string_view prompt);
    static eng::Ref<CaptchaField> captcha(BaseScreen& form, float x, float y, std::string_view prompt, float inputWidth,
                                          bool tapSound = true);
    /// The confirm button centred on `centreX`, governed by `captcha`.
    static eng::Ref<eng::Button> confirm(BaseScreen& form, CaptchaField& captcha, float centreX, float y,
                                         std::function<void()> press);
    /// `plain` as markup that shows it as it stands.
    static std::string escaped(std::string_view plain);
};

} // namespace game
