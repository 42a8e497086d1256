#pragma once

#include "engine/display/NineSlice.h"
#include "engine/ui/Label.h"
#include "game/view/play/CountDownPlayer.h"

#include <string_view>

namespace game {

/// The countdown of a Xóc Đĩa phase: the ring "XDCountDown", which steps as the turn ring does and
/// hides the whole countdown when the time is up, over a plate with the phase's name.
class XocDiaCountDown final : public CountDownPlayer {
public:
    XocDiaCountDown();

    /// Writes the caption in the highlight colour and starts the ring afresh.
    void starTime(double maxTime, std::string_view strContent = "", double beginTime = 0);
    [[nodiscard]] const std::string& caption() const { return caption_->text(); }
    [[nodiscard]] eng::Label& captionLabel() const { return *caption_; }
    [[nodiscard]] const eng::NineSlice& plate() const { return *plate_; }

private:
    eng::Ref<eng::NineSlice> plate_;
    eng::Ref<eng::Label> caption_;
};

} // namespace game
