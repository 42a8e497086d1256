/*
 * Checks that the tallies from LiveCounts::now() rise when nodes, callbacks, textures and
 * listeners come into being and fall when they go. Each test first creates a Context, then takes a
 * baseline and judges only differences from it through since(), so what lived before does not
 * matter. Between the checks the tests drop handles, end the turn, advance a frame or leave a
 * scope, because some counts fall only at those later points.
 */
#include "engine/core/LiveCounts.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/core/Context.h"
#include "engine/display/Node.h"
#include "engine/display/Stage.h"
#include "engine/render/RecordingBackend.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

/// How the counts stand now against `before`.
LiveCounts since(const LiveCounts& before) { return LiveCounts::now() - before; }

} // namespace

TEST(LiveCounts, FollowNodesAndTheirCallbacksUntilTheTurnHasUnwound) {
    Context ctx;
    Stage stage(100, 100);
    // Taken after the stage exists, so the stage itself is not part of the growth measured below.
    const LiveCounts before = LiveCounts::now();
    auto view = stage.addChild<Node>();
    auto child = view->addChild<Node>();
    view->listen(stage, "resize", [](const Event&) {});
    child->after(1000, [] {});
    child->every(10, [] {});
    view->tween(*child, 1).to(NodeProp::X, 50);
    view->onEnterFrame([](double) {});
    LiveCounts grown = since(before);
    EXPECT_EQ(grown.describe(true), "nodes 2, listeners 2, frame listeners 1, timers 2, tweens 1");

    // Taking the view off the stage and resetting both handles leaves the test holding neither
    // node, yet both still count until endTurn().
    stage.removeChild(view.get());
    view.reset();
    child.reset();
    EXPECT_EQ(since(before).nodes, 2) << "a closed view lives until the turn ends";
    ctx.endTurn();
    // describe(true) leaves out zero counts, so this one entry also shows that nodes, listeners,
    // timers and tweens are back at the baseline.
    grown = since(before);
    // The stage's entry for the gone view no longer counts; its frame registration goes at the next frame.
    EXPECT_EQ(grown.describe(true), "frame listeners 1");
    stage.advanceFrame(1.0 / 60);
    EXPECT_EQ(since(before), LiveCounts{});
}

TEST(LiveCounts, FollowTexturesAtlasesAndTheirFrames) {
    Context ctx;
    RecordingBackend backend;
    const LiveCounts before = LiveCounts::now();
    {
        auto page = make<TextureData>(&backend, backend.createTexture(4, 4, nullptr, true), 4, 4, false);
        AtlasDescription description;
        description.frames = {{"a", {0, 0, 2, 2}, {}, false}, {"b", {2, 0, 2, 2}, {}, false}};
        auto atlas = make<TextureAtlas>(page, description, 1);
        auto shown = atlas->texture("a");
        // Both frames of the atlas count as pictures, although only "a" has been asked for, and
        // they share one GPU texture.
        EXPECT_EQ(since(before).describe(true), "gpu textures 1, pictures 2, atlases 1");
        // With page and atlas released, only `shown` is left: picture "b" goes, taking the count
        // from 2 to 1.
        page.reset();
        atlas.reset();
        // A frame that a view still shows keeps its texture.
        EXPECT_EQ(since(before).describe(true), "gpu textures 1, pictures 1");
    }
    EXPECT_EQ(since(before), LiveCounts{});
}

TEST(LiveCounts, AListenerCountsUntilItIsRemovedItsOwnerCancelsOrItsDispatcherGoes) {
    Context ctx;
    const LiveCounts before = LiveCounts::now();
    // Declared outside the block so that it outlives the bus: the last listener must go because
    // its dispatcher is destroyed, not its owner.
    Owner owner;
    {
        EventDispatcher bus;
        bus.addListener(owner, "a", [](const Event&) {});
        bus.addListener(owner, "b", [](const Event&) {});
        EXPECT_EQ(since(before).listeners, 2);
        bus.removeListeners(owner);
        EXPECT_EQ(since(before).listeners, 0);
        // Removed while it is heard, it counts until the delivery has unwound.
        bus.addListener(owner, "a", [&](const Event&) {
            bus.removeEventListeners("a");
            EXPECT_EQ(since(before).listeners, 1);
        });
        bus.dispatch("a");
        EXPECT_EQ(since(before).listeners, 0);
        bus.addListener(owner, "a", [](const Event&) {});
        bus.addListener(owner, "b", [](const Event&) {});
        // Here the removal comes from the owner's side, while the bus is still alive.
        owner.cancelOwned();
        EXPECT_EQ(since(before).listeners, 0);
        bus.addListener(owner, "a", [](const Event&) {});
        EXPECT_EQ(since(before).listeners, 1);
    }
    EXPECT_EQ(since(before), LiveCounts{});
}
