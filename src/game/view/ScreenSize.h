#pragma once

#include "engine/core/Context.h"

namespace game {

/// The stage's size in window pixels, which start-up keeps up to date on every resize before it
/// pushes "resize_screen". The design size until the window says otherwise.
struct ScreenSize {
    float width = 1136;
    float height = 640;

    static ScreenSize& getInstall() { return eng::Context::current().instance<ScreenSize>(); }
};

} // namespace game
