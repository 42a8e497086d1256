#include "game/view/play/ScreenPlayTable.h"

#include "game/controller/event/EventGame.h"
#include "game/model/MainData.h"
#include "game/view/ScreenSize.h"

namespace game {

ScreenPlayTable::ScreenPlayTable(eng::Ref<TableCore> core)
    : background_(addChild<eng::Image>(getTextureByName("BgPlaying"))), core_(std::move(core)) {
    addChild(eng::Ref<eng::Node>(core_));
    layout();
}

void ScreenPlayTable::joinRoom(const eng::Json& reply) { core_->joinRoom(reply); }

void ScreenPlayTable::_addToStage() {
    listen(EventGame::getInstall(), EventGame::RESIZE, &ScreenPlayTable::layout);
    layout();
}

void ScreenPlayTable::_removeFromStage() {
    unlisten(EventGame::getInstall(), EventGame::RESIZE, &ScreenPlayTable::layout);
}

void ScreenPlayTable::layout() {
    const auto& screen = ScreenSize::getInstall();
    const float scaleMax = float(mainData.scaleMax), scaleMin = float(mainData.scaleMin);
    background_->setScale(scaleMax);
    background_->setPosition((screen.width - background_->width()) / 2, (screen.height - background_->height()) / 2);
    core_->setScale(scaleMin);
    core_->setPosition((screen.width - TableCore::kDesignWidth * scaleMin) / 2, 0);
}

} // namespace game
