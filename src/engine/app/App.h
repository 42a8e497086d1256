#pragma once

#include "engine/app/FrameTimer.h"
#include "engine/display/Painter.h"
#include "engine/display/Stage.h"
#include "platform/Window.h"

#include <functional>
#include <vector>

namespace eng {

namespace events {
/// Raised on the stage when the app goes to the background and comes back.
inline constexpr std::string_view DEACTIVATE = "deactivate";
inline constexpr std::string_view ACTIVATE = "activate";
} // namespace events

/// The loop on the one thread: it takes the window's input, steps the game at a fixed 60 Hz,
/// draws a frame only when something changed, and otherwise sleeps until the next step. When the
/// coming steps would only move time (no tween, no frame listener that wants them, no timer due), it
/// sleeps over them to the first with work, or to input, and counts them on waking, so that
/// timers keep their beat. The stage is sized in window points; the painter scales to drawable pixels.
class App {
public:
    /// Wires the context's text input host to the window until the app goes.
    App(platform::Window& window, RenderBackend& backend);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    [[nodiscard]] Stage& stage() { return *stage_; }
    [[nodiscard]] Painter& painter() { return painter_; }
    [[nodiscard]] platform::Window& window() { return window_; }

    /// Called once per turn before the frames, for services that poll (network, loads).
    void addPoller(std::function<void()> poll) { pollers_.push_back(std::move(poll)); }
    /// Runs turns until the window closes or `quit` is called.
    void run();
    /// One turn; false once the app should end.
    bool turn();
    void quit() { running_ = false; }

private:
    void handle(const platform::InputEvent& e);
    void resize();
    void draw();
    /// The window time at which `frame` ends.
    [[nodiscard]] double frameEnd(std::int64_t frame) const;
    /// Whether the next `span` ms would only move time: no tween, no frame listener that wants
    /// frames, and no timer due before their end.
    [[nodiscard]] bool quiet(Millis span) const;
    /// How many of the coming frames are quiet, up to the longest sleep.
    [[nodiscard]] int quietFrames() const;

    platform::Window& window_;
    RenderBackend& backend_;
    Painter painter_;
    Ref<Stage> stage_;
    FrameTimer frames_;
    std::vector<std::function<void()>> pollers_;
    std::vector<platform::InputEvent> input_;
    Point pointer_;       // where the mouse was last seen, for the wheel
    double timeBase_ = 0; // window time of frame 0
    bool running_ = true, suspended_ = false, hidden_ = false;
};

} // namespace eng
