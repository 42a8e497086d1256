/*
 * Shows the two states of a chip button by switching the visibility of three stacked images:
 * marker at the back, plain chip, then the raised chosen chip. No separate flag is kept, so
 * isActive simply reads whether the chosen picture is visible.
 */
#include "game/view/play/xocdia/XocDiaButtonChooseCuoc.h"

#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/theme/ThemeGame.h"

namespace game {

namespace {
// Centres the chip in the button: (110 - 64) / 2 leaves 23 on either side.
constexpr float kChooseChipX = (XocDiaButtonChooseCuoc::kWidth - XocDiaButtonChooseCuoc::kChipSize) / 2;
constexpr eng::Point kChooseMarkerAt{8, -44};
constexpr float kChooseLabelY = 56, kChooseLabelH = 35;
} // namespace

XocDiaButtonChooseCuoc::XocDiaButtonChooseCuoc()
    : marker_(addChild<eng::Image>()), chip_(addChild<eng::Image>()), chosen_(addChild<eng::Image>()),
      lbMoney_(ThemeGame::promptFactoryLoginCenter(kWidth, kChooseLabelH)) {
    lbMoney_->setPosition(0, kChooseLabelY);
    lbMoney_->setTouchable(false);
    addChild(eng::Ref<eng::Node>(lbMoney_));
    marker_->setPosition(kChooseMarkerAt);
    chip_->setPosition(kChooseChipX, 0);
    chosen_->setPosition(kChooseChipX, -kRaise);
    marker_->setVisible(false);
    chosen_->setVisible(false);
}

void XocDiaButtonChooseCuoc::defaultSkill(eng::Ref<eng::Texture> picture) { chip_->setTexture(std::move(picture)); }

// Setting the picture also hides it, so a button being set up starts as not chosen; active has to
// come afterwards.
void XocDiaButtonChooseCuoc::activeSkill(eng::Ref<eng::Texture> picture) {
    chosen_->setTexture(std::move(picture));
    chosen_->setVisible(false);
}

void XocDiaButtonChooseCuoc::chooseIcon(eng::Ref<eng::Texture> picture) { marker_->setTexture(std::move(picture)); }

void XocDiaButtonChooseCuoc::setMoney(std::int64_t money) { lbMoney_->setText(PlayingLogic::reduceMoney(money)); }

// Swaps the plain chip for the raised one, so that the two are not drawn together.
void XocDiaButtonChooseCuoc::active() {
    showActiveSkill();
    showChooseIcon();
    hideDefaultSkill();
}

void XocDiaButtonChooseCuoc::deactive() {
    hideActiveSkill();
    hideChooseIcon();
    showDefaultSkill();
}

} // namespace game
