#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Easing.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

/// Everything that would otherwise be static: the clock, the log, the random source, the objects
/// released at the end of the current turn, and the single instances that `getInstall()` returns.
/// `main` makes one and each test makes its own; `current()` is the one made last and still alive.
class Context {
public:
    using Calendar = std::function<std::int64_t()>; // milliseconds since 1970

    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    /// The live context. Using one when none exists is a programming error and aborts.
    static Context& current();
    static bool exists();

    Clock& clock() { return clock_; }
    Easings& easings() { return easings_; }
    Log& logger() { return log_; }
    Random& random() { return random_; }

    /// Wall-clock time in milliseconds since 1970, injected for tests.
    [[nodiscard]] std::int64_t calendarNow() const { return calendar_(); }
    void setCalendar(Calendar calendar) { calendar_ = std::move(calendar); }

    /// Something visible changed, so the next frame must be drawn.
    void requestRedraw() { redraw_ = true; }
    /// Whether a redraw was asked for since the last call.
    bool takeRedraw() { return std::exchange(redraw_, false); }

    /// Keeps `object` alive until the current turn of the loop has unwound.
    void releaseLater(Ref<Object> object) { graveyard_.push_back(std::move(object)); }
    /// Ends the turn: releases what was kept, and what their going hands over in turn.
    void endTurn();

    /// The single instance of T, made on first use and kept until this context goes. Instances go
    /// in the reverse order of their making.
    template <class T>
    T& instance() {
        auto key = std::type_index(typeid(T));
        auto it = instances_.find(key);
        if (it != instances_.end()) return *static_cast<T*>(it->second.get());
        auto holder = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        T* raw = static_cast<T*>(holder.get());
        instances_.emplace(key, holder);
        order_.push_back(std::move(holder));
        return *raw;
    }
    template <class T>
    [[nodiscard]] bool hasInstance() const {
        return instances_.contains(std::type_index(typeid(T)));
    }

private:
    Clock clock_;
    Easings easings_;
    Log log_;
    Random random_;
    Calendar calendar_;
    std::vector<Ref<Object>> graveyard_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> instances_;
    std::vector<std::shared_ptr<void>> order_;
    Context* previous_ = nullptr;
    bool redraw_ = true;
};

} // namespace eng
