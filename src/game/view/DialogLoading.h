#pragma once

#include "game/view/BaseScreen.h"

namespace eng {
class Image;
}

namespace game {

/// The full-stage busy overlay: the home picture at 0.8 over the whole stage with a turning icon in
/// its middle. It takes every touch that reaches it.
class DialogLoading final : public BaseScreen {
public:
    DialogLoading();
    ~DialogLoading() override;

private:
    void _addToStage() override;
    void layout();

    eng::Ref<eng::Image> bg;
    eng::Ref<eng::Image> icon;
};

} // namespace game
