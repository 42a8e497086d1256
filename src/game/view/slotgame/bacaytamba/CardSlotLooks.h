#pragma once

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "game/view/BaseScreen.h"
#include "game/view/widget/Widgets.h"

#include <string>
#include <string_view>
#include <vector>

namespace game::cardslot {

/// Puts a node's centre at `p` of its parent's space.
inline void centre(eng::Node& node, eng::Point p) {
    const eng::Rect b = node.localBounds();
    node.setPosition(p.x - b.width / 2, p.y - b.height / 2);
}

/// A picture button whose hover look is the frame followed by "Press", with a disabled look or none.
inline eng::Ref<eng::Button> pressLook(std::string_view frame, std::string_view disabled = {}) {
    auto button = Widgets::picture(frame);
    button->setSkin(eng::ButtonState::Hover,
                    eng::make<eng::Image>(BaseScreen::getTexture(std::string(frame) + "Press")));
    if (!disabled.empty())
        button->setSkin(eng::ButtonState::Disabled, eng::make<eng::Image>(BaseScreen::getTexture(disabled)));
    return button;
}

/// The frames `prefix`1 to `prefix``count` of a frame animation.
inline std::vector<eng::Ref<eng::Texture>> numberedFrames(std::string_view prefix, int count) {
    std::vector<eng::Ref<eng::Texture>> frames;
    for (int n = 1; n <= count; ++n) frames.push_back(BaseScreen::getTexture(std::string(prefix) + std::to_string(n)));
    return frames;
}

} // namespace game::cardslot
