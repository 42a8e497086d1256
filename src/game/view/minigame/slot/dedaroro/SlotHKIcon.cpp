/*
 * Layers the win tiles and the dark cover around the base's gem and switches between three looks:
 * plain, dimmed and winning. `showDark` and `showWin` each end the other's look first, so a cell
 * is never both.
 */
#include "game/view/minigame/slot/dedaroro/SlotHKIcon.h"

#include "engine/core/Tween.h"
#include "engine/display/Image.h"

namespace game {

namespace {
eng::Ref<eng::Node> iconPart(std::string_view frame) {
    auto image = eng::make<eng::Image>(BaseScreen::getTexture(frame));
    image->setTouchable(false);
    return image;
}
} // namespace

SlotHKIcon::SlotHKIcon(eng::Ref<eng::Texture> texture)
    : SlotItemBase(std::move(texture)), bgWin_(iconPart("SlotBgGemWin")), bgChon_(iconPart("SlotBgGemChon")),
      dark_(iconPart("SlotBgGemHiden")) {
    // The gem that the base made stays between the two tiles and the cover.
    addChildAt(bgWin_, 0);
    addChildAt(bgChon_, 1);
    addChild(dark_);
    // Called last, once all parts exist, since it touches each of them.
    hideAll();
}

void SlotHKIcon::hideDark() { dark_->setVisible(false); }

void SlotHKIcon::showDark() {
    hideWin();
    dark_->setVisible(true);
}

void SlotHKIcon::hideWin() {
    // The pulse has to end before the scale is reset, or its next step would overwrite the 1.
    killTweensOf(*image_);
    bgWin_->setVisible(false);
    bgChon_->setVisible(false);
    image_->setScale(1);
}

void SlotHKIcon::showWin() {
    hideDark();
    bgWin_->setVisible(true);
    bgChon_->setVisible(true);
    // A repeated call restarts the pulse instead of running two tweens on one scale.
    killTweensOf(*image_);
    tween(*image_, PULSE).scale(PULSE_SCALE).onComplete([this] { tween(*image_, PULSE).scale(1); });
}

void SlotHKIcon::hideAll() {
    hideDark();
    hideWin();
}

bool SlotHKIcon::darkShown() const { return dark_->visible(); }
bool SlotHKIcon::winShown() const { return bgWin_->visible(); }

} // namespace game
