/*
 * Hosts the panel in a floating window and places it by the stage size and the shared scale. The
 * panel is created in build and scaled and positioned in layout, and its close event is passed on
 * as the window's own. Once the base class has dealt with the loaded resource, COMPLETE tells
 * listeners so.
 */
#include "game/view/minigame/vevido/ScreenMiniGameVevIdo.h"

#include "game/model/MainData.h"
#include "game/view/ScreenSize.h"

#include "game/view/minigame/vevido/VevIdoBanPhimAo.h"
#include "game/view/minigame/vevido/VevIdoCore.h"
#include "game/view/minigame/vevido/VevIdoMask.h"
#include <algorithm>

namespace game {

ScreenMiniGameVevIdo::ScreenMiniGameVevIdo() : FloatingWindow(ATLAS) {}

ScreenMiniGameVevIdo::~ScreenMiniGameVevIdo() = default;

void ScreenMiniGameVevIdo::build() {
    core_ = addChild<VevIdoCore>();
    listen(*core_, CLOSE, [this](const eng::Event&) { dispatch(CLOSE); });
}

void ScreenMiniGameVevIdo::layout() {
    const auto scale = float(mainData.scaleMin);
    const auto& stage = ScreenSize::getInstall();
    core_->setScale(scale);
    // Centred by the hit area, unless the keypad under it would pass the stage's bottom edge.
    const float centred = (stage.height - VevIdoMask::HEIGHT * scale) / 2;
    // Measured from the panel's top, so the stage height less this is the lowest top that still
    // shows the whole keypad. If that is negative, the outer max keeps the panel's top at 0.
    const float keypadBottom = (VevIdoCore::KEYPAD_Y + VevIdoBanPhimAo::HEIGHT) * scale;
    core_->setPosition((stage.width - VevIdoMask::WIDTH * scale) / 2,
                       std::max(0.f, std::min(centred, stage.height - keypadBottom)));
}

void ScreenMiniGameVevIdo::onCompleteResource() {
    FloatingWindow::onCompleteResource();
    dispatch(COMPLETE);
}

VevIdoMask* ScreenMiniGameVevIdo::getMask() const { return core_ ? &core_->mask() : nullptr; }

} // namespace game
