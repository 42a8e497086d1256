#include "engine/app/App.h"
#include "engine/core/Context.h"
#include "engine/display/MovieClip.h"
#include "engine/display/ParticleSystem.h"
#include "engine/display/Quad.h"
#include "engine/render/RecordingBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

using namespace eng;
using Kind = platform::InputEvent::Kind;

namespace {

/// A window on a scripted clock: waiting in `pollEvents` moves its time on unless an event is queued,
/// so the loop's sleeps can be seen and no test sleeps. A turn itself takes a quarter millisecond.
class FakeWindow final : public platform::Window {
public:
    static constexpr double kTurnMs = 0.25;

    FakeWindow(int width, int height, float ratio) : width_(width), height_(height), ratio_(ratio) {}

    void pollEvents(std::vector<platform::InputEvent>& out, int waitMs) override {
        waits.push_back(waitMs);
        if (queued.empty() && !timed.empty() && timed.front().first <= now_ + waitMs) {
            // An event that comes while the loop sleeps wakes it then.
            now_ = std::max(now_, timed.front().first);
            queued.push_back(timed.front().second);
            timed.pop_front();
        } else if (queued.empty()) {
            now_ += waitMs;
        }
        now_ += kTurnMs;
        while (!queued.empty()) out.push_back(queued.front()), queued.pop_front();
    }
    int width() const override { return width_; }
    int height() const override { return height_; }
    float pixelRatio() const override { return ratio_; }
    void swapBuffers() override { ++swaps, swapTimes.push_back(now_); }
    void setTitle(const std::string&) override {}
    void startTextInput(float, float, float, float) override {}
    void stopTextInput() override {}
    void setIcon(int, int, const std::uint8_t*) override {}
    double nowMs() const override { return now_; }

    void send(Kind kind, float x = 0, float y = 0) {
        platform::InputEvent e{kind};
        e.x = x, e.y = y;
        queued.push_back(e);
    }
    /// An event that arrives `ms` from now, whatever the loop is doing then.
    void sendIn(double ms, Kind kind, float x = 0, float y = 0) {
        platform::InputEvent e{kind};
        e.x = x, e.y = y;
        timed.emplace_back(now_ + ms, e);
    }
    void resize(int width, int height) { width_ = width, height_ = height, send(Kind::Resized); }
    /// Time passing outside the loop (a stall, or the device asleep).
    void pass(double ms) { now_ += ms; }

