/*
 * Runs timers and tweens on a time that callers move forward by hand. Timers stay sorted by due
 * time, then id; a tween counts as running while its clock_ points here, and stopping one only
 * clears that pointer, leaving its entry to be swept out later. Entries also carry their owner's
 * token, and those whose owner has gone are passed over. One advance runs the due timers first and
 * then steps the tweens.
 */
#include "engine/core/Clock.h"

#include <algorithm>

namespace eng {

TimerId Clock::schedule(const Owner& owner, Millis due, Millis period, std::function<void()> fn) {
    // Ids rise, so timers due at the same moment run in the order they were scheduled.
    TimerId id = nextId_++;
    Timer t{id, due, period, std::move(fn), owner.callbackToken(), &owner};
    auto at = std::upper_bound(timers_.begin(), timers_.end(), t, [](const Timer& a, const Timer& b) {
        return a.due < b.due || (a.due == b.due && a.id < b.id);
    });
    timers_.insert(at, std::move(t));
    return id;
}

TimerId Clock::after(const Owner& owner, Millis delay, std::function<void()> fn) {
    // A negative delay counts as 0. A timer set with delay 0 inside a timer's handler still runs
    // within the same runDueTimers call.
    return schedule(owner, now_ + std::max<Millis>(0, delay), 0, std::move(fn));
}

TimerId Clock::every(const Owner& owner, Millis period, std::function<void()> fn) {
    // At least 1, because runDueTimers takes a period of 0 as a timer that runs once.
    period = std::max<Millis>(1, period);
    return schedule(owner, now_ + period, period, std::move(fn));
}

void Clock::cancel(TimerId id) {
    std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

bool Clock::isPending(TimerId id) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [id](const Timer& t) { return t.id == id && !t.token.expired(); });
}

void Clock::runDueTimers(Millis until) {
    while (!timers_.empty() && timers_.front().due <= until) {
        // Taken out of the list before it runs, since its handler may add or cancel timers and so
        // shift the elements.
        Timer t = std::move(timers_.front());
        timers_.erase(timers_.begin());
        if (t.token.expired()) continue;
        // Time stops at each due moment, so delays set in a handler count from there: advancing
        // from 0 to 100, a timer at 30 that asks for 20 more gets its call at 50.
        now_ = t.due;
        // The next due time counts from this one, not from `until`: with period 10, a step from 0
        // to 35 runs it at 10, 20 and 30 and leaves it due at 40. The function is copied, as `t`
        // still has to call it.
        if (t.period > 0) {
            // Set again before running, so that the handler may cancel its own timer.
            Timer next{t.id, t.due + t.period, t.period, t.fn, t.token, t.owner};
            auto at = std::upper_bound(timers_.begin(), timers_.end(), next, [](const Timer& a, const Timer& b) {
                return a.due < b.due || (a.due == b.due && a.id < b.id);
            });
            timers_.insert(at, std::move(next));
        }
        t.fn();
    }
    now_ = until;
}

Tween& Clock::add(const Owner& owner, Ref<Tween> tween) {
    Tween& t = *tween;
    if (t.clock_ == this) return t;
    if (t.clock_) t.clock_->remove(t);
    // Must come before clock_ is set: a tween removed and added again may still have its old entry
    // here, which would come back to life and step it twice.
    std::erase_if(tweens_, [](const Running& r) { return r.tween->clock_ == nullptr; });
    t.clock_ = this;
    tweens_.push_back({std::move(tween), owner.callbackToken(), &owner});
    return t;
}

void Clock::takeOver(const Tween& by, const void* object, int id) {
    // Only tweens that have started give up the property. One left with no properties is stopped;
    // the rest of its properties otherwise run on.
    for (auto& r : tweens_)
        if (r.tween.get() != &by && r.tween->started_ && r.tween->dropProperty(object, id) && !r.tween->hasProperties())
            r.tween->clock_ = nullptr;
}

Tween& Clock::tween(const Owner& owner, double seconds) { return add(owner, make<Tween>(seconds)); }

void Clock::remove(Tween& tween) {
    if (tween.clock_ != this) return;
    tween.clock_ = nullptr;
    // The entry goes at the next step, so that removing during a step is safe.
}

void Clock::removeTweensOf(const void* object) {
    for (auto& r : tweens_)
        if (r.tween->animates(object)) r.tween->clock_ = nullptr;
}

bool Clock::hasTweensOf(const void* object) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Running& r) { return r.tween->clock_ == this && r.tween->animates(object); });
}

void Clock::advance(Millis ms) {
    // Timers go first, so a tween added by a timer's handler is already stepped in this call, by
    // the full time.
    runDueTimers(now_ + std::max<Millis>(0, ms));
    double seconds = double(ms) / 1000.0;
    std::erase_if(tweens_, [this](const Running& r) { return r.tween->clock_ != this || r.token.expired(); });
    // Tweens added during the step start at the next one.
    std::vector<Running> stepping = tweens_;
    // Walks a copy, as a step may add tweens and reallocate the list; the copy's references also
    // keep a tween alive if it is removed midway.
    for (auto& r : stepping) {
        // Checked again because an earlier tween in this pass may have removed this one or ended
        // its owner.
        if (r.tween->clock_ != this || r.token.expired()) continue;
        r.tween->advance(seconds);
    }
    std::erase_if(tweens_, [this](const Running& r) { return r.tween->clock_ != this || r.token.expired(); });
}

std::optional<Millis> Clock::nextDue() const {
    // The list is sorted, so the first timer with a living owner is the earliest.
    for (const Timer& t : timers_)
        if (!t.token.expired()) return t.due;
    return std::nullopt;
}

bool Clock::hasTweens() const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [this](const Running& r) { return r.tween->clock_ == this && !r.token.expired(); });
}

std::vector<const Owner*> Clock::tweenOwners() const {
    std::vector<const Owner*> out;
    // The owner pointer is handed out only while its token is live, and once however many tweens
    // it has.
    for (const Running& r : tweens_)
        if (r.tween->clock_ == this && !r.token.expired() && std::find(out.begin(), out.end(), r.owner) == out.end())
            out.push_back(r.owner);
    return out;
}

std::vector<std::pair<Millis, const Owner*>> Clock::timersDue(Millis until) const {
    std::vector<std::pair<Millis, const Owner*>> out;
    for (const Timer& t : timers_) {
        // Later timers are due later still. A repeating timer appears once, at its next due time.
        if (t.due > until) break;
        if (!t.token.expired()) out.emplace_back(t.due, t.owner);
    }
    return out;
}

std::size_t Clock::timerCount() const {
    return std::size_t(
        std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.token.expired(); }));
}

std::size_t Clock::tweenCount() const {
    return std::size_t(std::count_if(tweens_.begin(), tweens_.end(), [this](const Running& r) {
        return r.tween->clock_ == this && !r.token.expired();
    }));
}

} // namespace eng
