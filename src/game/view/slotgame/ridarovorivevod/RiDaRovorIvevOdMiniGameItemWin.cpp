/*
 * Shows one place's result with two images centred on the item's origin, the lit board below and
 * the multiplier above. setLocal() must come before setResult(), which builds the icon's name from
 * the stored place.
 */
#include "game/view/slotgame/ridarovorivevod/RiDaRovorIvevOdMiniGameItemWin.h"

#include "game/controller/game/minigame/SlotBonusPick.h"

namespace game {

namespace {
/// Puts a picture's centre at the item's origin.
void centred(eng::Image& image) { image.setPosition(-image.width() / 2, -image.height() / 2); }
} // namespace

RiDaRovorIvevOdMiniGameItemWin::RiDaRovorIvevOdMiniGameItemWin() {
    bg_ = addChild<eng::Image>();
    bg_->setVisible(false);
    icon_ = addChild<eng::Image>();
    icon_->setVisible(false);
}

// Prepares the lit board but leaves it hidden until a result marks this place as chosen.
void RiDaRovorIvevOdMiniGameItemWin::setLocal(std::string_view place) {
    place_ = std::string(place);
    litName_ = std::string(SlotBonusPick::litBackground(place));
    bg_->setTexture(getTexture(litName_));
    centred(*bg_);
}

void RiDaRovorIvevOdMiniGameItemWin::setResult(int multiplier, bool chosen) {
    iconName_ = SlotBonusPick::icon({place_, multiplier, chosen});
    bg_->setVisible(chosen);
    icon_->setTexture(getTexture(iconName_));
    // Centred again after each texture change, because the offset depends on the picture's size.
    centred(*icon_);
    icon_->setVisible(true);
}

} // namespace game
