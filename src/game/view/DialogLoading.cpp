/*
 * Lays a shaded picture over the stage with an icon that turns by a fixed step each frame. One
 * layout routine serves construction, entry to the stage and each resize.
 */
#include "game/view/DialogLoading.h"

#include "engine/display/Image.h"
#include "game/controller/event/EventGame.h"
#include "game/view/ScreenSize.h"

#include <numbers>

namespace game {

namespace {
constexpr float kOverlayShade = 0.8f;
constexpr float kOverlayTurn = 5 * std::numbers::pi_v<float> / 180;
} // namespace

DialogLoading::DialogLoading()
    : bg(addChild<eng::Image>(getTextureByName("BGHome"))),
      icon(addChild<eng::Image>(getTexture("HomeBgIconLoading"))) {
    bg->setAlpha(kOverlayShade);
    icon->alignPivot();
    layout();
    // The step ignores elapsed time, so 72 frames make a full turn at any frame rate.
    onEnterFrame([this](double) { icon->setRotation(icon->rotation() + kOverlayTurn); });
    framesWhileShown();
}

DialogLoading::~DialogLoading() = default;

void DialogLoading::_addToStage() {
    listen(EventGame::getInstall(), EventGame::RESIZE, [this](const eng::Event&) { layout(); });
    // Picks up a stage size that changed before the listener existed.
    layout();
}

void DialogLoading::layout() {
    const auto& size = ScreenSize::getInstall();
    bg->resize(size.width, size.height);
    scaleMvMin(*icon);
    icon->setPosition(size.width / 2, size.height / 2);
}

} // namespace game
