/*
 * Draws the plate, dice and cover inside one tilting container and animates the cover and dice.
 * The table moves and tilts the bowl as a whole, calls `showResult` to uncover the dice and
 * `reset` to cover them again.
 */
#include "game/view/slotgame/zuravomini/ZurAvoBowl.h"

#include "engine/display/Image.h"
#include "engine/display/TiltContainer.h"

#include <numbers>

namespace game {

namespace {
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
}

ZurAvoBowl::ZurAvoBowl(const Look& look) : look_(look), tilt_(addChild<eng::TiltContainer>()) {
    plate_ = tilt_->addChild<eng::Image>(getTexture(look.plate));
    for (std::size_t i = 0; i < dice_.size(); ++i) {
        auto die = tilt_->addChild<eng::Image>();
        die->resize(kDieSize, kDieSize);
        // Each die scales about its centre, so its position is the layout's corner plus half its
        // size.
        die->setPivot(kDieSize / 2, kDieSize / 2);
        die->setPosition(look.dice[i].x + kDieSize / 2, look.dice[i].y + kDieSize / 2);
        die->setVisible(false);
        dice_[i] = die;
    }
    cover_ = tilt_->addChild<eng::Image>(getTexture(look.cover));
    cover_->setPosition((plate_->width() - cover_->width()) / 2, look.coverClosedY);
    // The plate's top edge lies kPivotY above the bowl's own origin.
    tilt_->setPivot(plate_->width() / 2, kPivotY);
}

ZurAvoBowl::~ZurAvoBowl() = default;

void ZurAvoBowl::showResult(const ZurAvoDice& dice) {
    faces_ = dice;
    eng::Node::killTweensOf(*cover_);
    tween(*cover_, kLiftSeconds).y(look_.coverClosedY - kCoverLift);
    for (std::size_t i = 0; i < dice_.size(); ++i) {
        auto& die = *dice_[i];
        // An earlier grow or shrink must end first, or it would go on changing the scale set
        // below.
        eng::Node::killTweensOf(die);
        // Faces count from 1 and the picture stems from 0, so a face of 0 would index outside the
        // table.
        die.setTexture(getTexture(look_.dicePrefix + std::string(ZurAvoRecords::STEMS[std::size_t(dice[i] - 1)])),
                       false);
        die.setVisible(true);
        die.setScale(1);
        eng::Image* target = &die;
        tween(die, kGrowSeconds).scale(kDieGrow).onComplete([this, target] {
            tween(*target, kShrinkSeconds).scale(1);
        });
    }
}

void ZurAvoBowl::reset() {
    eng::Node::killTweensOf(*cover_);
    tween(*cover_, kCloseSeconds).y(look_.coverClosedY);
}

void ZurAvoBowl::setTiltDegrees(float degrees) { tilt_->setTilt(degrees * kRadiansPerDegree); }
float ZurAvoBowl::tiltDegrees() const { return tilt_->tiltX() / kRadiansPerDegree; }

// The cover keeps its height, but the dice return to scale 1, since a grow cut short would leave
// them enlarged.
void ZurAvoBowl::stop() {
    eng::Node::killTweensOf(*this);
    eng::Node::killTweensOf(*cover_);
    for (auto& die : dice_) {
        eng::Node::killTweensOf(*die);
        die->setScale(1);
    }
    cancelOwned();
}

} // namespace game
