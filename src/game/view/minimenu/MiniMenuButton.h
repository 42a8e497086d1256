#pragma once

#include "game/view/BaseScreen.h"

#include <string_view>

namespace eng {
class Button;
class Image;
} // namespace eng

namespace game {

/// The floating mini-game button: a turning glow, the face, a free-spin badge and a transparent
/// hit area. A release on the hit area that ends a touch which did not become a drag sends
/// SHOW_MENU; the layer moves the button.
class MiniMenuButton final : public BaseScreen {
public:
    static constexpr std::string_view SHOW_MENU = "show_menu";

    MiniMenuButton();
    ~MiniMenuButton() override;

    void hideNoti();
    /// Shows the badge while a free spin is there to take (none left to wait for).
    void _timerFreeWheel();
    void setMove(bool moved) { ktMove = moved; }
    [[nodiscard]] bool badgeShown() const;

    bool ktMove = false;

private:
    void _addToStage() override;

    eng::Ref<eng::Image> glow, face, badge;
    eng::Ref<eng::Button> hit;
};

} // namespace game
