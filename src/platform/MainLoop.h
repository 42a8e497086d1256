#pragma once

#include <functional>

namespace platform {

/// Runs `turn` until it gives false. On the desktop this is a plain loop; in the browser each turn
/// is an animation frame, or a timer's wake-up while the page is hidden (a hidden page gets no
/// frames), because the page must have control back between turns. In the browser it returns at
/// once and the turns go on after `main` has returned, so what they use must outlive `main`.
void runMainLoop(std::function<bool()> turn);

} // namespace platform
