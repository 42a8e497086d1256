#include "game/view/minigame/zuravoca/ScreenZurAvoCa.h"

#include "engine/display/Image.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/game/minigame/ControllScreenZurAvoCa.h"
#include "game/view/minigame/zuravoca/ZurAvoCaCore.h"
#include "game/view/slotgame/zuravomini/ScreenMiniGameZurAvo.h"

namespace game {

ScreenZurAvoCa::ScreenZurAvoCa() {
    addAtlas(ATLAS);
    // The floating window's atlas, for the statistics dialog; held with the window's, if one is open.
    addAtlas(ScreenMiniGameZurAvo::ATLAS);
    baseController = eng::make<ControllScreenZurAvoCa>();
}

ScreenZurAvoCa::~ScreenZurAvoCa() = default;

eng::Ref<BaseScreen> ScreenZurAvoCa::create() { return eng::make<ScreenZurAvoCa>(); }

void ScreenZurAvoCa::_addToStage() {
    listen(EventGame::getInstall(), EventGame::RESIZE, &ScreenZurAvoCa::_resize);
    if (!core_) loadAsset();
}

void ScreenZurAvoCa::_removeFromStage() {
    unlisten(EventGame::getInstall(), EventGame::RESIZE, &ScreenZurAvoCa::_resize);
    removeAsset();
}

void ScreenZurAvoCa::onCompleteResource() {
    addChild(eng::Ref<eng::Node>(baseController));
    bg_ = addChild<eng::Image>(getTexture("ZurAvoCaBGGame"));
    core_ = addChild<ZurAvoCaCore>();
    _resize();
}

void ScreenZurAvoCa::_resize() {
    // A resize before the atlas is in has nothing to place.
    if (!core_) return;
    layBackdrop(*bg_);
    layAcrossTop(*core_, ZurAvoCaCore::WIDTH);
}

} // namespace game
