#pragma once

#include "engine/app/FrameTimer.h"
#include "engine/display/Painter.h"
#include "engine/display/Stage.h"
#include "engine/render/RecordingBackend.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng {

/// Drives a stage without a window, for tests and the tour: time moves only when told, pointers
/// and keys are made up, nodes are found by name and frames are drawn on demand. With no back end
/// it draws into a recording one. An exception from a handler is not caught: under test it fails.
class Headless {
public:
    explicit Headless(float width = 1136, float height = 640, RenderBackend* backend = nullptr, float pixelScale = 1);

    [[nodiscard]] Stage& stage() { return *stage_; }
    [[nodiscard]] Painter& painter() { return painter_; }
    [[nodiscard]] RenderBackend& backend() { return *backend_; }
    /// The recording back end, when none was given.
    [[nodiscard]] RecordingBackend* recording() { return recording_.get(); }

    /// Moves time on by `ms`, in frames of 1/60 s (the last one shorter if need be).
    void advance(Millis ms);
    /// One frame of 1/60 s.
    void frame();
    /// Draws the stage as it is now.
    void draw();

    void press(Point p, int id = 0);
    void move(Point p, int id = 0);
    void release(Point p, int id = 0);
    /// Presses and releases at `p`, a frame apart.
    void tap(Point p);
    /// Taps the centre of `node`; false when it is not on the stage or something else is on top.
    bool tap(Node& node);
    /// Presses at `from`, moves in `steps` frames to `to`, and releases.
    void drag(Point from, Point to, int steps = 10);
    void key(int key, std::uint16_t mods = 0);
    void type(std::string_view text);

    /// The first node of this name on the stage, depth first.
    [[nodiscard]] Node* find(std::string_view name) { return stage_->childByName(name, true); }
    template <class T>
    [[nodiscard]] T* find(std::string_view name) {
        return dynamic_cast<T*>(find(name));
    }
    /// The centre of a node in stage space.
    [[nodiscard]] static Point centreOf(const Node& node);

    /// Draws a frame and writes it as PNG; false when the back end cannot read pixels back.
    bool savePng(const std::string& path);

private:
    std::unique_ptr<RecordingBackend> recording_;
    RenderBackend* backend_;
    Painter painter_;
    Ref<Stage> stage_;
    FrameTimer frames_;
    float pixelScale_;
};

} // namespace eng