    std::deque<platform::InputEvent> queued;
    std::deque<std::pair<double, platform::InputEvent>> timed;
    std::vector<int> waits;
    std::vector<double> swapTimes;
    int swaps = 0;

private:
    int width_, height_;
    float ratio_;
    double now_ = 1000;
};

/// Turns until the window's clock has moved on by `ms`.
void runFor(App& app, FakeWindow& window, double ms) {
    const double end = window.nowMs() + ms;
    while (window.nowMs() < end) app.turn();
}

/// The loop over a small window at one pixel per point, drawn into a recording back end.
struct AppLoop : ::testing::Test {
    Context ctx;
    FakeWindow window{320, 200, 1};
    RecordingBackend backend;
    App app{window, backend};
};

TEST_F(AppLoop, StepsAtSixtyHertzAndDrawsOnlyWhatChanged) {
    auto box = app.stage().addChild<Quad>(10, 10);
    int frames = 0;
    double seconds = 0;
    box->onEnterFrame([&](double dt) { ++frames, seconds += dt; });
    runFor(app, window, 1000);
    EXPECT_EQ(frames, 60);
    EXPECT_NEAR(seconds, 1.0, 1e-9) << "whole milliseconds that add up to the second";
    EXPECT_EQ(window.swaps, 1) << "the first frame, then nothing changed";
    // Idle, the loop sleeps until each step is due: a turn a frame, not a spin.
    EXPECT_LE(window.waits.size(), 62u);

    box->setX(40);
    app.turn();
    EXPECT_EQ(window.swaps, 2);
    app.turn();
    EXPECT_EQ(window.swaps, 2);

    // After a stall the game jumps ahead a few frames, not the whole gap.
    frames = 0;
    window.pass(5000);
    app.turn();
    EXPECT_LE(frames, 6);
    EXPECT_GE(frames, 1);

    window.send(Kind::Quit);
    EXPECT_FALSE(app.turn());
}

namespace {

// A back end that finds every frame the same as the last, as a partial redraw does for a change that
// leaves the same pixels.
class SameFramesBackend final : public RenderBackend {
public:
    TextureHandle createTexture(int w, int h, const std::uint8_t* rgba, bool smooth) override {
        return inner.createTexture(w, h, rgba, smooth);
    }
    void updateTexture(TextureHandle t, int x, int y, int w, int h, const std::uint8_t* rgba) override {
        inner.updateTexture(t, x, y, w, h, rgba);
    }
    void releaseTexture(TextureHandle t) override { inner.releaseTexture(t); }
    void beginFrame(int w, int h, Color clear) override { inner.beginFrame(w, h, clear); }
    void drawTriangles(const Vertex* v, int vc, const std::uint16_t* i, int ic, TextureHandle t, Blend b) override {
        inner.drawTriangles(v, vc, i, ic, t, b);
    }
    void setScissor(const Rect* rect) override { inner.setScissor(rect); }
    void setStencil(StencilMode mode, int level) override { inner.setStencil(mode, level); }
    void endFrame() override { inner.endFrame(); }
    bool lastFrameShown() const override { return true; }
    bool readPixels(std::vector<std::uint8_t>& rgba, int& w, int& h) override { return inner.readPixels(rgba, w, h); }
    RecordingBackend inner;
};

} // namespace

TEST(App, AFrameThatShowsNothingNewIsNotSwapped) {
    Context ctx;
    FakeWindow window(320, 200, 1);
    SameFramesBackend backend;
    App app(window, backend);
    auto box = app.stage().addChild<Quad>(10, 10);
    runFor(app, window, 100);
    box->setX(40);
    app.turn();
    EXPECT_EQ(backend.inner.frameCount(), 2) << "drawn";
    EXPECT_EQ(window.swaps, 0) << "but not shown again";
}

TEST_F(AppLoop, SuspendedTimeStandsStillAndResumesWithoutAJump) {
    std::vector<std::string> heard;
    auto view = app.stage().addChild<Quad>(10, 10);
    view->listen(app.stage(), events::DEACTIVATE, [&](const Event&) { heard.push_back("deactivate"); });
    view->listen(app.stage(), events::ACTIVATE, [&](const Event&) { heard.push_back("activate"); });
    int ticks = 0;
    view->every(100, [&] { ++ticks; });
    runFor(app, window, 500);
    const Millis before = ctx.clock().now();
    const int swaps = window.swaps;

    window.send(Kind::Suspended);
    app.turn();
    view->setX(5); // a change while suspended is drawn only on return
    runFor(app, window, 60'000);
    EXPECT_EQ(ctx.clock().now(), before);
    EXPECT_EQ(window.swaps, swaps);
    EXPECT_EQ(ticks, 5);

    window.send(Kind::Resumed);
    app.turn();
    EXPECT_EQ(window.swaps, swaps + 1);
    runFor(app, window, 200);
    EXPECT_NEAR(double(ctx.clock().now() - before), 200, 20) << "the minute away is not played";
    EXPECT_EQ(ticks, 7);
    EXPECT_EQ(heard, (std::vector<std::string>{"deactivate", "activate"}));
}

TEST(App, TheStageIsInPointsAndDrawsInPixelsOnAHighDensityScreen) {
    Context ctx;
    FakeWindow window(2272, 1280, 2);
    RecordingBackend backend;
    App app(window, backend);
    EXPECT_EQ(app.stage().stageWidth(), 1136);
    EXPECT_EQ(app.stage().stageHeight(), 640);
    auto button = app.stage().addChild<Quad>(100, 50);
    button->setPosition(100, 100);
    int presses = 0;
    button->onTouch([&](const Touch& t) { presses += t.phase == TouchPhase::Began; });
    window.send(Kind::PointerDown, 300, 250); // the point (150, 125)
    window.send(Kind::PointerUp, 300, 250);
    app.turn();
    EXPECT_EQ(presses, 1);
    ASSERT_FALSE(backend.draws().empty());
    EXPECT_EQ(backend.frameWidth(), 2272);
    EXPECT_EQ(backend.draws().back().vertices[0].x, 200) << "drawn at twice its size in points";

    window.resize(1600, 1000);
    app.turn();
    EXPECT_EQ(app.stage().stageWidth(), 800);
    EXPECT_EQ(app.stage().stageHeight(), 500);
    EXPECT_EQ(backend.frameWidth(), 1600);
}

TEST_F(AppLoop, SleepsOverFramesWithNothingToDoAndKeepsTheTimersBeat) {
    auto view = app.stage().addChild<Quad>(10, 10);
    const double start = window.nowMs();
    std::vector<Millis> beats;
    std::vector<double> late; // how long after its time in the window each beat ran
    view->every(250, [&] {
        beats.push_back(ctx.clock().now());
        late.push_back(window.nowMs() - start - double(ctx.clock().now()));
    });
    runFor(app, window, 2000);
    EXPECT_EQ(beats, (std::vector<Millis>{250, 500, 750, 1000, 1250, 1500, 1750, 2000}));
    for (double ms : late) {
        EXPECT_GE(ms, -0.01) << "never before its time";
        EXPECT_LE(ms, 1000.0 / 60 + 2) << "and at most a frame after it";
    }
    EXPECT_NEAR(double(ctx.clock().now()), 2000, 17) << "time slept over is counted whole";
    // Woken for each beat and now and then to hear the network, not on every frame.
    EXPECT_LE(window.waits.size(), 40u);
    EXPECT_LE(*std::max_element(window.waits.begin(), window.waits.end()), 120) << "the network is heard";
    EXPECT_EQ(window.swaps, 1);
}

TEST_F(AppLoop, InputWhileAsleepMeetsThePresentTimeAndItsTweenStartsFromTheBeginning) {
    auto box = app.stage().addChild<Quad>(20, 20);
    const double start = window.nowMs();
    Millis touchedAt = -1;
    box->onTouch([&](const Touch& t) {
        if (t.phase != TouchPhase::Began) return;
        touchedAt = ctx.clock().now();
        box->tween(*box, 1.0).to(NodeProp::X, 100);
    });
    window.sendIn(5000, Kind::PointerDown, 5, 5);
    while (touchedAt < 0 && window.nowMs() - start < 6000) app.turn();
    ASSERT_GE(touchedAt, 0);
    EXPECT_NEAR(double(touchedAt), window.nowMs() - start, 17) << "the sleep was counted before the touch";
    EXPECT_LT(window.waits.size(), 70u) << "five seconds asleep in few turns";
    EXPECT_LT(box->x(), 4) << "the tween is not played ahead by the time slept";

    // While the tween runs the loop steps every frame, and sleeps again when it is over.
    const std::size_t turns = window.waits.size();
    runFor(app, window, 500);
    EXPECT_GE(window.waits.size() - turns, 29u);
    EXPECT_GT(box->x(), 50);
    EXPECT_LT(box->x(), 100);
    runFor(app, window, 600);
    EXPECT_EQ(box->x(), 100);
    const std::size_t settled = window.waits.size();
    runFor(app, window, 1000);
    EXPECT_LE(window.waits.size() - settled, 12u);
}

TEST_F(AppLoop, AFrameListenerHearsFramesOnlyWhileItWantsThemAndOtherwiseLetsTheLoopSleep) {
    auto holder = app.stage().addChild<Quad>(10, 10);
    auto list = holder->addChild<Quad>(10, 10);
    auto glow = holder->addChild<Quad>(10, 10);
    bool coasting = false;
    int listFrames = 0, glowFrames = 0;
    list->onEnterFrame([&](double) { ++listFrames; });
    list->framesWhen([&] { return coasting; });
    glow->onEnterFrame([&](double) { ++glowFrames; });
    glow->framesWhileShown();
    holder->setVisible(false);

    runFor(app, window, 1000);
    EXPECT_EQ(listFrames, 0);
    EXPECT_EQ(glowFrames, 0) << "hidden, it holds still";
    EXPECT_LE(window.waits.size(), 12u);
    EXPECT_TRUE(app.stage().frameWanters().empty());

    coasting = true;
    holder->setVisible(true);
    const std::size_t turns = window.waits.size();
    runFor(app, window, 1000);
    EXPECT_NEAR(listFrames, 60, 1);
    EXPECT_NEAR(glowFrames, 60, 1);
    EXPECT_GE(window.waits.size() - turns, 59u);
    EXPECT_EQ(app.stage().frameWanters(), (std::vector<Node*>{list.get(), glow.get()}));
}

TEST_F(AppLoop, AClipOrParticlesPlayingOutOfSightLetTheLoopSleepAndHoldStill) {
    auto picture = [this] {
        auto data = make<TextureData>(&backend, backend.createTexture(4, 4, nullptr, true), 4, 4, false);
        return make<Texture>(data, Rect{0, 0, 4, 4});
    };
    auto holder = app.stage().addChild<Quad>(10, 10);
    auto clip = holder->addChild<MovieClip>(std::vector<Ref<Texture>>{picture(), picture(), picture()}, 10);
    clip->play();
    auto burst = holder->addChild<ParticleSystem>(ParticleConfig{}, picture());
    burst->start(-1);
    holder->setVisible(false);

    runFor(app, window, 1000);
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_EQ(burst->numParticles(), 0);
    EXPECT_LE(window.waits.size(), 12u) << "what plays out of sight wakes no frame";
    EXPECT_TRUE(app.stage().frameWanters().empty());

    holder->setVisible(true);
    const int swaps = window.swaps;
    runFor(app, window, 1000);
    EXPECT_NE(clip->currentFrame(), 0);
    EXPECT_GT(burst->numParticles(), 0);
    EXPECT_GE(window.swaps - swaps, 59);
    EXPECT_EQ(app.stage().frameWanters(), (std::vector<Node*>{clip.get(), burst.get()}));
}

TEST_F(AppLoop, ASuspensionWhileAsleepStopsTimeWhereItCame) {
    auto view = app.stage().addChild<Quad>(10, 10);
    int ticks = 0;
    view->every(1000, [&] { ++ticks; });
    const double start = window.nowMs();
    window.sendIn(2500, Kind::Suspended);
    runFor(app, window, 2600);
    EXPECT_NEAR(double(ctx.clock().now()), 2500, 17) << "the sleep before it is counted, not the time away";
    EXPECT_EQ(ticks, 2);
    runFor(app, window, 30'000);
    EXPECT_NEAR(double(ctx.clock().now()), 2500, 17);

    window.send(Kind::Resumed);
    const double back = window.nowMs();
    runFor(app, window, 1000);
    EXPECT_EQ(ticks, 3) << "the beat goes on from where it stopped";
    EXPECT_NEAR(double(ctx.clock().now()), 2500 + window.nowMs() - back, 17);
    EXPECT_GT(window.nowMs() - start, 30'000);
}

TEST_F(AppLoop, AMessageThatArrivesWhileTheLoopSleepsIsShownWithinTheLongestSleep) {
    auto box = app.stage().addChild<Quad>(10, 10);
    // A socket that nobody hears until the loop polls it, as the desktop's is: messages land at odd
    // times inside the sleeps, and each moves the box and starts a tween, as a dealt card would.
    const double start = window.nowMs();
    std::deque<double> arriving;
    for (double at = 1003.5; at < 9000; at += 977.25) arriving.push_back(start + at);
    std::vector<double> arrived, behind;
    app.addPoller([&] {
        while (!arriving.empty() && arriving.front() <= window.nowMs()) {
            arrived.push_back(arriving.front());
            arriving.pop_front();
            box->setX(float(arrived.size()));
            box->tween(*box, 0.1).to(NodeProp::Y, 50).onComplete([&] { box->setY(0); });
            behind.push_back(window.nowMs() - start - double(ctx.clock().now()));
        }
    });
    runFor(app, window, 10'000);
    ASSERT_EQ(arrived.size(), 9u);
    EXPECT_LE(window.waits.size(), 160u) << "the loop slept between the messages";
    // The longest sleep is the frames it runs over and the one it wakes for.
    constexpr double kLongest = 7 * 1000.0 / 60 + 1;
    for (double at : arrived) {
        const auto shown = std::lower_bound(window.swapTimes.begin(), window.swapTimes.end(), at);
        ASSERT_NE(shown, window.swapTimes.end()) << "the message at " << at - start << " ms is drawn";
        EXPECT_LE(*shown - at, kLongest) << "the message at " << at - start << " ms";
    }
    // The frames slept over were counted before the message was heard, so its tween is not played
    // ahead by them.
    for (double ms : behind) EXPECT_LE(ms, 1000.0 / 60 + 2);
    EXPECT_EQ(box->y(), 0);
}

} // namespace
