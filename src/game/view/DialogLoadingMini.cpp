/*
 * Builds a shaded box of the caller's size once, with an icon that a frame callback turns at its
 * centre; nothing here follows later size changes.
 */
#include "game/view/DialogLoadingMini.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"

#include <numbers>

namespace game {

namespace {
constexpr float kMiniShade = 0.6f;
constexpr float kMiniIconScale = 0.4f;
constexpr float kMiniTurn = 5 * std::numbers::pi_v<float> / 180;
} // namespace

DialogLoadingMini::DialogLoadingMini(float width, float height) {
    addChild<eng::Quad>(width, height, eng::Color::rgb(0))->setAlpha(kMiniShade);
    auto icon = addChild<eng::Image>(getTexture("HomeBgIconLoading"));
    icon->alignPivot();
    icon->setScale(kMiniIconScale);
    icon->setPosition(width / 2, height / 2);
    // The local reference ends with the constructor, while the child stays with this dialog for
    // the callback.
    eng::Image* turning = icon.get();
    onEnterFrame([turning](double) { turning->setRotation(turning->rotation() + kMiniTurn); });
    framesWhileShown();
}

} // namespace game
