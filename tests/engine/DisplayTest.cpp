#include "engine/app/FrameTimer.h"
#include "engine/app/Headless.h"
#include "engine/core/Context.h"
#include "engine/display/FanMesh.h"
#include "engine/display/Image.h"
#include "engine/display/Mask.h"
#include "engine/display/MovieClip.h"
#include "engine/display/NineSlice.h"
#include "engine/display/Polyline.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/TiltContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

using namespace eng;

namespace {

Ref<Texture> texture(RenderBackend& backend, int w, int h, bool opaque = false, float scale = 1) {
    auto data = make<TextureData>(&backend, backend.createTexture(w, h, nullptr, true), w, h, opaque);
    return make<Texture>(data, Rect{0, 0, float(w), float(h)}, scale);
}

/// A view that records the touches it hears and may close itself on one of them.
struct Panel : Quad {
    Panel() : Quad(100, 100) {
        onTouch([this](const Touch& t) {
            phases.push_back(t.phase);
            if (closeOn && t.phase == *closeOn) removeFromParent();
        });
    }
    std::vector<TouchPhase> phases;
    std::optional<TouchPhase> closeOn;
};

} // namespace

TEST(Node, SizeTransformAndOrder) {
    Context ctx;
    auto root = make<Node>();
    auto a = root->addChild<Quad>(100, 50);
    auto b = root->addChild<Quad>(10, 10);
    b->setPosition(200, 0);
    b->setVisible(false);
    // Off stage, straight after construction; invisible children count.
    EXPECT_FLOAT_EQ(root->width(), 210);
    EXPECT_FLOAT_EQ(root->height(), 50);
    root->setWidth(105);
    EXPECT_FLOAT_EQ(root->scaleX(), 0.5f);
    // Adding a child again raises it.
    root->addChild(Ref<Node>(a));
    EXPECT_EQ(root->childAt(1), a.get());
    EXPECT_EQ(root->numChildren(), 2);
    // Children by index, an index out of range taken to the nearest end.
    auto c = root->addChild<Node>();
    auto order = [&] {
        std::string names;
        for (const auto& n : root->children()) names += n == a ? 'a' : n == b ? 'b' : 'c';
        return names;
    };
    const std::pair<std::function<void()>, std::string> steps[] = {
        {[&] { root->addChildAt(a, 0); }, "abc"},
        {[&] { root->addChildAt(c, -5); }, "cab"},
        {[&] { root->addChildAt(c, 99); }, "abc"},
        {[&] { root->setChildIndex(c.get(), 1); }, "acb"},
        {[&] { root->swapChildren(a.get(), b.get()); }, "bca"},
        {[&] { root->removeChildAt(1); }, "ba"},
        {[&] { root->addChildAt(c, 1); }, "bca"},
    };
    for (const auto& [step, want] : steps) {
        step();
        EXPECT_EQ(order(), want);
    }
    c->removeFromParent();
    // Setting the width of a flipped node keeps it flipped.
    b->setScaleX(-1);
    b->setWidth(5);
    EXPECT_FLOAT_EQ(b->scaleX(), -0.5f);
    b->setScaleX(1);
    // Rotation stays within -pi..pi.
    a->setRotation(3 * std::numbers::pi_v<float>);
    EXPECT_NEAR(std::abs(a->rotation()), std::numbers::pi_v<float>, 1e-5);
    a->setRotation(-0.5f + 4 * std::numbers::pi_v<float>);
    EXPECT_NEAR(a->rotation(), -0.5f, 1e-5);
    // Points convert between any two nodes.
    a->setRotation(0);
    a->setPosition(10, 20);
    b->setScale(2);
    Point p = Node::convert({5, 5}, a.get(), b.get());
    EXPECT_FLOAT_EQ(p.x, (10 + 5 - 200) / 2.f);
    EXPECT_FLOAT_EQ(p.y, (20 + 5) / 2.f);
    // So do bounds: a's 100x50 seen from b, which sits at 200 and is twice as large.
    EXPECT_EQ(a->boundsIn(b.get()), (Rect{(10 - 200) / 2.f, 10, 50, 25}));
}

TEST(Node, PivotTintAndTouchable) {
    Context ctx;
    Headless h(200, 200);
    auto below = h.stage().addChild<Panel>();
    below->resize(200, 200);
    auto holder = h.stage().addChild<Node>();
    holder->setTint(Color::rgb(0x808080));
    auto card = holder->addChild<Panel>();
    card->resize(40, 20);
    card->setColor(Color::rgb(0xFF8000));
    card->setTint(Color::rgb(0x80FF80));
    // Turned a quarter about its centre, it stands 20 by 40 on the point it was put at.
    card->setPivot(20, 10);
    card->setPosition(100, 100);
    card->setRotation(std::numbers::pi_v<float> / 2);
    const Rect b = card->bounds();
    EXPECT_NEAR(b.x, 90, 1e-4f);
    EXPECT_NEAR(b.y, 80, 1e-4f);
    EXPECT_NEAR(b.width, 20, 1e-4f);
    EXPECT_NEAR(b.height, 40, 1e-4f);
    // Tints multiply down the tree and into the content's own colour.
    h.draw();
    ASSERT_EQ(h.recording()->draws().size(), 1u);
    EXPECT_EQ(h.recording()->draws()[0].vertices.back().color, 0xff004040u);
    // Untouchable, it and what is in it let touches through to what lies below.
    h.tap({100, 100});
    EXPECT_FALSE(card->phases.empty());
    card->phases.clear();
    holder->setTouchable(false);
    h.tap({100, 100});
    EXPECT_EQ(card->phases, std::vector{TouchPhase::Out}) << "the mouse no longer hovers it";
    EXPECT_EQ(below->phases.back(), TouchPhase::Hover);
    EXPECT_NE(std::find(below->phases.begin(), below->phases.end(), TouchPhase::Began), below->phases.end());
}

