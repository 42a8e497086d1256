/*
 * Listeners are kept in one list in order of subscription, and each delivery runs over a copy of
 * those that match. Removal only sets a flag; purge later erases flagged entries and those whose
 * owner's token has expired, but not while depth_ shows a delivery under way. Each entry takes one
 * holdListener when added and one dropListener when it is erased or the dispatcher goes.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>

namespace eng {

EventDispatcher::~EventDispatcher() {
    for (const auto& l : listeners_) Owner::dropListener(l.token);
}

void EventDispatcher::addListener(const Owner& owner, std::string_view type, Handler handler, ListenerKey key) {
    if (key.keyed) {
        // An entry that is flagged or whose owner has gone does not count as a duplicate, so a
        // listener can be removed and added again within one delivery.
        for (const auto& l : listeners_)
            if (l.type == type && l.key == key && !*l.removed && !l.token.expired()) return;
    }
    if (depth_ == 0) purge();
    listeners_.push_back(
        {std::string(type), std::move(handler), key, &owner, owner.callbackToken(), std::make_shared<bool>(false)});
    owner.holdListener();
}

void EventDispatcher::removeListener(std::string_view type, const ListenerKey& key) {
    for (auto& l : listeners_)
        if (l.type == type && l.key == key) *l.removed = true;
    if (depth_ == 0) purge();
}

void EventDispatcher::removeListeners(const Owner& owner) {
    for (auto& l : listeners_)
        if (l.owner == &owner) *l.removed = true;
    if (depth_ == 0) purge();
}

void EventDispatcher::removeEventListeners(std::string_view type) {
    for (auto& l : listeners_)
        if (l.type == type) *l.removed = true;
    if (depth_ == 0) purge();
}

bool EventDispatcher::hasListener(std::string_view type) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Listener& l) { return l.type == type && !*l.removed && !l.token.expired(); });
}

void EventDispatcher::purge() {
    std::erase_if(listeners_, [](const Listener& l) {
        if (!*l.removed && !l.token.expired()) return false;
        Owner::dropListener(l.token);
        return true;
    });
}

void EventDispatcher::deliverHere(Event& event) {
    struct Due {
        Handler handler;
        std::weak_ptr<const void> token;
    };
    // Handlers are copied because one may subscribe another, which can reallocate listeners_
    // during the loop. The removed flag is read only here, so a later removal takes effect from
    // the next delivery.
    std::vector<Due> due;
    for (const auto& l : listeners_)
        if (l.type == event.type && !*l.removed && !l.token.expired()) due.push_back({l.handler, l.token});
    if (due.empty()) return;

    ++depth_;
    // Lowers depth_ even when a handler throws. A nested delivery here takes it from 1 to 2 and
    // back to 1, so only the outermost one purges.
    struct Unwind {
        EventDispatcher* self;
        ~Unwind() {
            if (--self->depth_ == 0) self->purge();
        }
    } unwind{this};
    event.currentTarget = this;
    for (auto& d : due) {
        // An owner that went during this delivery hears no more of it.
        if (d.token.expired()) continue;
        d.handler(event);
    }
}

void EventDispatcher::dispatch(Event& event) {
    if (!event.target) event.target = this;
    if (!event.bubbles) return deliverHere(event);
    // The way up is fixed before the first listener runs: one that takes its node out of the tree
    // does not keep the event from the ancestors it had.
    std::vector<EventDispatcher*> way;
    for (EventDispatcher* up = bubbleParent(); up; up = up->bubbleParent()) way.push_back(up);
    deliverHere(event);
    for (EventDispatcher* up : way) {
        // Tested between dispatchers, so stopping spares the ancestors but not the remaining
        // listeners of the current one.
        if (event.stopped) break;
        up->deliverHere(event);
    }
}

void EventDispatcher::dispatch(std::string_view type, Json data) {
    Event event{std::string(type), std::move(data)};
    dispatch(event);
}

} // namespace eng
