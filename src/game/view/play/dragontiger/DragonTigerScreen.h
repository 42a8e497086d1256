#pragma once

#include "engine/display/NineSlice.h"
#include "game/view/BaseLoadAsset.h"
#include "game/view/play/dragontiger/DragonTigerCore.h"

namespace game {

/// The screen of Dragon Tiger ("DRAGON_TIGER"): it loads its own atlas under the busy overlay, then
/// lays its background over the stage and the table, scaled to fit, across the top; it drops the
/// atlas when it leaves.
class DragonTigerScreen final : public BaseLoadAsset {
public:
    DragonTigerScreen();
    static eng::Ref<BaseScreen> create() { return eng::make<DragonTigerScreen>(); }
    /// Null until the atlas is in.
    [[nodiscard]] DragonTigerCore* core() const { return core_.get(); }

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void onCompleteResource() override;

private:
    void _resize();

    eng::Ref<eng::NineSlice> bg;
    eng::Ref<DragonTigerCore> core_;
};

} // namespace game