TEST(Node, StageEventsReachEveryDescendantAtOnce) {
    Context ctx;
    Headless h;
    auto view = make<Node>();
    auto inner = view->addChild<Node>();
    std::vector<std::string> heard;
    // When the outer view hears it, the inner one is already on the stage too.
    view->listen(*view, events::ADDED_TO_STAGE, [&](const Event&) { heard.push_back(inner->onStage() ? "in" : "x"); });
    inner->listen(*inner, events::ADDED_TO_STAGE, [&](const Event&) { heard.push_back("inner"); });
    inner->listen(*inner, events::REMOVED_FROM_STAGE, [&](const Event&) { heard.push_back("gone"); });
    h.stage().addChild(Ref<Node>(view));
    EXPECT_EQ(heard, (std::vector<std::string>{"in", "inner"}));
    view->removeFromParent();
    EXPECT_EQ(heard.back(), "gone");

    // Moved from one parent to another, a node hears once that it came or went, or nothing when it
    // stays on the stage; there it keeps its press (a card dragged onto another layer).
    auto layerA = h.stage().addChild<Node>();
    auto layerB = h.stage().addChild<Node>();
    auto loose = make<Node>();
    auto card = layerA->addChild<Panel>();
    std::vector<std::string> moves;
    card->listen(*card, events::ADDED_TO_STAGE, [&](const Event&) { moves.push_back("in"); });
    card->listen(*card, events::REMOVED_FROM_STAGE, [&](const Event&) { moves.push_back("out"); });
    h.press({10, 10});
    struct Move {
        Node* to;
        std::vector<std::string> heard;
    } table[] = {{layerB.get(), {}}, {loose.get(), {"out"}}, {layerA.get(), {"in"}}};
    for (const auto& m : table) {
        moves.clear();
        m.to->addChild(Ref<Node>(card));
        EXPECT_EQ(moves, m.heard) << m.heard.size();
        if (&m == &table[0]) {
            h.move({20, 20});
            EXPECT_EQ(card->phases.back(), TouchPhase::Moved) << "the press stays with it";
        }
    }
    h.release({20, 20});
    EXPECT_EQ(card->phases.back(), TouchPhase::Hover) << "the press went when it left the stage";

    // One that an earlier handler takes out meanwhile hears that it went, and not that it came.
    auto box = make<Node>();
    auto first = box->addChild<Node>();
    auto second = box->addChild<Node>();
    std::vector<std::string> secondHeard;
    first->listen(*first, events::ADDED_TO_STAGE, [&](const Event&) { second->removeFromParent(); });
    second->listen(*second, events::ADDED_TO_STAGE, [&](const Event&) { secondHeard.push_back("in"); });
    second->listen(*second, events::REMOVED_FROM_STAGE, [&](const Event&) { secondHeard.push_back("out"); });
    h.stage().addChild(Ref<Node>(box));
    EXPECT_EQ(secondHeard, std::vector<std::string>{"out"});

    // One that a handler of its leaving view puts back on the stage (a toast that outlives its
    // dialog) never left it, and hears neither that it went nor that it came again.
    auto dialog = h.stage().addChild<Node>();
    auto toast = dialog->addChild<Node>();
    std::vector<std::string> toastHeard;
    toast->listen(*toast, events::ADDED_TO_STAGE, [&](const Event&) { toastHeard.push_back("in"); });
    toast->listen(*toast, events::REMOVED_FROM_STAGE, [&](const Event&) { toastHeard.push_back("out"); });
    dialog->listen(*dialog, events::REMOVED_FROM_STAGE, [&](const Event&) { h.stage().addChild(Ref<Node>(toast)); });
    dialog->removeFromParent();
    EXPECT_EQ(toast->parent(), &h.stage());
    EXPECT_TRUE(toastHeard.empty()) << toastHeard.front();

    // One whose stage went away under it (a window closed) comes to the next stage as to any other.
    auto kept = make<Node>();
    int keptCame = 0;
    kept->listen(*kept, events::ADDED_TO_STAGE, [&](const Event&) { ++keptCame; });
    Headless(200, 100).stage().addChild(Ref<Node>(kept));
    h.stage().addChild(Ref<Node>(kept));
    EXPECT_EQ(keptCame, 2);
}

