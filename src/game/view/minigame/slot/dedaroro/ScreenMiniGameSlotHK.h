#pragma once

#include "game/view/BaseLoadAsset.h"
#include "game/view/minigame/slot/dedaroro/SlotDedarOroCore.h"

namespace game {

/// The Zezuz Azi screen ("dedaroro_slot"): it loads the atlas "MiniGameSlot", then lays the room's
/// background over the stage and the core, scaled to fit, at the top and centred. It lets the atlas
/// go when it leaves.
class ScreenMiniGameSlotHK final : public BaseLoadAsset {
public:
    static constexpr const char* ATLAS = "MiniGameSlot";

    ScreenMiniGameSlotHK();

    /// Null until the atlas is in.
    [[nodiscard]] SlotDedarOroCore* core() const { return core_.get(); }

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void onCompleteResource() override;

private:
    void _resize();

    eng::Ref<eng::Node> bg_;
    eng::Ref<SlotDedarOroCore> core_;
};

} // namespace game
