#include "game/view/play/CountDownPlayer.h"

#include "engine/display/Mask.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
/// Milliseconds that the counter holds with room for its ticks.
constexpr double kTimeLimit = 9e18;
} // namespace

CountDownPlayer::CountDownPlayer(std::string_view ringPicture)
    : ring_(addChild<eng::Image>(getTexture(ringPicture))), section_(QuadSection::fromTexture(ring_->texture())) {
    ring_->setMask(eng::Mask::mesh(section_.triangles()));
}

void CountDownPlayer::setRatio(float ratio) {
    if (ratio == section_.ratio()) return;
    section_.setRatio(ratio);
    ring_->setMask(eng::Mask::mesh(section_.triangles()));
}

void CountDownPlayer::stopTimer() {
    ratio_ = 0;
    setRatio(0);
    if (timer_) cancelTimer(timer_);
    timer_ = 0;
}

void CountDownPlayer::starTime(double maxTime, double beginTime) {
    stopTimer();
    maxTime_ = maxTime;
    ratio_ = maxTime > 0 ? beginTime / maxTime : 0;
    setRatio(float(ratio_));
    per_ = maxTime > 0 ? 1 / (10 * maxTime) : 0;
    // The time gone comes from a message and may be any number: it is kept within the counter.
    const double gone = std::isnan(beginTime) ? 0 : std::clamp(beginTime * 1000, -kTimeLimit, kTimeLimit);
    time_ = std::int64_t(gone);
    timer_ = every(kTick, [this] { tick(); });
}

void CountDownPlayer::tick() {
    time_ += kTick;
    ratio_ += per_;
    setRatio(float(ratio_));
    if (double(time_) >= maxTime_ * 1000) {
        cancelTimer(timer_);
        timer_ = 0;
        setVisible(false);
    }
    if (onTick_) onTick_();
}

} // namespace game
