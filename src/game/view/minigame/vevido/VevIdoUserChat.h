#pragma once

#include "game/view/BaseScreen.h"
#include "game/view/minigame/vevido/VevIdoChatMessage.h"

#include <string>

namespace eng {
class Label;
}

namespace game {

/// The picture of one message in the older Ror Ere chat: its markup in a text of 280 × 48, white,
/// size 18, left-aligned and centred vertically, without wrapping.
class VevIdoUserChat final : public BaseScreen {
public:
    static constexpr float WIDTH = 280, HEIGHT = 48;
    VevIdoUserChat();
    void setup(VevIdoChatMessage& data);
    /// What it shows, without styles.
    [[nodiscard]] std::string shown() const;

private:
    eng::Ref<eng::Label> label_;
};

} // namespace game
