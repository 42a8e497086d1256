#pragma once

#include "game/view/BaseScreen.h"

#include <string_view>

namespace eng {
class Image;
}

namespace game {

/// A player's picture among the built-in avatars ("avatar" + number), 108 × 108.
class Avatar final : public BaseScreen {
public:
    static constexpr float kSize = 108;

    /// The logged-in player's picture.
    Avatar();
    /// Another player's picture, from their `avatar_url` ("avatar12.png" or "12").
    void setAvatar(std::string_view url);

private:
    void show(const std::string& number);

    eng::Ref<eng::Image> image_;
};

} // namespace game
