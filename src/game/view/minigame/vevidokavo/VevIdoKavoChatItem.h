#pragma once

#include "game/view/BaseScreen.h"

#include <string>

namespace eng {
class Label;
}

namespace game {

/// One chat line, 280 wide and as high as its words wrap: the sender's name in gold, a colon, then
/// the message in white, size 20. Both are shown exactly as typed.
class VevIdoKavoChatItem final : public BaseScreen {
public:
    static constexpr float WIDTH = 280;
    VevIdoKavoChatItem(const std::string& name, const std::string& message);

    /// What the line shows, without its colours.
    [[nodiscard]] std::string shown() const;

private:
    eng::Ref<eng::Label> label_;
};

} // namespace game
