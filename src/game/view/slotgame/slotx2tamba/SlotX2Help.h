#pragma once

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "game/view/BaseScreen.h"

namespace game {

/// The X2 rules overlay, which the mini-game layer lays under the X2 window: a full-stage shadow
/// that closes it when tapped, and the two rules pictures sliding in from the stage's sides.
class SlotX2Help final : public BaseScreen {
public:
    static constexpr double LEFT_SECONDS = 0.5, RIGHT_SECONDS = 0.45;
    static constexpr float WEB_INSET = 45;

    SlotX2Help();

    [[nodiscard]] eng::Button& shadow() const { return *bgShadow; }
    [[nodiscard]] eng::Image& left() const { return *imgLeft; }
    [[nodiscard]] eng::Image& right() const { return *imgRight; }

protected:
    void _addToStage() override;

private:
    void place(bool slide);
    [[nodiscard]] float inset() const;

    eng::Ref<eng::Button> bgShadow;
    eng::Ref<eng::Image> imgLeft, imgRight;
};

} // namespace game
