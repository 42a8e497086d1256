#pragma once

#include "engine/display/Image.h"
#include "engine/ui/Label.h"
#include "game/view/BaseScreen.h"
#include "game/view/play/CountDownPlayer.h"

#include <string_view>

namespace game {

/// The Mậu Binh countdown: the turn ring over a dimmed copy of its picture, with the seconds left in
/// red in its middle. It shows itself when started, hides itself when the time is up and then sends
/// `TIMER_COMPLETE`.
class MauBinhCountDown : public BaseScreen {
public:
    MauBinhCountDown();

    /// Starts afresh, visible: `maxTime` seconds in all, `beginTime` of them gone already. The label
    /// stays empty until the first tick.
    void starTime(double maxTime, double beginTime = 0);
    /// Stops the ticks and draws nothing of the ring; visibility and label stay.
    void stopTimer() { ring_->stopTimer(); }
    /// Seconds gone, the start offset included; kept after a stop or the end.
    [[nodiscard]] double getCurrentTime() const { return ring_->getTime() / 1000; }
    [[nodiscard]] bool running() const { return ring_->running(); }
    [[nodiscard]] const std::string& text() const { return label_->text(); }
    [[nodiscard]] float ratio() const { return ring_->ratio(); }

    static constexpr std::string_view TIMER_COMPLETE = "timer_complete";

private:
    void ticked();

    eng::Ref<eng::Image> under_;
    eng::Ref<CountDownPlayer> ring_;
    eng::Ref<eng::Label> label_;
    double maxTime_ = 0;
};

} // namespace game
