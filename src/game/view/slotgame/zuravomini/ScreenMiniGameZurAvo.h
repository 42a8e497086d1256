#pragma once

#include "game/view/FloatingWindow.h"

namespace game {

class MiniGameZurAvoCore;

/// The floating Zed Eza window: once its atlas "ScreenZurAvoMini" is in, the protocol controller
/// and then the panel, scaled by `scaleMin` and centred on the stage by its design size. It passes
/// the panel's close on.
class ScreenMiniGameZurAvo final : public FloatingWindow {
public:
    static constexpr const char* ATLAS = "ScreenZurAvoMini";

    ScreenMiniGameZurAvo();
    ~ScreenMiniGameZurAvo() override;

    /// Null until the atlas is in.
    [[nodiscard]] MiniGameZurAvoCore* core() const { return core_.get(); }

private:
    void build() override;
    void layout() override;

    eng::Ref<MiniGameZurAvoCore> core_;
};

} // namespace game
