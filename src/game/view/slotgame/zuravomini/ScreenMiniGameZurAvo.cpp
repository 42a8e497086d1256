/*
 * Builds the window's content in `build`, controller before panel, and fits it to the stage in
 * `layout`. The panel's close event is dispatched again from the window, so its owner needs to
 * listen only here.
 */
#include "game/view/slotgame/zuravomini/ScreenMiniGameZurAvo.h"

#include "game/controller/game/minigame/ControllScreenZurAvoCa.h"
#include "game/model/MainData.h"
#include "game/view/ScreenSize.h"
#include "game/view/slotgame/zuravomini/MiniGameZurAvoCore.h"

namespace game {

ScreenMiniGameZurAvo::ScreenMiniGameZurAvo() : FloatingWindow(ATLAS) {
    baseController = eng::make<ControllScreenZurAvoCa>();
}

ScreenMiniGameZurAvo::~ScreenMiniGameZurAvo() = default;

void ScreenMiniGameZurAvo::build() {
    // The controller first: the panel's first request goes through it.
    addChild(eng::Ref<eng::Node>(baseController));
    core_ = eng::make<MiniGameZurAvoCore>();
    listen(*core_, CLOSE, [this](const eng::Event&) { dispatch(CLOSE); });
    addChild(eng::Ref<eng::Node>(core_));
}

void ScreenMiniGameZurAvo::layout() {
    const auto& stage = ScreenSize::getInstall();
    const auto scale = float(mainData.scaleMin);
    core_->setScale(scale);
    // The panel is centred by its scaled size: on a stage 1920 wide at scale 0.5, x is (1920 -
    // 380) / 2 = 770.
    core_->setPosition((stage.width - MiniGameZurAvoCore::WIDTH * scale) / 2,
                       (stage.height - MiniGameZurAvoCore::HEIGHT * scale) / 2);
}

} // namespace game
