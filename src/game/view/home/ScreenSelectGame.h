#pragma once

#include "game/view/BaseScreen.h"

namespace eng {
class Image;
}

namespace game {

class ControllSelectGame;
class SelectGameCore;

/// The home screen ("screen_select_game"): the room's background over the whole stage and the view
/// at the top, scaled to fit; its controller lives while the screen is on the stage.
class ScreenSelectGame final : public BaseScreen {
public:
    ScreenSelectGame();
    ~ScreenSelectGame() override;

    [[nodiscard]] SelectGameCore& core() const { return *core_; }

private:
    void _addToStage() override;
    void _removeFromStage() override;
    void layout();

    eng::Ref<eng::Image> background_;
    eng::Ref<SelectGameCore> core_;
    eng::Ref<ControllSelectGame> controller_;
};

} // namespace game
