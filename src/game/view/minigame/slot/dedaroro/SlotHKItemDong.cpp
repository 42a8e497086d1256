/*
 * Stacks the plain and the marked picture of a line in the same place and shows one of them,
 * following `ktActive`. Taps and the chooser's own calls both go through `active` and `deactive`,
 * which keep the flag and the pictures in step.
 */
#include "game/view/minigame/slot/dedaroro/SlotHKItemDong.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "game/model/MainData.h"

#include <string>

namespace game {

namespace {
/// Where both pictures sit in the tile.
constexpr eng::Point kTileOffset{16, 15.5f};
} // namespace

SlotHKItemDong::SlotHKItemDong(int type) : type_(type) {
    const std::string n = std::to_string(type);
    plain_ = addChild<eng::Image>(getTexture("SlotDong" + n));
    marked_ = addChild<eng::Image>(getTexture("SlotDongActive" + n));
    for (auto* picture : {plain_.get(), marked_.get()}) {
        picture->setPosition(kTileOffset);
        picture->setTouchable(false);
    }
    // The tap area takes the size of the plain picture, and the marked one has no say in it.
    const eng::Rect size = plain_->localBounds();
    btn_ = addChild<eng::Button>(eng::make<eng::Quad>(size.width, size.height, eng::Color::rgb(0, 0)));
    btn_->setPosition(kTileOffset);
    btn_->onTriggered([this] {
        mainData.playSound("button_click");
        ktActive ? deactive() : active();
    });
    // Sets the starting look; until this call neither picture has been hidden.
    deactive();
}

void SlotHKItemDong::active() {
    ktActive = true;
    plain_->setVisible(false);
    marked_->setVisible(true);
}

void SlotHKItemDong::deactive() {
    ktActive = false;
    plain_->setVisible(true);
    marked_->setVisible(false);
}

} // namespace game
