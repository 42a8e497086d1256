#include "game/view/lobby/ScreenLobby.h"

#include "engine/display/Image.h"
#include "game/controller/event/EventGame.h"
#include "game/view/ControllLoading.h"
#include "game/view/ScreenSize.h"
#include "game/view/lobby/ControllLobby.h"
#include "game/view/lobby/LobbyCore.h"

#include <algorithm>
#include <cmath>

namespace game {

ScreenLobby::ScreenLobby() : controller_(eng::make<ControllLobby>()) { baseController = controller_; }

ScreenLobby::~ScreenLobby() = default;

void ScreenLobby::_addToStage() {
    listen(EventGame::getInstall(), EventGame::RESIZE, &ScreenLobby::layout);
    onCompleteResource();
}

void ScreenLobby::onCompleteResource() {
    if (core_) return;
    // The controller first, so that both lists are asked for before the view listens for them.
    addChild(controller_);
    background_ = addChild<eng::Image>(getTextureByName("BGHome"));
    core_ = addChild<LobbyCore>();
    layout();
    ControllLoading::getInstall().hideLoading();
}

void ScreenLobby::_removeFromStage() {
    removeChild(controller_.get());
    unlisten(EventGame::getInstall(), EventGame::RESIZE, &ScreenLobby::layout);
}

void ScreenLobby::layout() {
    if (!core_) return;
    const auto& size = ScreenSize::getInstall();
    scaleMvMax(*background_);
    background_->setPosition((size.width - background_->width()) / 2, (size.height - background_->height()) / 2);
    scaleMvMin(*core_);
    // On a stage taller than the design's shape (4:3) the view stands in the middle under the top
    // bar rather than at the top.
    const float extra = std::max(0.f, size.height - 640 * core_->scaleY());
    core_->setPosition((size.width - 1136 * core_->scaleX()) / 2, std::round(extra / 2));
}

} // namespace game
