/*
 * Shows a bet countdown in a single label, driven by a repeating one-second timer. startTime sets
 * the count and starts the timer if none runs, tick lowers the count, and both redraw through
 * refresh. A timer_ of 0 means that no timer is running.
 */
#include "game/view/minigame/vevidokavo/VevIdoKavoCountDown.h"

#include "engine/ui/Label.h"
#include "game/controller/theme/ThemeGame.h"

#include "game/view/widget/Widgets.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace game {

namespace {
constexpr float kCountWidth = 185, kCountHeight = 88, kCountTopMargin = 14, kCountSize = 75;
constexpr std::uint32_t kCountColor = 0xffd500, kCountHalo = 0x2a0408;
constexpr float kCountHaloBlur = 4, kCountHaloStrength = 10;
constexpr eng::Millis kCountBeat = 1000;
constexpr double kCountPopSeconds = 0.5;
constexpr float kCountPopFrom = 0.5f;
} // namespace

VevIdoKavoCountDown::VevIdoKavoCountDown()
    : label_(Widgets::add(*this, ThemeGame::promptFactoryLoginCenter(kCountWidth, kCountHeight))) {
    label_->setPadding({0, kCountTopMargin, 0, 0});
    auto format = label_->field().format();
    format.size = kCountSize;
    format.color = eng::Color::rgb(kCountColor);
    // Over the china lid the gold digits need a dark halo to be read.
    format.glow = {eng::Color::rgb(kCountHalo), kCountHaloBlur, kCountHaloStrength};
    label_->field().setFormat(format);
    // With the pivot in the middle, the pop grows from the centre of the digits.
    label_->setPivot(kCountWidth / 2, kCountHeight / 2);
}

const std::string& VevIdoKavoCountDown::text() const { return label_->text(); }

void VevIdoKavoCountDown::startTime(double seconds) {
    // Outside seconds may be anything: a count is whole, at least 0 and within an int.
    const double whole = std::isfinite(seconds) ? std::trunc(seconds) : 0;
    count_ = int(std::clamp(whole, 0.0, double(std::numeric_limits<int>::max())));
    refresh();
    // With a timer already running, the first step may come sooner than a full second.
    if (!timer_) timer_ = every(kCountBeat, [this] { tick(); });
}

void VevIdoKavoCountDown::stopTime() {
    cancelTimer(timer_);
    timer_ = 0;
}

void VevIdoKavoCountDown::tick() {
    // From 1 the count goes to 0 and the label blanks; the next tick reaches -1, restores 0 and
    // stops the timer.
    if (--count_ < 0) {
        count_ = 0;
        stopTime();
    }
    refresh();
}

void VevIdoKavoCountDown::refresh() {
    if (count_ <= 0) {
        label_->setText("");
        return;
    }
    label_->setText((count_ < 10 ? "0" : "") + std::to_string(count_));
    // A pop cut short by a new start must not go on changing the alpha and scale set below.
    eng::Node::killTweensOf(*label_);
    label_->setAlpha(0);
    label_->setScale(kCountPopFrom);
    tween(*label_, kCountPopSeconds).alpha(1).scale(1);
}

} // namespace game
