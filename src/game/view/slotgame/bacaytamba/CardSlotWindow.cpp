/*
 * Adds a controller and a panel to a floating window and keeps the panel scaled and centred; the
 * concrete window supplies the panel through makePanel.
 */
#include "game/view/slotgame/bacaytamba/CardSlotWindow.h"

#include "game/model/MainData.h"
#include "game/view/BaseControllScreen.h"
#include "game/view/ScreenSize.h"

namespace game {

CardSlotWindow::CardSlotWindow(const std::string& atlas, eng::Ref<BaseControllScreen> controller, float width,
                               float height)
    : FloatingWindow(atlas), width_(width), height_(height) {
    baseController = std::move(controller);
}

void CardSlotWindow::build() {
    addChild(eng::Ref<eng::Node>(baseController));
    panel_ = makePanel();
    addChild(eng::Ref<eng::Node>(panel_));
    listen(*panel_, CLOSE, [this](const eng::Event&) { dispatch(CLOSE); });
}

void CardSlotWindow::layout() {
    const auto& stage = ScreenSize::getInstall();
    const auto scale = float(mainData.scaleMin * mainData.scaleMiniGame);
    // The size is scaled before centring: a width of 550 at 0.8 takes 440, so on a stage 1280 wide
    // x is 420.
    panel_->setScale(scale);
    panel_->setPosition((stage.width - width_ * scale) / 2, (stage.height - height_ * scale) / 2);
}

} // namespace game
