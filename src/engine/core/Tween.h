#pragma once

#include "engine/core/Easing.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Clock;

/// One animated number: where it lives (for replacement), how to read it and how to write it.
struct TweenProperty {
    const void* object = nullptr;
    int id = 0;
    std::function<double()> get;
    std::function<void(double)> set;
    /// The property is skipped once this expires (its object has gone).
    std::weak_ptr<const void> alive;
};

/// Moves properties from the values they hold at the first step after the delay to end values.
/// Quadratic ease-out unless told otherwise. Runs while it is on a clock (`Clock::add`); taken
/// off, it keeps its place, and put back, it goes on from there. Its hooks may remove it (it then
/// neither ends nor repeats until it is put back), lower its repeat count or reset it.
class Tween : public Object {
public:
    using Hook = std::function<void()>;

    explicit Tween(double seconds = 0);

    /// Adds a property. When the tween starts (after its delay) on a clock, it takes the property
    /// from the other tweens there.
    Tween& animate(TweenProperty property, double end);
    /// Calls `set` with values from `from` to `to`.
    Tween& animate(std::function<void(double)> set, double from, double to);
    Tween& delay(double seconds);
    /// Plays `count` times in all; 0 repeats without end.
    Tween& repeat(int count);
    /// Every second play runs backwards.
    Tween& reverse(bool on = true);
    Tween& repeatDelay(double seconds);
    Tween& ease(std::string_view name);
    Tween& ease(Easing easing);
    Tween& onStart(Hook hook);
    Tween& onUpdate(Hook hook);
    Tween& onRepeat(Hook hook);
    Tween& onComplete(Hook hook);

    /// Plays again from the start over `seconds`, with the easing named if one is: its properties
    /// start from the values they hold at its next step, towards the same end values.
    void reset(double seconds, std::string_view easing = "");

    /// Advances by `seconds`, running the hooks that fall due.
    void advance(double seconds);

    [[nodiscard]] double duration() const { return duration_; }
    [[nodiscard]] double currentTime() const { return current_; }
    /// Raw progress 0..1 of the current play.
    [[nodiscard]] double progress() const;
    /// Eased progress of the current play.
    [[nodiscard]] double easedProgress() const;
    [[nodiscard]] const Easing& easing() const { return easing_; }
    [[nodiscard]] int repeatCount() const { return repeat_; }
    void setRepeatCount(int count) { repeat_ = count; }
    [[nodiscard]] bool isOn() const { return clock_ != nullptr; }

    /// Takes it off its clock; safe from its own hooks.
    void remove();
    /// Stops animating a property of an object (a newer tween has taken it over).
    bool dropProperty(const void* object, int id);
    [[nodiscard]] bool animates(const void* object, int id = -1) const;
    [[nodiscard]] bool hasProperties() const { return !props_.empty(); }

private:
    friend class Clock;
    struct Animated {
        TweenProperty property;
        double start = 0, end = 0;
        bool fromFixed = false;
    };
    void begin();
    void apply(double eased);

    std::vector<Animated> props_;
    Easing easing_;
    double duration_ = 0, current_ = 0, delay_ = 0, repeatDelay_ = 0;
    int repeat_ = 1;
    bool reverse_ = false, reversed_ = false, started_ = false, finished_ = false;
    Hook onStart_, onUpdate_, onRepeat_, onComplete_;
    Clock* clock_ = nullptr;
};

} // namespace eng
