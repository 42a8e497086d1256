#include "engine/core/Tween.h"

#include "engine/core/Clock.h"
#include "engine/core/Context.h"

#include <algorithm>

namespace eng {

Tween::Tween(double seconds) : easing_(&Easings::easeOut), duration_(std::max(0.0, seconds)) {}

Tween& Tween::animate(TweenProperty property, double end) {
    props_.push_back({std::move(property), 0, end, false});
    return *this;
}

Tween& Tween::animate(std::function<void(double)> set, double from, double to) {
    TweenProperty p;
    p.set = std::move(set);
    props_.push_back({std::move(p), from, to, true});
    return *this;
}

Tween& Tween::delay(double seconds) {
    delay_ = std::max(0.0, seconds);
    return *this;
}
Tween& Tween::repeat(int count) {
    repeat_ = std::max(0, count);
    return *this;
}
Tween& Tween::reverse(bool on) {
    reverse_ = on;
    return *this;
}
Tween& Tween::repeatDelay(double seconds) {
    repeatDelay_ = std::max(0.0, seconds);
    return *this;
}
Tween& Tween::ease(std::string_view name) {
    easing_ = Context::current().easings().get(name);
    return *this;
}
Tween& Tween::ease(Easing easing) {
    if (easing) easing_ = std::move(easing);
    return *this;
}
Tween& Tween::onStart(Hook hook) {
    onStart_ = std::move(hook);
    return *this;
}
Tween& Tween::onUpdate(Hook hook) {
    onUpdate_ = std::move(hook);
    return *this;
}
Tween& Tween::onRepeat(Hook hook) {
    onRepeat_ = std::move(hook);
    return *this;
}
Tween& Tween::onComplete(Hook hook) {
    onComplete_ = std::move(hook);
    return *this;
}

void Tween::reset(double seconds, std::string_view easing) {
    duration_ = std::max(0.0, seconds);
    current_ = 0;
    started_ = finished_ = reversed_ = false;
    if (!easing.empty()) ease(easing);
}

double Tween::progress() const {
    if (duration_ <= 0) return current_ >= 0 && started_ ? 1 : 0;
    return std::clamp(current_ / duration_, 0.0, 1.0);
}

double Tween::easedProgress() const {
    double t = progress();
    return easing_(reversed_ ? 1 - t : t);
}

void Tween::remove() {
    if (clock_) clock_->remove(*this);
}

bool Tween::dropProperty(const void* object, int id) {
    auto before = props_.size();
    std::erase_if(props_, [&](const Animated& a) { return a.property.object == object && a.property.id == id; });
    return props_.size() != before;
}

// A property whose object has gone belongs to nobody, though another object may live where it was:
// asking for or killing the new one's tweens leaves it alone.
bool Tween::animates(const void* object, int id) const {
    return std::any_of(props_.begin(), props_.end(), [&](const Animated& a) {
        return a.property.object == object && (id < 0 || a.property.id == id) && !a.property.alive.expired();
    });
}

void Tween::begin() {
    started_ = true;
    // Starting, not being made, takes its properties from the others: one that waits out a delay
    // lets the tween before it finish first. A property whose object has gone takes nothing, though
    // another object may have been made where it was.
    if (clock_)
        for (const auto& a : props_)
            if (a.property.object && !a.property.alive.expired())
                clock_->takeOver(*this, a.property.object, a.property.id);
    for (auto& a : props_)
        if (!a.fromFixed && a.property.get && !a.property.alive.expired()) a.start = a.property.get();
    if (onStart_) onStart_();
}

void Tween::apply(double eased) {
    for (auto& a : props_) {
        if (!a.property.set) continue;
        if (a.property.object && a.property.alive.expired()) continue;
        a.property.set(a.start + (a.end - a.start) * eased);
    }
}

void Tween::advance(double seconds) {
    if (finished_) return;
    Ref<Tween> keep(this); // a hook may drop the clock's reference
    double left = seconds;
    if (delay_ > 0) {
        double used = std::min(delay_, left);
        delay_ -= used;
        left -= used;
        if (delay_ > 0) return;
    }
    // Before the start hook, which may take it off as the update hook may.
    const bool wasOn = clock_ != nullptr;
    if (!started_) begin();
    current_ += left;
    bool playEnded = current_ >= duration_;
    // Between plays (a repeat delay) it holds where the next play starts.
    double t = current_ < 0 ? 0 : duration_ <= 0 ? 1 : std::min(current_ / duration_, 1.0);
    apply(easing_(reversed_ ? 1 - t : t));
    if (onUpdate_) onUpdate_();
    // Taken off its clock by a hook, it keeps its place: it ends or repeats once it is put back.
    if (!playEnded || finished_ || (wasOn && !clock_)) return;

    // A hook above may have reset the tween.
    if (current_ < duration_) return;
    if (repeat_ == 1) {
        finished_ = true;
        remove();
        if (onComplete_) onComplete_();
        return;
    }
    if (repeat_ > 1) --repeat_;
    double carry = duration_ > 0 ? current_ - duration_ : 0;
    current_ = -repeatDelay_ + carry;
    if (reverse_) reversed_ = !reversed_;
    if (onRepeat_) onRepeat_();
}

} // namespace eng
