#pragma once

#include "game/view/BaseScreen.h"

#include <string>

namespace eng {
class ScrollContainer;
}

namespace game {

/// The avatar picker of the message layer: a scrolling grid of the 62 built-in avatars but the
/// player's current one. A tap sends the pick ("update_avatar") and closes; the new avatar shows once
/// the server's player data replaces the record.
class ChangeAvatar final : public BaseScreen {
public:
    static constexpr int kAvatars = 62;
    static constexpr float kWidth = 900, kHeight = 560;
    ChangeAvatar();

    [[nodiscard]] eng::ScrollContainer& grid() const { return *grid_; }
    /// The number that `currentAva` begins with, or 0 when it begins with none.
    [[nodiscard]] static int leadingNumber(std::string_view text);
    void _changeAvatar(const std::string& name);

private:
    std::string currentAva;
    eng::Ref<eng::ScrollContainer> grid_;
};

} // namespace game
