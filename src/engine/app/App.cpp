#include "engine/app/App.h"

#include "engine/core/Context.h"
#include "engine/ui/TextInputHost.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace eng {

namespace {

/// After a stall (a debugger, a slow load) the game jumps ahead rather than racing to catch up.
constexpr int kMaxCatchUpFrames = 6;
/// While hidden, a browser wakes the loop as rarely as once a minute; time then catches up whole,
/// so that timers keep their beat, up to this much.
constexpr int kMaxHiddenCatchUpFrames = 10 * 60 * FrameTimer::kRate;

} // namespace

App::App(platform::Window& window, RenderBackend& backend)
    : window_(window), backend_(backend), painter_(backend),
      stage_(make<Stage>(float(window.width()) / window.pixelRatio(), float(window.height()) / window.pixelRatio())) {
    timeBase_ = window_.nowMs();
    auto& host = Context::current().instance<TextInputHost>();
    host.onStart = [this](Rect r) {
        const float k = window_.pixelRatio();
        window_.startTextInput(r.x * k, r.y * k, r.width * k, r.height * k);
    };
    host.onStop = [this] { window_.stopTextInput(); };
}

App::~App() {
    if (!Context::exists()) return;
    auto& host = Context::current().instance<TextInputHost>();
    host.onStart = nullptr;
    host.onStop = nullptr;
}

void App::run() {
    while (turn()) {
    }
}

void App::resize() {
    float ratio = window_.pixelRatio();
    stage_->setStageSize(float(window_.width()) / ratio, float(window_.height()) / ratio);
    backend_.windowLost();
    Context::current().requestRedraw();
}

void App::handle(const platform::InputEvent& e) {
    using K = platform::InputEvent::Kind;
    const float ratio = window_.pixelRatio();
    const Point p{e.x / ratio, e.y / ratio};
    switch (e.kind) {
    case K::PointerMove:
        if (e.pointer == 0) pointer_ = p;
        stage_->pointerMove(e.pointer, p);
        break;
    case K::PointerDown:
        stage_->pointerDown(e.pointer, p);
        break;
    case K::PointerUp:
        stage_->pointerUp(e.pointer, p);
        break;
    case K::Wheel:
        stage_->wheel(pointer_, e.x, e.y);
        break;
    case K::KeyDown:
        stage_->keyDown(e.key, e.mods, e.repeat);
        break;
    case K::KeyUp:
        stage_->keyUp(e.key, e.mods);
        break;
    case K::Text:
        stage_->textInput(e.text);
        break;
    case K::Composition:
        stage_->composition(e.text, e.cursor);
        break;
    case K::Resized:
        resize();
        break;
    case K::Suspended:
        suspended_ = true;
        stage_->dispatch(events::DEACTIVATE);
        break;
    case K::Resumed:
        suspended_ = false;
        timeBase_ = window_.nowMs() - double(frames_.frames()) * 1000.0 / FrameTimer::kRate;
        Context::current().requestRedraw();
        stage_->dispatch(events::ACTIVATE);
        break;
    case K::Hidden:
        hidden_ = true;
        stage_->dispatch(events::DEACTIVATE);
        break;
    case K::Shown:
        hidden_ = false;
        Context::current().requestRedraw();
        stage_->dispatch(events::ACTIVATE);
        break;
    case K::FocusGained:
    case K::FocusLost:
        break;
    case K::Quit:
        running_ = false;
        break;
    }
}

void App::draw() {
    stage_->renderFrame(painter_, window_.width(), window_.height(), window_.pixelRatio());
    // A frame the same as the last, or one the back end showed itself, needs no swap.
    if (!backend_.lastFrameShown()) window_.swapBuffers();
}

bool App::turn() {
    Context& ctx = Context::current();
    try {
        // Sleep in the window's wait until the next step is due, unless input wakes us first.
        double due = timeBase_ + double(frames_.frames() + 1) * 1000.0 / FrameTimer::kRate;
        // Rounded up: a wait cut short would wake before the step and spin through the last millisecond.
        int wait = suspended_ ? 100 : std::max(0, int(std::ceil(due - window_.nowMs())));
        input_.clear();
        window_.pollEvents(input_, wait);
        for (const auto& e : input_) handle(e);
        for (auto& poll : pollers_) poll();
        if (!suspended_) {
            double now = window_.nowMs();
            const int most = hidden_ ? kMaxHiddenCatchUpFrames : kMaxCatchUpFrames;
            int stepped = 0;
            while (timeBase_ + double(frames_.frames() + 1) * 1000.0 / FrameTimer::kRate <= now) {
                if (++stepped > most) {
                    timeBase_ = now - double(frames_.frames()) * 1000.0 / FrameTimer::kRate;
                    break;
                }
                stepFrame(*stage_, frames_.take());
            }
        }
        ctx.endTurn();
        // A hidden frame is not drawn, but the wish stays for the first frame in sight.
        if (!suspended_ && !hidden_ && ctx.takeRedraw()) draw();
    } catch (const std::exception& e) {
        log(std::string("loop: a handler failed: ") + e.what());
    } catch (...) {
        log("loop: a handler failed");
    }
    return running_;
}

} // namespace eng
