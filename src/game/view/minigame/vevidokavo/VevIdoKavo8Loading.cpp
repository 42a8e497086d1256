#include "game/view/minigame/vevidokavo/VevIdoKavo8Loading.h"

#include "engine/display/Image.h"

#include <numbers>

namespace game {

namespace {
constexpr float kSpinTurnPerSecond = 300 * std::numbers::pi_v<float> / 180;
}

VevIdoKavo8Loading::VevIdoKavo8Loading() {
    auto picture = addChild<eng::Image>(getTexture("VevIdoNewBtnCho"));
    picture->alignPivot();
    eng::Image* turning = picture.get();
    onEnterFrame(
        [turning](double seconds) { turning->setRotation(turning->rotation() + kSpinTurnPerSecond * float(seconds)); });
    // Out of sight (its window hidden, its row not shown) it wakes no frame.
    framesWhileShown();
}

} // namespace game
