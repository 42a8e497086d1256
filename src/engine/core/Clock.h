#pragma once

#include "engine/core/Millis.h"
#include "engine/core/Owner.h"
#include "engine/core/Ref.h"
#include "engine/core/Tween.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace eng {

/// Identifies a timer so that it can be cancelled; 0 is no timer.
using TimerId = std::uint64_t;

/// Time of the loop, in whole milliseconds, stepped by whoever drives it (the loop at 60 Hz, a test
/// at will). Timers fall due in order of time and, at equal times, in the order they were set; a
/// repeating timer keeps its beat. Tweens step once per advance. Every timer and tween has an owner.
class Clock {
public:
    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    [[nodiscard]] Millis now() const { return now_; }

    /// Runs fn once, `delay` ms from now.
    TimerId after(const Owner& owner, Millis delay, std::function<void()> fn);
    /// Runs fn every `period` ms (at least 1), first `period` ms from now.
    TimerId every(const Owner& owner, Millis period, std::function<void()> fn);
    void cancel(TimerId id);
    [[nodiscard]] bool isPending(TimerId id) const;

    /// Puts a tween on the clock. When it starts, the properties of objects that it animates are
    /// taken from the tweens here that started before it, and one left with nothing goes.
    Tween& add(const Owner& owner, Ref<Tween> tween);
    /// A new tween of `seconds`, on the clock.
    Tween& tween(const Owner& owner, double seconds);
    void remove(Tween& tween);
    /// Removes every tween that animates a property of `object`.
    void removeTweensOf(const void* object);
    [[nodiscard]] bool hasTweensOf(const void* object) const;

    /// Moves time on by `ms`: due timers run at their own time, then tweens step by the whole span.
    void advance(Millis ms);

    /// When the earliest live timer falls due; none without one.
    [[nodiscard]] std::optional<Millis> nextDue() const;
    /// Whether a tween is running or waiting out its delay.
    [[nodiscard]] bool hasTweens() const;

    /// What keeps a loop awake, for tuning: the owners of the live tweens, each once, and the owners
    /// of the live timers due by `until`, with their times, in the order they fall due.
    [[nodiscard]] std::vector<const Owner*> tweenOwners() const;
    [[nodiscard]] std::vector<std::pair<Millis, const Owner*>> timersDue(Millis until) const;

    [[nodiscard]] std::size_t timerCount() const;
    [[nodiscard]] std::size_t tweenCount() const;

private:
    struct Timer {
        TimerId id;
        Millis due;
        Millis period; // 0: once
        std::function<void()> fn;
        std::weak_ptr<const void> token;
        const Owner* owner; // valid while `token` is
    };
    struct Running {
        Ref<Tween> tween;
        std::weak_ptr<const void> token;
        const Owner* owner; // valid while `token` is
    };
    friend class Tween;
    /// Takes a property of an object away from every tween here that has started, but `by`; one
    /// left with nothing goes.
    void takeOver(const Tween& by, const void* object, int id);
    TimerId schedule(const Owner& owner, Millis due, Millis period, std::function<void()> fn);
    void runDueTimers(Millis until);

    Millis now_ = 0;
    TimerId nextId_ = 1;
    std::vector<Timer> timers_; // kept sorted by (due, id)
    std::vector<Running> tweens_;
};

} // namespace eng
