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
/// The longest sleep with nothing to step: the network and the loads are polled, not heard, so a
/// message that arrives while the loop sleeps waits at most this long.
constexpr int kMaxQuietFrames = 6;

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

double App::frameEnd(std::int64_t frame) const { return timeBase_ + double(frame) * 1000.0 / FrameTimer::kRate; }

bool App::quiet(Millis span) const {
    const Clock& clock = Context::current().clock();
    if (clock.hasTweens() || stage_->wantsFrames()) return false;
    const auto due = clock.nextDue();
    return !due || *due > clock.now() + span;
}

int App::quietFrames() const {
    FrameTimer frames = frames_;
    Millis span = 0;
    int n = 0;
    while (n < kMaxQuietFrames && quiet(span + frames.nextLength())) span += frames.take(), ++n;
    return n;
}

bool App::turn() {
    Context& ctx = Context::current();
    try {
        // Sleep in the window's wait until the next step is due, unless input wakes us first. While
        // the next frames would only move time (no tween, no frame listener that wants them, no timer
        // due), the sleep runs on over them to the first one with something to do.
        const int ahead = suspended_ || hidden_ ? 0 : quietFrames();
        double due = frameEnd(frames_.frames() + 1 + ahead);
        // Rounded up: a wait cut short would wake before the step and spin through the last millisecond.
        int wait = suspended_ ? 100 : std::max(0, int(std::ceil(due - window_.nowMs())));
        input_.clear();
        window_.pollEvents(input_, wait);
        if (!suspended_) {
            // The frames slept over are counted before anyone hears of the turn, whole and in their
            // order, so that a handler starts its tweens and timers at the present time.
            const double now = window_.nowMs();
            for (int i = 0; i < ahead && frameEnd(frames_.frames() + 1) <= now && quiet(frames_.nextLength()); ++i)
                stepFrame(*stage_, frames_.take());
        }
        for (const auto& e : input_) handle(e);
        for (auto& poll : pollers_) poll();
        if (!suspended_) {
            double now = window_.nowMs();
            const int most = hidden_ ? kMaxHiddenCatchUpFrames : kMaxCatchUpFrames;
            int stepped = 0;
            while (frameEnd(frames_.frames() + 1) <= now) {
                // Frames with nothing to do are not owed work: they never count as a stall.
                const bool idle = quiet(frames_.nextLength());
                if (!idle && ++stepped > most) {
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
