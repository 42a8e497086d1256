/*
 * Puts the wheel into a floating window: the constructor makes the controller, build() adds it and
 * the core as children, and layout() places the core. Once build() has run, the core's CLOSE event
 * is dispatched again as the window's own.
 */
#include "game/view/slotgame/vongquaytamba/ScreenMiniGameVongquayTamba.h"

#include "game/controller/game/minigame/ControllMiniGameVongQuayTamba.h"
#include "game/model/MainData.h"
#include "game/view/ScreenSize.h"
#include "game/view/slotgame/vongquaytamba/VongQuayTambaCore.h"

namespace game {

ScreenMiniGameVongquayTamba::ScreenMiniGameVongquayTamba() : FloatingWindow(ATLAS) {
    baseController = eng::make<ControllMiniGameVongQuayTamba>();
}

// Defined here, where VongQuayTambaCore is a complete type; the header only forward-declares it.
ScreenMiniGameVongquayTamba::~ScreenMiniGameVongquayTamba() = default;

void ScreenMiniGameVongquayTamba::build() {
    addChild(eng::Ref<eng::Node>(baseController));
    core_ = addChild<VongQuayTambaCore>();
    listen(*core_, CLOSE, [this](const eng::Event&) { dispatch(CLOSE); });
}

void ScreenMiniGameVongquayTamba::layout() {
    const auto& stage = ScreenSize::getInstall();
    const auto scale = float(mainData.scaleMin);
    core_->setScale(scale);
    // The size is scaled before centring: at scale 1 on a stage 1280 wide, x is (1280 - 501) / 2 =
    // 389.5.
    core_->setPosition((stage.width - VongQuayTambaCore::SIZE * scale) / 2,
                       (stage.height - VongQuayTambaCore::SIZE * scale) / 2);
}

} // namespace game
