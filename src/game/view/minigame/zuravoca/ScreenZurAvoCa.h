#pragma once

#include "game/view/BaseLoadAsset.h"

namespace eng {
class Image;
}

namespace game {

class ZurAvoCaCore;

/// The full-screen Zed Eza table ("bau_cua_ca"): it loads its atlas "ScreenZurAvoCa", and the
/// floating window's atlas for the statistics dialog, under the busy overlay; then the protocol
/// controller, the background (scaled by `scaleMax`, centred) and the table (scaled by `scaleMin`,
/// centred across, at the top). It drops its own atlas when it leaves.
class ScreenZurAvoCa final : public BaseLoadAsset {
public:
    static constexpr const char* ATLAS = "ScreenZurAvoCa";

    ScreenZurAvoCa();
    ~ScreenZurAvoCa() override;
    static eng::Ref<BaseScreen> create();

    /// Null until the atlas is in.
    [[nodiscard]] ZurAvoCaCore* core() const { return core_.get(); }

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void onCompleteResource() override;

private:
    void _resize();

    eng::Ref<eng::Image> bg_;
    eng::Ref<ZurAvoCaCore> core_;
};

} // namespace game
