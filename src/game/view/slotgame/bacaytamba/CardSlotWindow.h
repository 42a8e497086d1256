#pragma once

#include "game/view/FloatingWindow.h"

#include <functional>
#include <string>

namespace game {

/// The floating window of a card mini slot: once its atlas is in, the controller and then the panel,
/// scaled by `scaleMin` × `scaleMiniGame` and centred on the stage by the panel's bounds, again on
/// every resize. The panel's close is passed on.
class CardSlotWindow : public FloatingWindow {
public:
    CardSlotWindow(const std::string& atlas, eng::Ref<BaseControllScreen> controller, float width, float height);

    /// Null until the atlas is in.
    [[nodiscard]] BaseScreen* panelView() const { return panel_.get(); }

protected:
    /// Builds the panel, after the controller.
    virtual eng::Ref<BaseScreen> makePanel() = 0;
    void build() override;
    void layout() override;

private:
    float width_, height_;
    eng::Ref<BaseScreen> panel_;
};

} // namespace game
