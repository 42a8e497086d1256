#pragma once

#include "game/view/BaseScreen.h"

#include <string_view>

namespace eng {
class Image;
}

namespace game {

/// A player's picture, 108 × 108, one of the built-in avatars: the logged-in player's at first.
class Avatar final : public BaseScreen {
public:
    static constexpr float kSize = 108;

    Avatar();
    ~Avatar() override;

    /// Shows the built-in picture that another player's `avatar_url` names; none when it names none.
    void setAvatar(std::string_view url);

private:
    void show(const std::string& number);

    eng::Ref<eng::Image> picture;
};

} // namespace game
