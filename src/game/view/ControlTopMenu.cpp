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

ControlTopMenu& ControlTopMenu::getInstall() { return layerInstance<ControlTopMenu>(); }

void ControlTopMenu::addTopMenu() {
    if (topMenu_) removeChild(topMenu_.get());
    topMenu_.reset();
    auto bar = eng::make<TopMenu>();
    barWidth_ = bar->getWidth();
    topMenu_ = bar;
    addChild(topMenu_);
    place();
}

void ControlTopMenu::hideTopMenu() {
    if (topMenu_) topMenu_->setVisible(false);
}

void ControlTopMenu::showTopMenu() {
    if (topMenu_) topMenu_->setVisible(true);
}

float ControlTopMenu::getWidthTopMenu() const { return kHomeButtonX * float(mainData.scaleMin); }

void ControlTopMenu::place() {
    const auto scale = float(mainData.scaleMin);
    topMenu_->setScale(scale);
    topMenu_->setPosition((ScreenSize::getInstall().width - barWidth_ * scale) / 2, 0);
}

} // namespace game
