#include "game/view/ControlTopMenu.h"

#include "game/controller/event/EventGame.h"
#include "game/model/MainData.h"
#include "game/view/ScreenSize.h"
#include "game/view/Singleton.h"
#include "game/view/topmenu/TopMenu.h"

namespace game {

namespace {
constexpr float kHomeButtonX = 1116;
} // namespace

ControlTopMenu::ControlTopMenu() {
    // For the life of the app, on or off the stage.
    listen(EventGame::getInstall(), EventGame::RESIZE, [this](const eng::Event&) {
        if (topMenu_) place();
    });
}

ControlTopMenu::~ControlTopMenu() = default;

ControlTopMenu& ControlTopMenu::getInstall() { return layerInstance<ControlTopMenu>(); }

void ControlTopMenu::addTopMenu() {
    if (topMenu_) removeChild(topMenu_.get());
    topMenu_.reset();
    topMenu_ = eng::make<TopMenu>();
    addChild(topMenu_);
    place();
}

void ControlTopMenu::hideTopMenu() {
    if (topMenu_) topMenu_->setVisible(false);
}

void ControlTopMenu::showTopMenu() {
    if (topMenu_) topMenu_->setVisible(true);
}

BaseScreen* ControlTopMenu::topMenu() const { return topMenu_.get(); }

float ControlTopMenu::getWidthTopMenu() const { return kHomeButtonX * float(mainData.scaleMin); }

void ControlTopMenu::place() {
    const auto scale = float(mainData.scaleMin);
    topMenu_->setScale(scale);
    // The form shown now: a form changed since is placed by the next resize, not at its change.
    topMenu_->setPosition((ScreenSize::getInstall().width - topMenu_->getWidth() * scale) / 2, 0);
}

} // namespace game
