/*
 * Hosts the game table in a floating window, created in `build`, scaled and centred in `layout`,
 * with its close event raised again as the window's own.
 */
#include "game/view/minigame/zedezud/ScreenMiniGameZadAzIr.h"

#include "engine/ui/Button.h"
#include "game/model/MainData.h"
#include "game/view/ScreenSize.h"
#include "game/view/minigame/zedezud/ZadAzIrCore.h"

namespace game {

ScreenMiniGameZadAzIr::ScreenMiniGameZadAzIr() : FloatingWindow(ATLAS) {}

ScreenMiniGameZadAzIr::~ScreenMiniGameZadAzIr() = default;

void ScreenMiniGameZadAzIr::build() {
    core_ = addChild<ZadAzIrCore>();
    listen(*core_, CLOSE, [this](const eng::Event&) { dispatch(CLOSE); });
}

void ScreenMiniGameZadAzIr::layout() {
    const auto& stage = ScreenSize::getInstall();
    const auto scale = float(mainData.scaleMin);
    core_->setScale(scale);
    setPosition(0, 0);
    // The mask's size is unscaled, so it is multiplied here: at scale 2 the 375 wide panel takes
    // 750 units.
    core_->setPosition((stage.width - core_->bgMask->width() * scale) / 2,
                       (stage.height - core_->bgMask->height() * scale) / 2);
}

} // namespace game
