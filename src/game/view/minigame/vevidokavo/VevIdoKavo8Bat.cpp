/*
 * Plays a dice result as a chain of tweens: showResult sets the faces, shake moves the whole
 * widget around home_, and the end of the shake calls reveal, which lifts the lid and grows the
 * dice. showResult does not lower the lid, so reset has to run between two results if the new
 * faces are to stay hidden during the shake. The shake steps are all measured from home_, and the
 * widget is put back there before the reveal.
 */
#include "game/view/minigame/vevidokavo/VevIdoKavo8Bat.h"

#include "engine/display/Image.h"

#include <algorithm>
#include <string>

namespace game {

namespace {
constexpr float kBowlDieSize = 65;
constexpr std::array<eng::Point, 3> kBowlDieSlots = {{{64, 71}, {150, 78}, {94, 151}}};
constexpr int kBowlShakes = 14;
constexpr double kBowlShakeStep = 0.05, kBowlLidSeconds = 0.3, kBowlGrowSeconds = 0.4, kBowlShrinkSeconds = 0.2;
constexpr float kBowlShakeX = 5, kBowlShakeUp = -10, kBowlDieGrow = 1.3f;
} // namespace

VevIdoKavo8Bat::VevIdoKavo8Bat() : body_(addChild<eng::Node>()) {
    plate_ = body_->addChild<eng::Image>(getTexture("VevIdoKavoBgDia"));
    for (std::size_t i = 0; i < dice_.size(); ++i) {
        dice_[i] = body_->addChild<eng::Image>();
        dice_[i]->resize(kBowlDieSize, kBowlDieSize);
        // The pivot is the die's centre, so that it grows in place. The slots hold top-left
        // corners, hence the added half size: 64 + 32.5 = 96.5 for the first die's x.
        dice_[i]->setPivot(kBowlDieSize / 2, kBowlDieSize / 2);
        dice_[i]->setPosition(kBowlDieSlots[i].x + kBowlDieSize / 2, kBowlDieSlots[i].y + kBowlDieSize / 2);
        // Empty until the first result.
        dice_[i]->setVisible(false);
    }
    lid_ = body_->addChild<eng::Image>(getTexture("VevIdoKavoBgBat"));
    lid_->setPosition(kLidRest, kLidRest);
    // The widget's own origin is the plate's centre.
    body_->setPosition(-plate_->width() / 2, -plate_->height() / 2);
}

void VevIdoKavo8Bat::_addToStage() { home_ = position(); }

void VevIdoKavo8Bat::showResult(const std::array<int, 3>& faces) {
    home_ = position();
    faces_ = faces;
    for (std::size_t i = 0; i < dice_.size(); ++i) {
        // A die may still be growing or shrinking from the last result, and that tween would work
        // against the scale set here.
        eng::Node::killTweensOf(*dice_[i]);
        dice_[i]->setScale(1);
        dice_[i]->setTexture(getTexture("VevIdoKavoDice" + std::to_string(faces[i])), false);
        dice_[i]->setVisible(true);
    }
    eng::Node::killTweensOf(*this);
    cancelOwned();
    shake();
}

eng::Point VevIdoKavo8Bat::shakeAt(int step) const {
    // Steps alternate out and back; before the first and after the last the bowl is home.
    if (step < 0 || step >= 2 * kBowlShakes) return home_;
    return step % 2 == 0 ? eng::Point{home_.x + kBowlShakeX, home_.y + kBowlShakeUp}
                         : eng::Point{home_.x - kBowlShakeX, home_.y};
}

void VevIdoKavo8Bat::shake() {
    // One tween for the whole shake, so that its 29 steps take 1.45 s and not a frame more each.
    const double total = kBowlShakeStep * (2 * kBowlShakes + 1);
    tweenValue(0, total, total,
               [this](double t) {
                   // Splits the time into a step and the fraction f within it: t = 0.125 gives
                   // step 2 and f = 0.5, halfway between the points of steps 1 and 2. The min
                   // holds t = 1.45 in step 28, whose target is home.
                   const int step = std::min(int(t / kBowlShakeStep), 2 * kBowlShakes);
                   const float f = float(std::clamp((t - step * kBowlShakeStep) / kBowlShakeStep, 0.0, 1.0));
                   const eng::Point from = shakeAt(step - 1), to = shakeAt(step);
                   setPosition(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
               })
        .ease("linear")
        .onComplete([this] {
            setPosition(home_);
            reveal();
        });
}

void VevIdoKavo8Bat::reveal() {
    eng::Node::killTweensOf(*lid_);
    // Lid and dice start together, but the lid needs 0.1 s less, so it is fully up when
    // COMPLETE_XOC goes out.
    tween(*lid_, kBowlLidSeconds).y(kLidRaised);
    for (auto& die : dice_)
        tween(*die, kBowlGrowSeconds).scale(kBowlDieGrow).onComplete([this] {
            dispatch(COMPLETE_XOC);
            for (auto& d : dice_) tween(*d, kBowlShrinkSeconds).scale(1);
        });
}

void VevIdoKavo8Bat::reset() {
    // A lift still under way would pull against this tween. Only the lid is touched: a shake still
    // running goes on, and its end lifts the lid again.
    eng::Node::killTweensOf(*lid_);
    tween(*lid_, kBowlLidSeconds).y(kLidRest);
}

} // namespace game
