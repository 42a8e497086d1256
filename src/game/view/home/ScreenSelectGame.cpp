/*
 * Puts the home screen together from a background and a view that live as long as the screen, and
 * a controller made anew for each stay on the stage. Entering the stage and resize events both
 * lead to the same layout step.
 */
#include "game/view/home/ScreenSelectGame.h"

#include "engine/display/Image.h"
#include "game/controller/event/EventGame.h"
#include "game/view/ScreenSize.h"
#include "game/view/home/ControllSelectGame.h"
#include "game/view/home/SelectGameCore.h"

namespace game {

ScreenSelectGame::ScreenSelectGame()
    : background_(addChild<eng::Image>(getTextureByName("BGHome"))), core_(addChild<SelectGameCore>()) {}

ScreenSelectGame::~ScreenSelectGame() = default;

void ScreenSelectGame::_addToStage() {
    controller_ = addChild<ControllSelectGame>();
    listen(EventGame::getInstall(), EventGame::RESIZE, &ScreenSelectGame::layout);
    layout();
}

void ScreenSelectGame::_removeFromStage() {
    if (controller_) removeChild(controller_.get());
    // Dropping the reference as well lets the next stay start with a new controller.
    controller_.reset();
    unlisten(EventGame::getInstall(), EventGame::RESIZE, &ScreenSelectGame::layout);
}

void ScreenSelectGame::layout() {
    const auto& size = ScreenSize::getInstall();
    scaleMvMax(*background_);
    background_->setPosition((size.width - background_->width()) / 2, (size.height - background_->height()) / 2);
    // Scaling comes before placing, because the lines below read the resulting scale.
    scaleMvMin(*core_);
    // A stage taller than the design's shape (4:3) keeps the view at the top, its bottom bar at the
    // bottom edge.
    core_->setPosition((size.width - 1136 * core_->scaleX()) / 2, 0);
    // The height is passed in the view's own units: a stage 1400 tall at scale 2 gives 700.
    core_->fitHeight(size.height / core_->scaleY());
}

} // namespace game
