#pragma once

#include "game/view/FloatingWindow.h"

namespace game {

class VongQuayTambaCore;

/// The wheel of fortune's window ("wheel2"): once its atlas is in, the controller and the core,
/// scaled by `scaleMin` and centred on the stage by its 501 × 501 square, again on every resize.
/// The core's close is passed on. Unlike the other mini games it is not dragged.
class ScreenMiniGameVongquayTamba final : public FloatingWindow {
public:
    static constexpr const char* ATLAS = "MiniGameVongQuayTamba";
    ScreenMiniGameVongquayTamba();
    ~ScreenMiniGameVongquayTamba() override;

    /// Null until the atlas is in.
    [[nodiscard]] VongQuayTambaCore* core() const { return core_.get(); }

private:
    void build() override;
    void layout() override;

    eng::Ref<VongQuayTambaCore> core_;
};

} // namespace game
