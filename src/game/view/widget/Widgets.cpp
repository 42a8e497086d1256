/*
 * Builds labels and buttons with a shared look: `label` also makes the caption for `skinned`, and
 * the two-frame `picture` extends the one-frame version, so a change to either reaches both.
 */
#include "game/view/widget/Widgets.h"

#include "engine/display/Image.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/view/BaseScreen.h"

#include <string>

namespace game {

namespace {
constexpr float kPressedScale = 0.95f;
}

eng::Ref<eng::Label> Widgets::label(float size, std::uint32_t color, eng::Align align, float width, float height,
                                    bool bold) {
    auto format = ThemeGame::changeStyleText(color, size, "Arial", align, eng::VAlign::Center);
    // Weight is set on the finished format, as the call above takes no argument for it.
    format.bold = bold;
    return eng::make<eng::Label>(format, width, height);
}

eng::Ref<eng::Button> Widgets::picture(std::string_view frame) {
    auto button = eng::make<eng::Button>(eng::make<eng::Image>(BaseScreen::getTexture(frame)));
    button->setPressedScale(kPressedScale);
    return button;
}

eng::Ref<eng::Button> Widgets::picture(std::string_view frame, std::string_view chosen) {
    auto button = picture(frame);
    // The chosen face shows only while the button is disabled, so the caller switches the choice
    // through the enabled state.
    button->setSkin(eng::ButtonState::Disabled, eng::make<eng::Image>(BaseScreen::getTexture(chosen)));
    return button;
}

eng::Ref<eng::Button> Widgets::skinned(std::string_view frame, float width, float height, std::string_view text,
                                       float size) {
    auto button = eng::make<eng::Button>(ThemeGame::createSkin(BaseScreen::getTexture(frame)));
    button->resize(width, height);
    // The caption gets the button's full box, so its centred alignment puts the text in the middle
    // both ways.
    auto caption = label(size, 0xFFFFFF, eng::Align::Center, width, height, true);
    caption->setText(text);
    button->setLabel(caption);
    button->setPressedScale(kPressedScale);
    return button;
}

} // namespace game
