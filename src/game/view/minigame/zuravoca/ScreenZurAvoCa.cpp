#include "game/view/minigame/zuravoca/ScreenZurAvoCa.h"

#include "engine/display/Image.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/game/minigame/ControllScreenZurAvoCa.h"
#include "game/model/MainData.h"
#include "game/view/ScreenSize.h"
#include "game/view/minigame/zuravoca/ZurAvoCaCore.h"
#include "game/view/slotgame/zuravomini/ScreenMiniGameZurAvo.h"

#include <string>

namespace game {

ScreenZurAvoCa::ScreenZurAvoCa() {
    const std::string own = std::string("assets/spritesheet/") + ATLAS;
    const std::string dialog = std::string("assets/spritesheet/") + ScreenMiniGameZurAvo::ATLAS;
    arrSource = {own + ".png", own + ".xml", dialog + ".png", dialog + ".xml"};
    arrRemoveSource = {ATLAS};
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
    const auto& stage = ScreenSize::getInstall();
    const auto scaleMax = float(mainData.scaleMax), scaleMin = float(mainData.scaleMin);
    bg_->setScale(scaleMax);
    bg_->setPosition((stage.width - bg_->width()) / 2, (stage.height - bg_->height()) / 2);
    core_->setScale(scaleMin);
    core_->setPosition((stage.width - ZurAvoCaCore::WIDTH * scaleMin) / 2, 0);
}

} // namespace game
