#include "game/view/minigame/slot/dedaroro/ScreenMiniGameSlotHK.h"

#include "engine/display/Image.h"
#include "game/controller/event/EventGame.h"

namespace game {

ScreenMiniGameSlotHK::ScreenMiniGameSlotHK() { addAtlas(ATLAS); }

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
    layBackdrop(*bg_);
    layAcrossTop(*core_, core_->bgMask->width());
}

} // namespace game
