#include "platform/MainLoop.h"

#include "platform/web/Browser.h"

#include <emscripten/emscripten.h>

#include <utility>

namespace platform {

namespace {

struct Loop {
    std::function<bool()> turn;
    bool hidden = false;
};

/// While hidden the loop wakes on a timer, which the browser slows to once a second or less; the
/// loop then catches the time up whole.
constexpr int kHiddenWakeMs = 250;

void step(void* arg) {
    auto* loop = static_cast<Loop*>(arg);
    if (!loop->turn()) {
        emscripten_cancel_main_loop();
        delete loop;
        return;
    }
    bool hidden = nimbo_web_hidden() != 0;
    if (hidden != loop->hidden) {
        loop->hidden = hidden;
        if (hidden)
            emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, kHiddenWakeMs);
        else
            emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
    }
}

} // namespace

void runMainLoop(std::function<bool()> turn) {
    // Owned by the browser's loop from here on; freed when the turns end.
    auto* loop = new Loop{std::move(turn)};
    emscripten_set_main_loop_arg(step, loop, 0, false);
}

} // namespace platform
