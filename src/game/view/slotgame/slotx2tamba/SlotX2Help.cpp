/*
 * Shows two rules pictures over a shadow that covers the stage and dispatches CLOSE when tapped.
 * Both entering the stage and a change of its size go through one placing routine, which sizes the
 * shadow and works out where the pictures rest; only on entering do they slide there.
 */
#include "game/view/slotgame/slotx2tamba/SlotX2Help.h"

#include "engine/display/NineSlice.h"
#include "game/Config/ConfigFlatform.h"
#include "game/controller/event/EventGame.h"
#include "game/model/MainData.h"
#include "game/view/ScreenSize.h"

namespace game {

namespace {
constexpr float kX2HelpShade = 0.6f;
constexpr eng::Rect kX2HelpGrid{20, 20, 20, 20};
} // namespace

SlotX2Help::SlotX2Help() {
    const auto& stage = ScreenSize::getInstall();
    auto shade = eng::make<eng::NineSlice>(getTexture("DialogBgShadow"), kX2HelpGrid, stage.width, stage.height);
    shade->setAlpha(kX2HelpShade);
    bgShadow = eng::make<eng::Button>(shade);
    addChild(eng::Ref<eng::Node>(bgShadow));
    bgShadow->onTriggered([this] { dispatch(CLOSE); });
    imgLeft = addChild<eng::Image>(getTexture("SlotX2HelpLeft"));
    imgRight = addChild<eng::Image>(getTexture("SlotX2HelpRight"));
}

float SlotX2Help::inset() const {
    // On the web the pictures keep a margin that scales with the stage: at a scaleMin of 0.8 it is
    // 45 * 0.8 = 36.
    return mainData.flatform == ConfigFlatform::WEB ? WEB_INSET * float(mainData.scaleMin) : 0;
}

void SlotX2Help::_addToStage() {
    listen(EventGame::getInstall(), EventGame::RESIZE, [this](const eng::Event&) { place(false); });
    place(true);
}

void SlotX2Help::place(bool slide) {
    const auto& stage = ScreenSize::getInstall();
    const auto scale = float(mainData.scaleMin);
    if (auto* shade = dynamic_cast<eng::NineSlice*>(bgShadow->skin(eng::ButtonState::Up)))
        shade->resize(stage.width, stage.height);
    bgShadow->resize(stage.width, stage.height);
    for (eng::Image* picture : {imgLeft.get(), imgRight.get()}) {
        // A slide still running would go on writing x and pull the picture to the resting place of
        // the old stage size.
        eng::Node::killTweensOf(*picture);
        picture->setScale(scale);
        picture->setY((stage.height - picture->height()) / 2);
    }
    const float leftX = inset(), rightX = stage.width - imgRight->width() - inset();
    if (!slide) {
        imgLeft->setX(leftX);
        imgRight->setX(rightX);
        return;
    }
    imgLeft->setX(-imgLeft->width());
    // Starts a full picture width beyond the right edge, so this picture travels further than the
    // left one, and in slightly less time.
    imgRight->setX(stage.width + imgRight->width());
    tween(*imgLeft, LEFT_SECONDS).x(leftX);
    tween(*imgRight, RIGHT_SECONDS).x(rightX);
}

} // namespace game
