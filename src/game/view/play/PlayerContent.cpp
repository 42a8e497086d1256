/*
 * Layers the frame, the round avatar, the leave icon and the money badge, in that order from back
 * to front. setMoneyWin runs the badge's whole cycle of showing, rising and hiding, while the
 * other methods switch visibility or shift the marks sideways.
 */
#include "game/view/play/PlayerContent.h"

#include "engine/display/Mask.h"

#include <algorithm>

namespace game {

namespace {
constexpr float kContentAvatarAt = 2, kContentAvatarSize = 82;
} // namespace

PlayerContent::PlayerContent()
    : frame_(addChild<eng::Image>(getTexture("PlayingAvatar"))), avatar_(addChild<Avatar>()),
      leave_(addChild<eng::Image>(getTexture("PlayingPlayerLeave"))), badge_(addChild<XocDiaWin>()) {
    frame_->resize(kFrame, kFrame);
    avatar_->setPosition(kContentAvatarAt, kContentAvatarAt);
    avatar_->setScale(kContentAvatarSize / Avatar::kSize);
    // The mask is in the avatar's own units, before scaling: the radius kSize / 2 comes out as 41,
    // leaving a margin of 2 on each side of the 86 frame.
    avatar_->setMask(eng::Mask::circle({Avatar::kSize / 2, Avatar::kSize / 2}, Avatar::kSize / 2));
    leave_->setPosition(-leave_->width() / 2, (kFrame - leave_->height()) / 2);
    leave_->setVisible(false);
    badge_->setPosition((kFrame - XocDiaWin::kWidth) / 2, kBadgeRest);
    badge_->setVisible(false);
}

void PlayerContent::setAvata(std::string_view url) { avatar_->setAvatar(url); }

void PlayerContent::setMoneyWin(std::int64_t money) {
    badge_->setVisible(true);
    // An earlier rise may have left the badge anywhere up to kBadgeTop.
    badge_->setY(kBadgeRest);
    badge_->setMoney(money);
    // A new amount takes the rise over at once, so the old one cannot hide the badge.
    killTweensOf(*badge_);
    tween(*badge_, kBadgeRise).y(kBadgeTop).onComplete([this] { badge_->setVisible(false); });
}

// Amount and height stay as they last were, and a rise still running will hide the badge when it
// ends.
void PlayerContent::showWin() { badge_->setVisible(true); }
void PlayerContent::hideWin() { badge_->setVisible(false); }
void PlayerContent::showLeave() { leave_->setVisible(true); }
void PlayerContent::hideLeave() { leave_->setVisible(false); }
void PlayerContent::keepMarksFrom(float left) {
    // An icon 40 wide rests at -20: a left of -10 moves it to -10, while -50 changes nothing.
    leave_->setX(std::max(-leave_->width() / 2, left));
    badge_->setX(std::max((kFrame - XocDiaWin::kWidth) / 2, left));
}

} // namespace game
