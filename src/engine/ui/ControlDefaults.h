#pragma once

#include "engine/core/Context.h"
#include "engine/text/TextField.h"

#include <functional>

namespace eng {

/// What the controls use where a view gives them nothing of its own, one set per context: the
/// start-up puts the client's look here, and tests keep the plain one.
struct ControlDefaults {
    /// Makes the text field of a button's label, a tab's or a picker's.
    std::function<Ref<TextField>()> label = [] { return make<TextField>(TextFormat{.align = Align::Center}); };

    static ControlDefaults& get() { return Context::current().instance<ControlDefaults>(); }
};

} // namespace eng
