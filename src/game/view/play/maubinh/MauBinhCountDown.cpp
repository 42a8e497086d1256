#include "game/view/play/maubinh/MauBinhCountDown.h"

#include "game/controller/theme/ThemeGame.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {
constexpr eng::Color kRingSecondsColour = eng::Color::rgb(0xFF0000);
// The copy under the ring is the same picture, darkened, so that the sweep shows against it.
constexpr eng::Color kRingUnderTint = eng::Color::rgb(0x3A3A3A);
constexpr float kRingLabelHeight = 34;
/// The most seconds that the label counts down from, within what the ring counts in milliseconds.
constexpr double kMaxSeconds = 9e15;
} // namespace

MauBinhCountDown::MauBinhCountDown()
    : under_(addChild<eng::Image>(getTexture("PlayingBgCountDown"))), ring_(addChild<CountDownPlayer>()) {
    under_->setColor(kRingUnderTint);
    const float w = ring_->width(), h = ring_->height();
    label_ = ThemeGame::promptFactoryLoginCenter(w, kRingLabelHeight);
    label_->field().setColor(kRingSecondsColour);
    label_->field().setBold(true);
    label_->setPosition(0, (h - kRingLabelHeight) / 2);
    label_->setTouchable(false);
    addChild(eng::Ref<eng::Node>(label_));
    ring_->onTick([this] { ticked(); });
}

void MauBinhCountDown::starTime(double maxTime, double beginTime) {
    ring_->stopTimer();
    setVisible(true);
    ring_->setVisible(true);
    label_->setText("");
    // The seconds come from a message and may be any number: the label counts whole ones from within
    // the ring's range.
    maxTime_ = std::isfinite(maxTime) ? std::clamp(maxTime, 0.0, kMaxSeconds) : 0;
    ring_->starTime(maxTime_, beginTime);
}

void MauBinhCountDown::ticked() {
    const double time = ring_->getTime();
    label_->setText(std::to_string(std::int64_t(maxTime_) - std::int64_t(std::floor(time / 1000))) + "s");
    if (time < maxTime_ * 1000) return;
    setVisible(false);
    dispatch(TIMER_COMPLETE);
}

} // namespace game
