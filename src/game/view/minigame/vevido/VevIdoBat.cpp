/*
 * Animates the dice bowl with chained tweens. The shake moves the whole node, while the cover
 * slides on a tween of its own, so each can be stopped without the other. A round runs startXoc,
 * showResult, then reset; startXoc and reset first end whatever shake is still running.
 */
#include "game/view/minigame/vevido/VevIdoBat.h"

#include "engine/display/Image.h"
#include "engine/display/NodeTween.h"

#include <numbers>
#include <string>

namespace game {

namespace {
constexpr float kDie = 46, kSquashX = 1.12f, kSquashY = 0.8f;
constexpr float kTiltRadians = -2 * std::numbers::pi_v<float> / 180;
constexpr std::array<eng::Point, 3> kDiceAt = {{{27, 31}, {70, 31}, {48, 72}}};
} // namespace

VevIdoBat::VevIdoBat() {
    dia_ = addChild<eng::Image>(getTexture("VevIdoBgDia"));
    for (std::size_t i = 0; i < dice_.size(); ++i) {
        dice_[i] = addChild<eng::Image>();
        dice_[i]->resize(kDie, kDie);
        dice_[i]->setPosition(kDiceAt[i]);
        // A die has no picture until the first result gives it one.
        dice_[i]->setVisible(false);
    }
    bat_ = addChild<eng::Image>(getTexture("VevIdoBgBat"));
    bat_->setPosition(kCoverClosed);
    setPivot(PIVOT_X, PIVOT_Y);
}

void VevIdoBat::startXoc() {
    // Ends a chain still under way, so that two do not pull at the same node.
    killTweensOf(*this);
    shaking_ = true;
    beat(kBeats);
}

// Plays one squash and one lift, then calls itself with one beat fewer. Five beats of two 0.2 s
// tweens take 2 s, and the call with 0 adds a last 0.2 s tween that brings the bowl upright at its
// rest height and full scale, then clears `shaking_`.
void VevIdoBat::beat(int left) {
    if (left == 0) {
        tween(*this, kBeatSeconds).y(kRestY).scale(1).rotation(0).onComplete([this] { shaking_ = false; });
        return;
    }
    // The cover may still be sliding shut from a reset; it is put in place at once, or the shake
    // would begin with the bowl partly open.
    killTweensOf(*bat_);
    bat_->setPosition(kCoverClosed);
    tween(*this, kBeatSeconds).y(kRestY).scaleX(kSquashX).scaleY(kSquashY).rotation(0).onComplete([this, left] {
        tween(*this, kBeatSeconds).y(kLiftY).scale(1).rotation(kTiltRadians).onComplete([this, left] {
            beat(left - 1);
        });
    });
}

void VevIdoBat::showResult(const std::array<int, 3>& shakingResult) {
    faces_ = shakingResult;
    for (std::size_t i = 0; i < dice_.size(); ++i) {
        dice_[i]->setTexture(getTexture("VevIdoXucSac" + std::to_string(faces_[i])), false);
        dice_[i]->setVisible(true);
    }
    killTweensOf(*bat_);
    tween(*bat_, kBeatSeconds).moveTo(kCoverOpen.x, kCoverOpen.y);
}

void VevIdoBat::reset() {
    killTweensOf(*this);
    shaking_ = false;
    killTweensOf(*bat_);
    tween(*bat_, kBeatSeconds).moveTo(kCoverClosed.x, kCoverClosed.y);
}

} // namespace game
