#pragma once

#include "game/view/FloatingWindow.h"

#include <string_view>

namespace game {

class VevIdoCore;
class VevIdoMask;

/// The window of the older Ror Ere panel: once its atlas "MiniGameVevIdo" is in, the panel at
/// `scaleMin`, centred on the stage by the size of its hit area but raised as far as its keypad
/// needs to stay on the stage; it passes the panel's close on and
/// releases its atlas when it leaves.
class ScreenMiniGameVevIdo final : public FloatingWindow {
public:
    static constexpr const char* ATLAS = "MiniGameVevIdo";
    static constexpr std::string_view COMPLETE = "complete";

    ScreenMiniGameVevIdo();
    ~ScreenMiniGameVevIdo() override;

    /// Null until the atlas is in.
    [[nodiscard]] VevIdoCore* core() const { return core_.get(); }
    [[nodiscard]] VevIdoMask* getMask() const;

private:
    void build() override;
    void layout() override;
    void onCompleteResource() override;

    eng::Ref<VevIdoCore> core_;
};

} // namespace game
