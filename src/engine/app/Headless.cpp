/*
 * Stands in for the window loop: made-up input goes straight to the stage and is followed by the
 * end of the turn, while time passes only through stepFrame. Taps and drags are built from press,
 * move, release and frame, so timers and tweens run between their parts.
 */
#include "engine/app/Headless.h"

#include "engine/core/Context.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace eng {

// The recording back end must exist before backend_ and painter_ refer to it, which the order of
// the members in the class ensures.
Headless::Headless(float width, float height, RenderBackend* backend, float pixelScale)
    : recording_(backend ? nullptr : std::make_unique<RecordingBackend>()),
      backend_(backend ? backend : recording_.get()), painter_(*backend_), stage_(make<Stage>(width, height)),
      pixelScale_(pixelScale) {}

void Headless::advance(Millis ms) {
    while (ms > 0) {
        Millis step = std::min(ms, frames_.nextLength());
        // Only a whole frame is counted, so a shorter rest leaves the beat alone: on a fresh timer
        // 40 ms goes as 16, 17 and 7, and the next frame is still 17.
        if (step == frames_.nextLength()) frames_.take();
        stepFrame(*stage_, step);
        ms -= step;
    }
}

void Headless::frame() { stepFrame(*stage_, frames_.take()); }

void Headless::draw() {
    int w = int(std::lround(stage_->stageWidth() * pixelScale_)),
        h = int(std::lround(stage_->stageHeight() * pixelScale_));
    stage_->renderFrame(painter_, w, h, pixelScale_);
    Context::current().takeRedraw();
}

void Headless::press(Point p, int id) {
    stage_->pointerDown(id, p);
    Context::current().endTurn();
}

void Headless::move(Point p, int id) {
    stage_->pointerMove(id, p);
    Context::current().endTurn();
}

void Headless::release(Point p, int id) {
    stage_->pointerUp(id, p);
    Context::current().endTurn();
}

void Headless::tap(Point p) {
    move(p);
    press(p);
    frame();
    release(p);
    frame();
}

Point Headless::centreOf(const Node& node) {
    Rect b = node.boundsIn(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

bool Headless::tap(Node& node) {
    if (!node.onStage()) return false;
    Point c = centreOf(node);
    Node* hit = stage_->hitTest(c);
    // A hit on something inside the node counts too, such as a label on a button.
    if (!hit || !node.contains(hit)) return false;
    tap(c);
    return true;
}

void Headless::drag(Point from, Point to, int steps) {
    // At least one step keeps the division below from zero.
    steps = std::max(1, steps);
    press(from);
    for (int i = 1; i <= steps; ++i) {
        frame();
        float t = float(i) / float(steps);
        move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    frame();
    release(to);
    frame();
}

void Headless::key(int key, std::uint16_t mods) {
    stage_->keyDown(key, mods, false);
    stage_->keyUp(key, mods);
    Context::current().endTurn();
}

void Headless::type(std::string_view text) {
    stage_->textInput(text);
    Context::current().endTurn();
}

bool Headless::savePng(const std::string& path) {
    draw();
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    if (!backend_->readPixels(rgba, w, h) || w <= 0 || h <= 0) return false;
    // Pictures of the tour and the tests are looked at, not shipped: a light compression writes them
    // several times faster for files a little larger.
    stbi_write_png_compression_level = 2;
    return stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4) != 0;
}

} // namespace eng
