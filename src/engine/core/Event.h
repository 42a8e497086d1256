#pragma once

#include "engine/core/Json.h"

#include <string>
#include <string_view>

namespace eng {

class EventDispatcher;
struct Touch;

/// What a listener receives. `data` is the payload, `target` the dispatcher that raised it and
/// `currentTarget` the one whose listener runs (they differ while an event bubbles).
struct Event {
    std::string type;
    Json data;
    EventDispatcher* target = nullptr;
    EventDispatcher* currentTarget = nullptr;
    /// Set for touch events only.
    const Touch* touch = nullptr;
    /// Set for frame events only: the time the step covers, in seconds.
    double passedTime = 0;
    /// Bubbling events climb from the target through its ancestors.
    bool bubbles = false;

    /// Stops the event from reaching further ancestors; the remaining listeners here still run.
    void stopPropagation() const { stopped = true; }
    mutable bool stopped = false;

    [[nodiscard]] JsonView view() const { return JsonView(data); }
};

} // namespace eng
