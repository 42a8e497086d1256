/*
 * Joins the Ror Ere table and its amount chooser in one floating window. The constructor creates
 * the protocol controller, build() adds it with both views and connects their events, and layout()
 * scales and places them. A request from the table opens the chooser, and the amounts picked there
 * go back through the table's send methods.
 */
#include "game/view/minigame/vevidokavo/VevIdoKavoScreen.h"

#include "game/controller/game/minigame/ControllScreenVevIdo.h"
#include "game/model/MainData.h"
#include "game/view/ScreenSize.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoChooseMoney.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoCore.h"

#include <algorithm>

namespace game {

VevIdoKavoScreen::VevIdoKavoScreen() : FloatingWindow(ATLAS) { baseController = eng::make<ControllScreenVevIdo>(); }

VevIdoKavoScreen::~VevIdoKavoScreen() = default;

void VevIdoKavoScreen::build() {
    addChild(eng::Ref<eng::Node>(baseController));
    core_ = addChild<VevIdoKavoCore>();
    listen(*core_, VevIdoKavoCore::SHOW_CHOOSE_MONEY, &VevIdoKavoScreen::showChooser);
    // The handler reads chooseMoney_ when it runs, so it can be registered before the chooser is
    // created below.
    listen(*core_, VevIdoKavoCore::HIDE_CHOOSE, [this](const eng::Event&) { chooseMoney_->setVisible(false); });
    listen(*core_, CLOSE, [this](const eng::Event&) { dispatch(CLOSE); });
    chooseMoney_ = addChild<VevIdoKavoChooseMoney>();
    listen(*chooseMoney_, VevIdoKavoChooseMoney::CHANGE_MONEY,
           [this](const eng::Event& e) { core_->sendChangeMoney(e.view()["money"].i64()); });
    listen(*chooseMoney_, VevIdoKavoChooseMoney::CHOOSE_MONEY, [this](const eng::Event& e) {
        core_->sendChooseMoney(e.view()["money"].i64());
        chooseMoney_->setVisible(false);
    });
    listen(*chooseMoney_, VevIdoKavoChooseMoney::CLOSE, [this](const eng::Event&) {
        // Closing reports an amount of 0 as a change, whereas a confirmed choice goes through
        // sendChooseMoney.
        core_->sendChangeMoney(0);
        chooseMoney_->setVisible(false);
    });
    chooseMoney_->setVisible(false);
}

void VevIdoKavoScreen::showChooser() {
    chooseMoney_->setVisible(true);
    chooseMoney_->setNoChoose();
}

void VevIdoKavoScreen::layout() {
    const auto& stage = ScreenSize::getInstall();
    const auto scale = float(mainData.scaleMin);
    // The scale must be set first, since the sizes below are read from it.
    core_->setScale(kTableShare * scale);
    const float tableW = VevIdoKavoCore::WIDTH * core_->scaleX(), tableH = VevIdoKavoCore::HEIGHT * core_->scaleY();
    core_->setPosition((stage.width - tableW) / 2, (stage.height - tableH) / 2);
    chooseMoney_->setScale(scale);
    const float chooserW = VevIdoKavoChooseMoney::WIDTH * scale, chooserH = VevIdoKavoChooseMoney::HEIGHT * scale;
    // Under the table, unless that would pass the stage's bottom edge.
    const float y = std::min(core_->y() + tableH, stage.height - chooserH);
    // With a stage 700 high, a table ending at 600 and a chooser 150 high, y is min(600, 550) =
    // 550, so the chooser covers the table's lowest 50.
    chooseMoney_->setPosition(core_->x() + (tableW - chooserW) / 2, y);
}

} // namespace game
