/*
 * Drives a label from one repeating timer: setTime stores and shows the count and each tick lowers
 * it, while a new count leaves a running beat alone, so its first second may be short.
 */
#include "game/view/minigame/vevido/VevIdoCountDownTime.h"

#include "engine/ui/Label.h"
#include "game/view/widget/Widgets.h"

#include <algorithm>
#include <cmath>

namespace game {

VevIdoCountDownTime::VevIdoCountDownTime()
    : label_(Widgets::add(*this, Widgets::label(36, 0xFFD968, eng::Align::Center, WIDTH, HEIGHT, true))) {}

std::string VevIdoCountDownTime::clock(int seconds) {
    // Minutes are not folded into hours: 125 gives "02:05" and 86400 gives "1440:00".
    const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return two(seconds / 60) + ":" + two(seconds % 60);
}

void VevIdoCountDownTime::setTime(double totalTime) {
    // Outside input: a count that is no number, below 0 or past a day is held to those bounds.
    constexpr double kDay = 86'400;
    // The finite test comes first, since casting NaN to int is undefined.
    totaltime = std::isfinite(totalTime) ? int(std::clamp(totalTime, 0.0, kDay)) : 0;
    if (!timer_) timer_ = every(kTickMs, [this] { tick(); });
    label_->setText(clock(totaltime));
}

void VevIdoCountDownTime::tick() {
    if (totaltime > 0) {
        --totaltime;
        label_->setText(clock(totaltime));
    } else {
        label_->setText("");
    }
}

void VevIdoCountDownTime::_removeFromStage() {
    cancelTimer(timer_);
    // The zero id lets the next setTime start a new beat.
    timer_ = 0;
}

std::string VevIdoCountDownTime::text() const { return label_->text(); }

} // namespace game