TEST(Touch, TopmostKeepsItAndItBubbles) {
    Context ctx;
    Headless h;
    auto parent = h.stage().addChild<Node>();
    auto below = parent->addChild<Panel>();
    auto above = parent->addChild<Panel>();
    above->setAlpha(0); // transparent nodes are hit
    std::vector<std::string> order;
    parent->onTouch([&](const Touch& t) {
        if (t.phase == TouchPhase::Ended) order.push_back("bubbled");
    });
    h.stage().listen(h.stage(), events::POINTER_RELEASE, [&](const Event&) { order.push_back("release"); });
    h.press({50, 50});
    h.move({500, 500}); // leaves the node, which keeps the touch
    h.release({500, 500});
    EXPECT_TRUE(below->phases.empty());
    EXPECT_EQ(above->phases, (std::vector{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_EQ(order, (std::vector<std::string>{"release", "bubbled"}));
    // Invisible nodes are not hit, nor are nodes flattened to no area (a card turning edge-on).
    const std::function<void(Node&)> unseen[] = {[](Node& n) { n.setVisible(false); }, [](Node& n) { n.setScaleX(0); },
                                                 [](Node& n) { n.setScaleY(0); }};
    for (std::size_t i = 0; i < std::size(unseen); ++i) {
        above->setVisible(true), above->setScale(1);
        unseen[i](*above);
        above->phases.clear(), below->phases.clear();
        h.tap({50, 50});
        EXPECT_TRUE(above->phases.empty()) << i;
        EXPECT_FALSE(below->phases.empty()) << i;
    }
    above->setVisible(false);

    // The way up is fixed when the touch is delivered: a node that closes its view on release
    // does not keep the release from the ancestors that the view had.
    order.clear();
    below->closeOn = TouchPhase::Ended;
    h.tap({50, 50});
    EXPECT_EQ(order, (std::vector<std::string>{"release", "bubbled"}));
}

TEST(Touch, PositionsAndMovementsInAnyNodesSpace) {
    Context ctx;
    Headless h;
    auto board = h.stage().addChild<Node>();
    board->setName("board");
    board->setPosition(50, 50);
    board->setScale(2);
    auto cell = board->addChild<Quad>(100, 100);
    std::vector<Touch> heard;
    cell->onTouch([&](const Touch& t) { heard.push_back(t); });
    h.press({60, 60});
    h.move({80, 70});
    ASSERT_EQ(heard.size(), 2u);
    const Touch& moved = heard[1];
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    EXPECT_EQ(moved.location(board.get()), (Point{15, 10}));
    EXPECT_EQ(moved.movement(board.get()), (Point{10, 5}));
    EXPECT_EQ(moved.location(&h.stage()), (Point{80, 70}));
    EXPECT_EQ(moved.movement(cell.get()), (Point{10, 5}));
    EXPECT_EQ(h.find("board"), board.get());
}

TEST(Touch, HoverAndRemovalClearsPressAndHover) {
    Context ctx;
    Headless h;
    auto panel = h.stage().addChild<Panel>();
    h.move({10, 10});
    EXPECT_EQ(panel->phases, std::vector{TouchPhase::Hover});
    h.move({300, 300});
    EXPECT_EQ(panel->phases.back(), TouchPhase::Out);
    h.press({10, 10});
    panel->removeFromParent();
    h.stage().addChild(Ref<Node>(panel));
    std::size_t heard = panel->phases.size();
    h.release({10, 10}); // the press was forgotten
    EXPECT_EQ(panel->phases.size(), heard + 1);
    EXPECT_EQ(panel->phases.back(), TouchPhase::Hover);

    // A drag that a scroll took over: a row that leaves is no longer named as where the touch
    // began, and the scroll, once it leaves, hears no more of the drag.
    auto scroll = h.stage().addChild<Panel>();
    auto row = scroll->addChild<Quad>(50, 50);
    std::vector<Node*> targets;
    scroll->onTouch([&](const Touch& t) { targets.push_back(t.target); });
    h.press({10, 10});
    h.stage().claimTouch(0, *scroll);
    row->removeFromParent();
    h.move({12, 12});
    EXPECT_EQ(targets.back(), scroll.get());
    scroll->removeFromParent();
    const std::size_t scrollHeard = scroll->phases.size();
    h.move({14, 14});
    h.release({14, 14});
    EXPECT_EQ(scroll->phases.size(), scrollHeard);

    // Closed by whoever hears the window's release, the pressed node does not hear its touch end.
    auto dialog = h.stage().addChild<Panel>();
    h.stage().listen(h.stage(), events::POINTER_RELEASE, [&](const Event&) { dialog->removeFromParent(); });
    h.press({10, 10});
    h.release({10, 10});
    EXPECT_EQ(dialog->phases, std::vector{TouchPhase::Began});
}

TEST(Lifetime, ViewsThatCloseThemselves) {
    // A view closes itself in its own handler, at each phase of a drag, and from a tween's hook,
    // with more callbacks of it still due: none of them runs on the destroyed view.
    for (auto phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
        Context ctx;
        Headless h;
        WeakRef<Panel> weak;
        int ticks = 0;
        {
            auto panel = h.stage().addChild<Panel>();
            panel->closeOn = phase;
            panel->every(10, [&ticks] { ++ticks; });
            panel->onEnterFrame([&ticks](double) { ++ticks; });
            weak = panel;
        }
        h.drag({10, 10}, {20, 20}, 2);
        EXPECT_FALSE(weak) << int(phase);
        int before = ticks;
        h.advance(100);
        EXPECT_EQ(ticks, before);
    }
    Context ctx;
    Headless h;
    WeakRef<Quad> weak;
    int updates = 0;
    {
        auto card = h.stage().addChild<Quad>(10, 10);
        card->tween(*card, 0.2).x(100).onUpdate([&, c = card.get()] {
            ++updates;
            if (c->x() > 50) c->removeFromParent();
        });
        card->tween(*card, 1.0).alpha(0).onUpdate([&] { ++updates; });
        weak = card;
    }
    h.advance(1000);
    EXPECT_FALSE(weak);
    EXPECT_LT(updates, 30);
}

TEST(Node, OnlyAChangeThatCanShowAsksForAFrame) {
    // A spinning glow under a hidden parent, or off the stage, must not redraw the screen every frame.
    Context ctx;
    Headless h(200, 100);
    auto panel = h.stage().addChild<Node>();
    auto glow = panel->addChild<Quad>(10, 10);
    auto detached = make<Node>();
    auto loose = detached->addChild<Quad>(10, 10);
    struct Case {
        const char* what;
        std::function<void()> change;
        bool redraws;
    } cases[] = {
        {"a shown node turns", [&] { glow->setRotation(glow->rotation() + 0.1f); }, true},
        {"its parent is hidden", [&] { panel->setVisible(false); }, true},
        {"it turns out of sight", [&] { glow->setRotation(glow->rotation() + 0.1f); }, false},
        {"it is hidden out of sight", [&] { glow->setVisible(false); }, false},
        {"it is shown again out of sight", [&] { glow->setVisible(true); }, false},
        {"its parent is shown", [&] { panel->setVisible(true); }, true},
        {"a node off the stage moves", [&] { loose->setX(loose->x() + 1); }, false},
        {"its tree joins the stage", [&] { h.stage().addChild(detached); }, true},
        {"it moves on the stage", [&] { loose->setX(loose->x() + 1); }, true},
        {"it is hidden", [&] { loose->setVisible(false); }, true},
        {"its tree leaves the stage", [&] { detached->removeFromParent(); }, true},
        {"the stage's colour changes", [&] { h.stage().setBackground(Color::rgb(0x203040)); }, true},
    };
    for (const auto& c : cases) {
        ctx.takeRedraw();
        c.change();
        EXPECT_EQ(ctx.takeRedraw(), c.redraws) << c.what;
    }
    ctx.endTurn();
}

TEST(Painter, BatchesBlendsAndCulls) {
    Context ctx;
    Headless h(200, 100);
    auto& rec = *h.recording();
    auto atlas = texture(rec, 64, 64);
    auto background = h.stage().addChild<Image>(texture(rec, 200, 100, true));
    for (int i = 0; i < 5; ++i) h.stage().addChild<Image>(Texture::sub(atlas, {0, 0, 16, 16}))->setX(float(i * 20));
    h.stage().addChild<Image>(atlas)->setX(5000); // off screen
    h.draw();
    ASSERT_EQ(rec.draws().size(), 2u);
    EXPECT_EQ(rec.draws()[0].blend, Blend::None); // the opaque background blends nothing
    EXPECT_EQ(rec.draws()[1].blend, Blend::Normal);
    EXPECT_EQ(rec.draws()[1].indices.size(), 5u * 6); // the one off screen was dropped
    background->setAlpha(0.5f);
    h.draw();
    EXPECT_EQ(rec.draws()[0].blend, Blend::Normal);
}

TEST(Painter, ShapesJoinAnEarlierBatchOnlyOverWhatTheyDoNotOverlap) {
    // Two pictures of two atlases take turns, as icons and their captions do. Apart, each atlas is one
    // call; where a shape overlaps what was drawn since its atlas's batch, the order holds.
    Context ctx;
    Headless h(400, 100);
    auto& rec = *h.recording();
    auto a = texture(rec, 64, 64), b = texture(rec, 64, 64);
    struct Case {
        std::vector<float> xs; // pictures of a, b, a, b, ... at these x, each 16 wide
        std::vector<TextureHandle> drawn;
    } cases[] = {
        {{0, 20, 40, 60, 80, 100}, {a->data()->handle(), b->data()->handle()}},
        {{0, 8, 16}, {a->data()->handle(), b->data()->handle(), a->data()->handle()}},
        // The third overlaps the second only, so it may not go back to the first: b, then a over it.
        {{0, 100, 108, 300}, {a->data()->handle(), b->data()->handle(), a->data()->handle()}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto row = h.stage().addChild<Node>();
        for (std::size_t k = 0; k < cases[i].xs.size(); ++k)
            row->addChild<Image>(Texture::sub(k % 2 ? b : a, {0, 0, 16, 16}))->setX(cases[i].xs[k]);
        h.draw();
        std::vector<TextureHandle> drawn;
        for (const auto& d : rec.draws()) drawn.push_back(d.texture);
        EXPECT_EQ(drawn, cases[i].drawn) << i;
        row->removeFromParent();
        ctx.endTurn(); // freed while the back end is there
    }
}

TEST(Painter, ClippedShapesJoinBatchesByWhatIsLeftOfThem) {
    // A picture of atlas a, then one of b, then a masked picture of a whose own box overlaps the b
    // picture: cut to its clip it may go back to the first batch only when what is left of it no
    // longer overlaps b.
    Context ctx;
    Headless h(400, 100);
    auto& rec = *h.recording();
    auto a = texture(rec, 64, 64), b = texture(rec, 64, 64);
    const TextureHandle ha = a->data()->handle(), hb = b->data()->handle();
    struct Case {
        Rect clip; // in the masked picture's space; the picture is 40 x 40 at (100, 0), b's at (130, 0)
        std::vector<TextureHandle> drawn;
    } cases[] = {
        {{0, 0, 25, 40}, {ha, hb}},     // what is left ends at 125, short of b
        {{0, 0, 35, 40}, {ha, hb, ha}}, // reaches into b: drawn after it
        {{-50, 0, 200, 40}, {ha, hb, ha}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto row = h.stage().addChild<Node>();
        row->addChild<Image>(Texture::sub(a, {0, 0, 16, 16}));
        row->addChild<Image>(Texture::sub(b, {0, 0, 16, 16}))->setX(130);
        auto holder = row->addChild<Node>();
        holder->setX(100);
        holder->setMask(Mask::rectangle(cases[i].clip));
        holder->addChild<Image>(Texture::sub(a, {0, 0, 40, 40}));
        h.draw();
        std::vector<TextureHandle> drawn;
        for (const auto& d : rec.draws()) {
            drawn.push_back(d.texture);
            EXPECT_FALSE(d.scissor.has_value()) << i;
            EXPECT_EQ(d.stencil, StencilMode::Off) << i;
        }
        EXPECT_EQ(drawn, cases[i].drawn) << i;
        row->removeFromParent();
        ctx.endTurn();
    }
}

TEST(Painter, RotatedFramesAreDrawnUpright) {
    // A 20x40 region stored a quarter turn clockwise shows 40x20 upright: its upright top-left is
    // the stored top-right. A trimmed one keeps its margin, a part of it and a sub-texture pick the
    // same texels as they would upright.
    Context ctx;
    Headless h(200, 200);
    auto& rec = *h.recording();
    auto page = make<TextureData>(&rec, rec.createTexture(100, 100, nullptr, true), 100, 100, false);
    struct Case {
        Ref<Texture> texture;
        std::optional<Rect> part;
        Rect placed;                // where the stored pixels land, upright
        Point topLeft, bottomRight; // their texels, in pixels of the page
    } cases[] = {
        {make<Texture>(page, Rect{10, 20, 20, 40}, 1, Rect{}, true), {}, {0, 0, 40, 20}, {30, 20}, {10, 60}},
        {make<Texture>(page, Rect{10, 20, 20, 40}, 1, Rect{}, false), {}, {0, 0, 20, 40}, {10, 20}, {30, 60}},
        {make<Texture>(page, Rect{10, 20, 20, 40}, 2, Rect{-2, -4, 44, 28}, true),
         {},
         {1, 2, 20, 10},
         {30, 20},
         {10, 60}},
        {make<Texture>(page, Rect{10, 20, 20, 40}, 1, Rect{}, true),
         Rect{10, 5, 30, 15},
         {0, 0, 30, 15},
         {25, 30},
         {10, 60}},
        {Texture::sub(make<Texture>(page, Rect{10, 20, 20, 40}, 1, Rect{}, true), {10, 5, 30, 15}),
         {},
         {0, 0, 30, 15},
         {25, 30},
         {10, 60}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        auto image = h.stage().addChild<Image>(c.texture);
        if (c.part) image->setRegion(*c.part);
        h.draw();
        image->setVisible(false);
        ASSERT_EQ(rec.draws().size(), 1u) << i;
        const auto& v = rec.draws()[0].vertices;
        ASSERT_EQ(v.size(), 4u) << i;
        EXPECT_EQ((Rect{v[0].x, v[0].y, v[3].x - v[0].x, v[3].y - v[0].y}), c.placed) << i;
        EXPECT_FLOAT_EQ(v[0].u * 100, c.topLeft.x) << i;
        EXPECT_FLOAT_EQ(v[0].v * 100, c.topLeft.y) << i;
        EXPECT_FLOAT_EQ(v[3].u * 100, c.bottomRight.x) << i;
        EXPECT_FLOAT_EQ(v[3].v * 100, c.bottomRight.y) << i;
    }
}

namespace {

/// One triangle of three colours, drawn through the painter's meshes.
struct Triangle : Node {
    Triangle(Point a, Point b, Point c) : points{a, b, c} {}
    void draw(Painter& painter, const Matrix& m, float alpha) override {
        static constexpr std::uint16_t kIndices[3] = {0, 1, 2};
        const Color colors[3] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
        painter.drawTriangles(points, colors, kIndices, m, alpha);
    }
    [[nodiscard]] Rect contentBounds() const override { return {}; }
    [[nodiscard]] bool hasContent() const override { return true; }
    Point points[3];
};

/// The area that the triangles of a draw cover, in window pixels.
float areaOf(const RecordingBackend::Draw& d) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < d.indices.size(); i += 3) {
        const Vertex &a = d.vertices[d.indices[i]], &b = d.vertices[d.indices[i + 1]],
                     &c = d.vertices[d.indices[i + 2]];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return area;
}

/// The texture coordinate and colour that the triangle `t` of `whole` gives at (x, y), as the
/// rasteriser would interpolate them.
Vertex interpolate(const Vertex (&t)[3], float x, float y) {
    const float det = (t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y);
    const float l1 = ((x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (y - t[0].y)) / det;
    const float l2 = ((t[1].x - t[0].x) * (y - t[0].y) - (x - t[0].x) * (t[1].y - t[0].y)) / det;
    const float l0 = 1 - l1 - l2;
    Vertex v{x, y, l0 * t[0].u + l1 * t[1].u + l2 * t[2].u, l0 * t[0].v + l1 * t[1].v + l2 * t[2].v, 0};
    for (int shift = 0; shift < 32; shift += 8) {
        const float c = l0 * float(t[0].color >> shift & 255) + l1 * float(t[1].color >> shift & 255) +
                        l2 * float(t[2].color >> shift & 255);
        v.color |= std::uint32_t(std::lround(c)) << shift;
    }
    return v;
}

} // namespace

TEST(Painter, ConvexMasksCutShapesInTheOrdinaryBatch) {
    // Each masked shape is drawn once without its mask, to learn its texture coordinates and colours,
    // and once with it: then in one call without stencil or scissor, covering the area that the clip
    // leaves, every vertex within the clip and carrying what the whole shape has at that point.
    Context ctx;
    Headless h(200, 200);
    auto& rec = *h.recording();
    auto atlas = texture(rec, 64, 64);
    const float pi = std::numbers::pi_v<float>;
    struct Case {
        const char* what;
        std::function<Ref<Node>(Node& stage)> build; // the masked node, its content under it
        float area;
        std::function<bool(Point)> inside; // in window pixels
        float areaTolerance = 0.01f;
    } cases[] = {
        {"rectangle under scale",
         [&](Node& stage) {
             auto n = stage.addChild<Node>();
             n->setPosition(10, 10);
             n->setScale(2);
             n->setMask(Mask::rectangle({5, 5, 20, 20}));
             n->addChild<Image>(Texture::sub(atlas, {0, 0, 40, 40}));
             return n;
         },
         1600, [](Point p) { return p.x >= 20 && p.x <= 60 && p.y >= 20 && p.y <= 60; }},
        {"rectangle under rotation",
         [&](Node& stage) {
             auto n = stage.addChild<Node>();
             n->setPosition(100, 100);
             n->setRotation(pi / 4);
             n->setMask(Mask::rectangle({-10, -10, 20, 20}));
             n->addChild<Image>(Texture::sub(atlas, {0, 0, 40, 40}))->setPosition(-20, -20);
             return n;
         },
         400, [](Point p) { return std::abs(p.x - 100) + std::abs(p.y - 100) <= 10 * std::sqrt(2.f) + 1e-3f; }},
        {"circle",
         [&](Node& stage) {
             auto n = stage.addChild<Node>();
             n->setMask(Mask::circle({50, 50}, 20));
             n->addChild<Image>(Texture::sub(atlas, {0, 0, 60, 60}))->setPosition(20, 20);
             return n;
         },
         pi * 400, [](Point p) { return std::hypot(p.x - 50, p.y - 50) <= 20 + 1e-3f; }},
        {"circle within a rectangle",
         [&](Node& stage) {
             auto n = stage.addChild<Node>();
             n->setMask(Mask::rectangle({0, 0, 50, 100}));
             auto round = n->addChild<Node>();
             round->setMask(Mask::circle({50, 50}, 20));
             round->addChild<Image>(Texture::sub(atlas, {0, 0, 60, 60}))->setPosition(20, 20);
             return n;
         },
         pi * 200, [](Point p) { return p.x <= 50 && std::hypot(p.x - 50, p.y - 50) <= 20 + 1e-3f; }},
        {"quarter of a pie",
         [&](Node& stage) {
             auto n = stage.addChild<Node>();
             const Point c{50, 50};
             n->setMask(Mask::mesh({c, {50, 20}, {80, 20}, c, {80, 20}, {80, 50}}));
             n->addChild<Image>(Texture::sub(atlas, {0, 0, 60, 60}))->setPosition(20, 20);
             return n;
         },
         900, [](Point p) { return p.x >= 50 && p.x <= 80 && p.y >= 20 && p.y <= 50; }, 1e-4f},
        {"triangle inside",
         [&](Node& stage) {
             auto n = stage.addChild<Node>();
             n->setMask(Mask::rectangle({0, 0, 100, 100}));
             n->addChild<Triangle>(Point{10, 10}, Point{50, 10}, Point{10, 50});
             return n;
         },
         800, [](Point p) { return p.x <= 100 && p.y <= 100; }, 0},
        {"triangle outside",
         [&](Node& stage) {
             auto n = stage.addChild<Node>();
             n->setMask(Mask::circle({50, 50}, 20));
             n->addChild<Triangle>(Point{100, 100}, Point{150, 100}, Point{100, 150});
             return n;
         },
         0, [](Point) { return false; }, 0},
        {"triangle across the edge",
         [&](Node& stage) {
             auto n = stage.addChild<Node>();
             n->setMask(Mask::rectangle({0, 0, 100, 100}));
             n->addChild<Triangle>(Point{50, 50}, Point{150, 50}, Point{50, 150});
             return n;
         },
         2500, [](Point p) { return p.x <= 100 && p.y <= 100; }, 1e-4f},
    };
    for (const auto& c : cases) {
        auto masked = c.build(h.stage());
        std::vector<std::pair<Node*, Ref<Mask>>> masks;
        for (Node* n = masked.get(); n; n = n->numChildren() ? n->childAt(0) : nullptr)
            if (n->mask()) masks.emplace_back(n, Ref<Mask>(n->mask()));
        for (auto& [node, mask] : masks) node->setMask(nullptr);
        h.draw();
        ASSERT_EQ(rec.draws().size(), 1u) << c.what;
        const auto& whole = rec.draws()[0];
        const Vertex first[3] = {whole.vertices[whole.indices[0]], whole.vertices[whole.indices[1]],
                                 whole.vertices[whole.indices[2]]};
        for (auto& [node, mask] : masks) node->setMask(mask);
        h.draw();
        if (c.area == 0) {
            EXPECT_TRUE(rec.draws().empty()) << c.what;
        } else {
            ASSERT_EQ(rec.draws().size(), 1u) << c.what;
            const auto& d = rec.draws()[0];
            EXPECT_EQ(d.stencil, StencilMode::Off) << c.what;
            EXPECT_FALSE(d.scissor.has_value()) << c.what;
            EXPECT_NEAR(areaOf(d), c.area, c.area * c.areaTolerance + 1e-3f) << c.what;
            for (const auto& v : d.vertices) {
                EXPECT_TRUE(c.inside({v.x, v.y})) << c.what << " at " << v.x << ", " << v.y;
                const Vertex want = interpolate(first, v.x, v.y);
                EXPECT_NEAR(v.u, want.u, 1e-4f) << c.what;
                EXPECT_NEAR(v.v, want.v, 1e-4f) << c.what;
                for (int shift = 0; shift < 32; shift += 8)
                    EXPECT_NEAR(int(v.color >> shift & 255), int(want.color >> shift & 255), 1) << c.what;
            }
        }
        masked->removeFromParent();
        ctx.endTurn();
    }
}

TEST(Painter, OtherMasksGoThroughTheStencil) {
    Context ctx;
    Headless h(200, 200);
    auto& rec = *h.recording();
    auto box = h.stage().addChild<Node>();
    box->setScale(2);
    box->setMask(Mask::rectangle({10, 10, 20, 20}));
    auto round = box->addChild<Node>();
    round->addChild<Quad>(40, 40);
    auto modes = [&] {
        std::vector<StencilMode> m;
        for (auto& d : rec.draws()) m.push_back(d.stencil);
        return m;
    };
    // A mesh that is no convex polygon (three quarters of a pie) is written to the stencil, the quad
    // drawn where it is set, and the mesh erased; the rectangle around it still cuts all three,
    // right under scale.
    const Point c{20, 20};
    round->setMask(Mask::mesh({c, {20, 0}, {40, 0}, c, {40, 0}, {40, 40}, c, {40, 40}, {0, 40}, c, {0, 40}, {0, 20}}));
    h.draw();
    EXPECT_EQ(modes(), (std::vector{StencilMode::Write, StencilMode::Test, StencilMode::Erase}));
    for (const auto& d : rec.draws())
        for (const auto& v : d.vertices) {
            EXPECT_TRUE(v.x >= 20 && v.x <= 60 && v.y >= 20 && v.y <= 60) << v.x << ", " << v.y;
            EXPECT_FALSE(d.scissor.has_value());
        }
    // An empty mesh hides everything, and nothing under it is drawn.
    round->setMask(Mask::mesh({}));
    h.draw();
    EXPECT_TRUE(rec.draws().empty());
    // A picture mask writes with the alpha test on.
    round->setMask(Mask::picture(texture(rec, 30, 30), 0.4f));
    h.draw();
    EXPECT_EQ(rec.draws().size(), 3u);
    EXPECT_FALSE(round->mask()->contains({31, 1}));
    EXPECT_EQ(rec.draws()[0].vertices[0].color >> 24, 102u); // the threshold, as the vertex alpha
    // The reference that the clips are held to: every mask through the stencil, nested in levels.
    round->setMask(Mask::circle({20, 20}, 5));
    h.painter().setClipping(false);
    h.draw();
    std::vector<int> levels;
    for (auto& d : rec.draws()) levels.push_back(d.stencilLevel);
    EXPECT_EQ(modes(), (std::vector{StencilMode::Write, StencilMode::Write, StencilMode::Test, StencilMode::Erase,
                                    StencilMode::Erase}));
    EXPECT_EQ(levels, (std::vector{1, 2, 2, 2, 1}));
    h.painter().setClipping(true);
    h.draw();
    EXPECT_EQ(modes(), (std::vector{StencilMode::Off}));
}

TEST(Shapes, LinesMeshesAndImagesWithoutOrWithSwappedTextures) {
    Context ctx;
    Headless h(200, 200);
    auto& rec = *h.recording();
    // Two segments 4 wide, each reaching past its ends by half the width, the second in the last colour.
    const Color red = Color::rgb(0xFF0000), blue = Color::rgb(0x0000FF);
    auto line = h.stage().addChild<Polyline>(std::vector<Point>{{10, 10}, {30, 10}, {30, 50}}, 4.f,
                                             std::vector<Color>{red, blue});
    h.draw();
    ASSERT_EQ(rec.draws().size(), 1u);
    const auto& v = rec.draws()[0].vertices;
    ASSERT_EQ(v.size(), 8u);
    float left = 1e9f, top = 1e9f;
    for (int i = 0; i < 4; ++i) left = std::min(left, v[i].x), top = std::min(top, v[i].y);
    EXPECT_FLOAT_EQ(left, 8);
    EXPECT_FLOAT_EQ(top, 8);
    EXPECT_EQ(v[0].color, 0xff0000ffu);
    EXPECT_EQ(v[4].color, 0xffff0000u);
    EXPECT_EQ(line->bounds(), (Rect{8, 8, 24, 44})) << "as large as it is drawn";
    line->removeFromParent();

    // A half disc of one colour: a fan of its segments, as wide as the disc and half as high.
    auto half = FanMesh::sector(20, 0, std::numbers::pi_v<float>, blue, 8);
    h.stage().addChild(Ref<Node>(half));
    EXPECT_NEAR(half->width(), 40, 0.01);
    EXPECT_NEAR(half->height(), 20, 0.01);
    h.draw();
    ASSERT_EQ(rec.draws().size(), 1u);
    EXPECT_EQ(rec.draws()[0].indices.size(), 8u * 3);
    half->removeFromParent();

    // No texture draws nothing; a swapped one takes its size unless told to keep the old.
    auto image = h.stage().addChild<Image>();
    h.draw();
    EXPECT_TRUE(rec.draws().empty());
    image->setTexture(texture(rec, 30, 20));
    EXPECT_EQ(image->width(), 30);
    image->setTexture(texture(rec, 8, 8), false);
    EXPECT_EQ(image->width(), 30);
    h.draw();
    ASSERT_EQ(rec.draws().size(), 1u);
    EXPECT_FLOAT_EQ(rec.draws()[0].vertices[3].x, 30) << "stretched over the kept size";
}

TEST(NineSlice, CornersKeepTheirSizeAndAFlatCentreStretches) {
    Context ctx;
    Headless h(400, 400);
    auto& rec = *h.recording();
    auto panel = h.stage().addChild<NineSlice>(texture(rec, 30, 30), Rect{10, 15, 10, 0}, 300, 200);
    h.draw();
    ASSERT_EQ(rec.draws().size(), 1u);
    const auto& v = rec.draws()[0].vertices;
    EXPECT_EQ(v.size(), 9u * 4);
    float maxY = 0;
    for (auto& p : v) maxY = std::max(maxY, p.y);
    EXPECT_FLOAT_EQ(maxY, 200);
    // The middle row spans the height between the two corner rows.
    EXPECT_FLOAT_EQ(v[3 * 4].y, 15);
    EXPECT_FLOAT_EQ(v[3 * 4 + 2].y, 200 - 15);
    EXPECT_FLOAT_EQ(panel->width(), 300);
}

TEST(Tilt, TouchesAreTracedBackOntoThePlane) {
    Context ctx;
    Headless h(400, 400);
    auto table = h.stage().addChild<TiltContainer>();
    auto felt = table->addChild<Panel>();
    felt->resize(400, 400);
    table->setPivot(200, 200);
    table->setPosition(200, 200);
    table->setTilt(0.8f);
    Projection p{{200, 200}, 0.8f, 0, 1000};
    Point seen = p.apply({380, 20});
    Point back = p.unapply(seen);
    EXPECT_NEAR(back.x, 380, 0.01);
    EXPECT_NEAR(back.y, 20, 0.01);
    EXPECT_LT(seen.x, 380); // the far edge looks narrower
    h.tap(seen);
    EXPECT_FALSE(felt->phases.empty());
}

TEST(Frames, SixtyFramesMakeASecondAndClipsPlay) {
    Context ctx;
    FrameTimer t;
    Millis total = 0;
    for (int i = 0; i < 60; ++i) total += t.take();
    EXPECT_EQ(total, 1000);

    Headless h;
    auto& rec = *h.recording();
    std::vector<Ref<Texture>> frames{texture(rec, 4, 4), texture(rec, 4, 4), texture(rec, 4, 4)};
    auto clip = h.stage().addChild<MovieClip>(frames, 10);
    clip->setLoop(false);
    int completed = 0;
    clip->listen(*clip, events::COMPLETE, [&](const Event&) { ++completed; });
    h.advance(150);
    EXPECT_EQ(clip->currentFrame(), 1);
    h.advance(1000);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(completed, 1);
}
