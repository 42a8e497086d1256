#pragma once

#include "engine/display/Image.h"
#include "game/view/BaseScreen.h"

#include <string_view>

namespace game {

/// A built-in avatar picture in a 108 × 108 holder. It first shows the logged-in player's own.
class Avatar : public BaseScreen {
public:
    Avatar();
    /// Shows the picture of a url such as "avatar12.png" (the texture "avatar12").
    void setAvatar(std::string_view url);

    static constexpr float kSize = 108;

private:
    eng::Ref<eng::Image> picture_;
};

} // namespace game
