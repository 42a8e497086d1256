#include "game/view/play/CountDownPlayer.h"

#include "engine/display/Mask.h"

namespace game {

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
    time_ = std::int64_t(beginTime * 1000);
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
}

} // namespace game
