#pragma once

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "game/view/BaseScreen.h"
#include "game/view/widget/Widgets.h"

#include <string>
#include <string_view>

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

} // namespace game::cardslot
