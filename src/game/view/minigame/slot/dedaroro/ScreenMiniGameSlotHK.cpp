#include "game/view/minigame/slot/dedaroro/ScreenMiniGameSlotHK.h"

#include "engine/display/Image.h"
#include "game/controller/event/EventGame.h"
#include "game/model/MainData.h"
#include "game/view/ScreenSize.h"

namespace game {

ScreenMiniGameSlotHK::ScreenMiniGameSlotHK() {
    arrSource = {std::string("assets/spritesheet/") + ATLAS + ".png",
                 std::string("assets/spritesheet/") + ATLAS + ".xml"};
    arrRemoveSource = {ATLAS};
}

void ScreenMiniGameSlotHK::_addToStage() {
    listen(EventGame::getInstall(), EventGame::RESIZE, &ScreenMiniGameSlotHK::_resize);
    loadAsset();
}

void ScreenMiniGameSlotHK::_removeFromStage() {
    unlisten(EventGame::getInstall(), EventGame::RESIZE, &ScreenMiniGameSlotHK::_resize);
    removeAsset();
}

void ScreenMiniGameSlotHK::onCompleteResource() {
    bg_ = addChild<eng::Image>(getTextureByName("BGHome"));
    core_ = addChild<SlotDedarOroCore>();
    listen(*core_, CLOSE, [this](const eng::Event&) { dispatch(CLOSE); });
    _resize();
}

void ScreenMiniGameSlotHK::_resize() {
    // Nothing is laid out before the atlas is in.
    if (!bg_ || !core_) return;
    const auto& stage = ScreenSize::getInstall();
    const auto scaleMax = float(mainData.scaleMax), scaleMin = float(mainData.scaleMin);
    bg_->setScale(scaleMax);
    bg_->setPosition((stage.width - bg_->width()) / 2, (stage.height - bg_->height()) / 2);
    core_->setScale(scaleMin);
    core_->setPosition((stage.width - core_->bgMask->width() * scaleMin) / 2, 0);
}

} // namespace game
