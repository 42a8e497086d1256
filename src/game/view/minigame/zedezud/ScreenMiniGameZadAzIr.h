#pragma once

#include "game/view/FloatingWindow.h"

namespace game {

class ZadAzIrCore;

/// The floating Der Er Ez window: once its atlas "MiniGameZadAzIr" is in, the table at `scaleMin`
/// with its 375 × 555 panel centred on the stage, again on every resize (also after a drag). It
/// passes the table's close on.
class ScreenMiniGameZadAzIr final : public FloatingWindow {
public:
    static constexpr const char* ATLAS = "MiniGameZadAzIr";

    ScreenMiniGameZadAzIr();
    ~ScreenMiniGameZadAzIr() override;

    /// Null until the atlas is in.
    [[nodiscard]] ZadAzIrCore* core() const { return core_.get(); }

private:
    void build() override;
    void layout() override;

    eng::Ref<ZadAzIrCore> core_;
};

} // namespace game
