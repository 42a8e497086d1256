/*
 * Opens a floating window that counts its own callbacks, then takes it away and checks that the
 * counts stand still. The window builds once its atlas is in, and its child then runs a timer, a
 * tween and a listener. Events and pumped time drive these both before and after the removal, so
 * the two halves can be compared.
 */
#include "game/ClientFixture.h"

#include "engine/display/Quad.h"
#include "game/controller/event/EventGame.h"
#include "game/view/ControllLoading.h"
#include "game/view/ControllMiniGame.h"
#include "game/view/FloatingWindow.h"

using namespace game;

namespace {

/// A window that counts what it builds and what runs on it, in itself and in a child.
class Probe final : public FloatingWindow {
public:
    Probe() : FloatingWindow("Test") {}
    int builds = 0, layouts = 0, ticks = 0, closings = 0, heard = 0;
    double moved = 0;
    eng::Ref<eng::Node> child;

private:
    void build() override {
        ++builds;
        addChild<eng::Quad>(400, 300);
        child = addChild<eng::Node>();
        child->every(100, [this] { ++ticks; });
        child->tweenValue(0, 1, 10, [this](double v) { moved = v; });
        // The listener hangs on the shared event source, which outlives the window, so it has to
        // end with the child.
        child->listen(EventGame::getInstall(), "probe", [this](const eng::Event&) { ++heard; });
    }
    void layout() override { ++layouts; }
    void closing() override { ++closings; }
};

} // namespace

TEST(FloatingWindow, BuildsOnceItsAtlasIsInAndEndsEverythingWhenItLeaves) {
    test::ClientFixture client;
    client.startLayers();
    auto probe = eng::make<Probe>();
    ControllMiniGame::getInstall().openWindow("probe", probe, true);
    // Opening only asks for the atlas; the build waits for the pump.
    EXPECT_EQ(probe->builds, 0);
    client.pump();
    EXPECT_EQ(probe->builds, 1);
    EXPECT_EQ(probe->layouts, 1);
    EXPECT_FALSE(ControllLoading::getInstall().isLoading());
    // Heard at once, without a pump: the second layout comes with no second build.
    EventGame::getInstall().PushEvent(EventGame::RESIZE);
    EXPECT_EQ(probe->layouts, 2);
    client.pump(500);
    EventGame::getInstall().PushEvent("probe");
    EXPECT_GT(probe->ticks, 0);
    EXPECT_EQ(probe->heard, 1);

    // Held on to after it has gone, the window still runs nothing.
    ControllMiniGame::getInstall().removeWindow("probe");
    // The exact tick count is not fixed above, so the later checks compare with the values at
    // removal.
    const int ticks = probe->ticks;
    const double moved = probe->moved;
    // Ten periods of the child's 100 timer: one still running would raise `ticks`.
    client.pump(1'000);
    EventGame::getInstall().PushEvent("probe");
    EventGame::getInstall().PushEvent(EventGame::RESIZE);
    EXPECT_TRUE(probe->spent());
    EXPECT_EQ(probe->closings, 1);
    EXPECT_EQ(probe->ticks, ticks);
    EXPECT_DOUBLE_EQ(probe->moved, moved);
    EXPECT_EQ(probe->heard, 1);
    EXPECT_EQ(probe->layouts, 2);
}
