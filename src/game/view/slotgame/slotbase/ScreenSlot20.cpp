/*
 * Puts a slot game on stage in two steps: adding the screen starts the load, and
 * onCompleteResource() makes the children once the atlas is in. Removal ends the subscription and
 * gives the assets up.
 */
#include "game/view/slotgame/slotbase/ScreenSlot20.h"

#include "engine/display/Image.h"
#include "game/controller/event/EventGame.h"
#include "game/model/MainData.h"
#include "game/view/ScreenSize.h"

namespace game {

ScreenSlot20::ScreenSlot20(const std::string& atlas, std::string background, eng::Ref<BaseControllScreen> controller,
                           PanelFactory makePanel)
    : background_(std::move(background)), makePanel_(std::move(makePanel)) {
    addAtlas(atlas);
    baseController = std::move(controller);
}

void ScreenSlot20::_addToStage() {
    listen(EventGame::getInstall(), EventGame::RESIZE, &ScreenSlot20::_resize);
    loadAsset();
}

void ScreenSlot20::_removeFromStage() {
    unlisten(EventGame::getInstall(), EventGame::RESIZE, &ScreenSlot20::_resize);
    removeAsset();
}

void ScreenSlot20::onCompleteResource() {
    if (baseController) addChild(eng::Ref<eng::Node>(baseController));
    bg_ = addChild<eng::Image>(getTexture(background_));
    panel_ = makePanel_();
    addChild(eng::Ref<eng::Node>(panel_));
    // A RESIZE that came during the load was skipped, so the first layout is done here.
    _resize();
}

void ScreenSlot20::_resize() {
    // Nothing is laid out before the atlas is in.
    if (!panel_ || !bg_) return;
    layBackdrop(*bg_);
    // The panel gives the width to centre by, in this screen's space.
    panel_->setScale(float(mainData.scaleMin));
    // The scale is set first, since the width is taken in this screen's space. A stage of 1280 and
    // a width of 1136 give x 72.
    panel_->setPosition((ScreenSize::getInstall().width - panel_->centringWidth()) / 2, 0);
}

} // namespace game
