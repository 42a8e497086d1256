/*
 * Keeps the choice and the win look as separate flags over one background picture, so a lit win
 * can be shown and then undone with `showState` without losing the choice.
 */
#include "game/view/minigame/slot/dedaroro/SlotHKItemChonNhanh.h"

#include "engine/display/Quad.h"
#include "game/model/MainData.h"

#include <string>

namespace game {

SlotHKItemChonNhanh::SlotHKItemChonNhanh(int type) : type_(type) {
    bg_ = addChild<eng::Image>(getTexture("SlotDatCuaNhanhDefault"));
    bg_->resize(SIZE, SIZE);
    auto number = addChild<eng::Image>(getTexture("SlotDatCuaNhanh" + std::to_string(type)));
    number->setPosition((SIZE - number->width()) / 2, (SIZE - number->height()) / 2);
    number->setTouchable(false);
    // The transparent button lies over both pictures and takes the taps for the whole plate.
    btn_ = addChild<eng::Button>(eng::make<eng::Quad>(SIZE, SIZE, eng::Color::rgb(0, 0)));
    btn_->onTriggered([this] {
        mainData.playSound("button_click");
        // The flip comes before the dispatch, so a listener that reads `active()` gets the new
        // choice. A tap also ends the win look.
        ktActive ? showDefault() : showActive();
        dispatch(CHANGE);
    });
}

void SlotHKItemChonNhanh::setBackground(std::string_view frame) {
    bg_->setTexture(getTexture(frame));
    // Sized again after each change of texture, so the plate stays 48 × 48 whatever the frame's
    // own size.
    bg_->resize(SIZE, SIZE);
}

void SlotHKItemChonNhanh::showDefault() {
    ktActive = win_ = false;
    setBackground("SlotDatCuaNhanhDefault");
}

void SlotHKItemChonNhanh::showActive() {
    ktActive = true;
    win_ = false;
    setBackground("SlotDatCuaNhanhChoose");
}

void SlotHKItemChonNhanh::showWin() {
    win_ = true;
    setBackground("SlotDatCuaNhanhWin");
}

} // namespace game
