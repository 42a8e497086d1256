#pragma once

#include "game/view/BaseScreen.h"

namespace game {

class TopMenu;

/// The top-bar layer: it holds the one top bar, scales it to `scaleMin` and centres it across the
/// stage by the width of the form it shows, on every resize, and shows or hides it for the screen
/// manager.
class ControlTopMenu final : public BaseScreen {
public:
    ControlTopMenu();
    ~ControlTopMenu() override;
    static ControlTopMenu& getInstall();

    /// Builds the bar (replacing one there) and places it.
    void addTopMenu();
    void hideTopMenu();
    void showTopMenu();
    /// 1116 × scaleMin, whatever the bar: the home x of the floating mini-game button.
    [[nodiscard]] float getWidthTopMenu() const;
    [[nodiscard]] BaseScreen* topMenu() const;

private:
    void place();

    eng::Ref<TopMenu> topMenu_;
};

} // namespace game
