/*
 * Checks where a layout group puts its children and how large its box becomes. The first test runs
 * a table of layouts: for each case it builds a fresh group, fills it with quads and compares
 * their bounds and the box with the expected numbers. The second keeps groups on a headless stage
 * and changes children after they were placed, separating what takes effect at once from what
 * waits for a refresh or a draw.
 */
#include "engine/app/Headless.h"
#include "engine/core/Context.h"
#include "engine/display/Quad.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

using namespace eng;

namespace {

// One child to build: its unscaled size, its scale and whether it is shown. A 20 wide item at
// scale 0.5 is expected to take 10.
struct Item {
    float w, h, scale = 1;
    bool visible = true;
};

struct Case {
    const char* name;
    Layout layout;
    // Zero leaves that axis to the content: the padded row expects 10 + 20 + 5 + 30 + 10 = 75
    // across.
    float boxW, boxH;
    std::vector<Item> items;
    // Holds no entry for an invisible item, so it can be shorter than `items`.
    std::vector<Point> at; // top-left of each visible item's bounds
    Point size;            // the group's box
};

} // namespace

TEST(Layout, PlacesChildrenByTheRule) {
    using L = Layout;
    // In the wrapping case the cells are 30 wide, the largest tile. Three need 110 with gaps and
    // exceed 100, so two go in a row, 70 wide and starting at 15; a 20 wide tile centred in its
    // cell lands at 20.
    const std::vector<Case> cases = {
        {"row with gap and padding", L::row(5).pad(10), 0, 0, {{20, 10}, {30, 20}}, {{10, 10}, {35, 10}}, {75, 40}},
        {"cards overlap by 45",
         L::row(-45),
         0,
         0,
         {{65, 94}, {65, 94}, {65, 94}},
         {{0, 0}, {20, 0}, {40, 0}},
         {105, 94}},
        {"action bar right and bottom",
         L::row(8).align(L::End, L::End),
         300,
         60,
         {{50, 40}, {60, 60}},
         {{182, 20}, {240, 0}},
         {300, 60}},
        {"row centred both ways",
         L::row(10).align(L::Center, L::Center),
         100,
         50,
         {{20, 10}, {20, 30}},
         {{25, 20}, {55, 10}},
         {100, 50}},
        {"column centred across, 5 apart",
         L::column(5).align(L::Center, L::Start),
         220,
         150,
         {{100, 20}, {200, 30}},
         {{60, 0}, {10, 25}},
         {220, 150}},
        {"scaled children take the room they show",
         L::row(0),
         0,
         0,
         {{20, 20, 2}, {20, 20, 0.5f}},
         {{0, 0}, {40, 0}},
         {50, 40}},
        {"invisible children take none",
         L::column(4),
         0,
         0,
         {{10, 10}, {10, 10, 1, false}, {10, 10}},
         {{0, 0}, {0, 14}},
         {10, 24}},
        {"tiled rows wrap and centre the block",
         L::tiledRows(10).align(L::Center, L::Start),
         100,
         0,
         {{20, 20}, {20, 20}, {30, 30}, {30, 30}},
         {{20, 5}, {60, 5}, {15, 40}, {55, 40}},
         {100, 70}},
        {"two tiles a row, gaps of their own",
         L::tiledRows().gaps(4, 40).tilesPerLine(2),
         0,
         0,
         {{10, 10}, {10, 10}, {10, 10}},
         {{0, 0}, {14, 0}, {0, 50}},
         {24, 60}},
        {"tiled columns fill downwards first",
         L::tiledColumns(0),
         0,
         25,
         {{10, 10}, {10, 10}, {10, 10}},
         {{0, 0}, {0, 10}, {10, 0}},
         {20, 25}},
        {"tiles paged side by side",
         L::tiledRows(0).paged(L::Horizontal),
         20,
         10,
         {{10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}},
         {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}},
         {20, 10}},
    };
    for (const auto& c : cases) {
        // Declared before the group and the quads, so it is destroyed after them.
        Context ctx;
        auto group = make<LayoutGroup>(c.layout);
        group->resize(c.boxW, c.boxH);
        std::vector<Ref<Quad>> quads;
        for (const auto& it : c.items) {
            auto q = make<Quad>(it.w, it.h);
            q->setScale(it.scale);
            q->setPivot(it.w / 2, it.h / 2); // a pivot moves the node, not the place of its bounds
            q->setVisible(it.visible);
            group->addChild(Ref<Node>(q));
            // Keeps the indices of `quads` in step with `c.at`.
            if (it.visible) quads.push_back(q);
        }
        // Guards the indexing below; a mismatch ends the whole test, including the cases still to
        // come.
        ASSERT_EQ(quads.size(), c.at.size()) << c.name;
        for (std::size_t i = 0; i < quads.size(); ++i) {
            // Bounds rather than x and y, which the centred pivot shifts.
            Rect b = quads[i]->bounds();
            EXPECT_FLOAT_EQ(b.x, c.at[i].x) << c.name << " item " << i;
            EXPECT_FLOAT_EQ(b.y, c.at[i].y) << c.name << " item " << i;
        }
        EXPECT_FLOAT_EQ(group->boxWidth(), c.size.x) << c.name;
        EXPECT_FLOAT_EQ(group->boxHeight(), c.size.y) << c.name;
    }
}

TEST(Layout, FollowsChildrenThatChangeAndRefreshesOnDemand) {
    Context ctx;
    Headless h;
    auto row = h.stage().addChild<LayoutGroup>(Layout::row(10));
    auto a = row->addChild<Quad>(20, 20);
    auto b = row->addChild<Quad>(20, 20);
    EXPECT_FLOAT_EQ(b->x(), 30); // at once, before any drawing
    // `a` still holds a reference, so the quad outlives its removal and can be added again.
    row->removeChild(a.get());
    EXPECT_FLOAT_EQ(b->x(), 0);
    // Index 1 puts it behind `b`, hence 20 + 10 = 30.
    row->addChildAt(Ref<Node>(a), 1);
    EXPECT_FLOAT_EQ(a->x(), 30);
    // A child that changes its own size behind the group's back: seen before the next drawing,
    // or at once on refresh.
    b->resize(50, 20);
    row->refresh();
    EXPECT_FLOAT_EQ(a->x(), 60);
    b->resize(5, 20);
    h.draw();
    EXPECT_FLOAT_EQ(a->x(), 15);
    // A tween that moves a child is not undone: only sizes are watched.
    a->setY(-30);
    h.draw();
    EXPECT_FLOAT_EQ(a->y(), -30);
    // A control that changes its size tells its group at once.
    auto bar = h.stage().addChild<LayoutGroup>(Layout::row(0));
    auto first = bar->addChild<Button>();
    auto second = bar->addChild<Button>();
    first->resize(40, 10);
    // Neither refresh nor draw comes between, unlike with the plain quads above.
    EXPECT_FLOAT_EQ(second->x(), 40);
    EXPECT_FLOAT_EQ(bar->boxWidth(), 40);
    // Nested groups are brought up to date from the inside out.
    auto outer = h.stage().addChild<LayoutGroup>(Layout::column(0));
    auto inner = outer->addChild<LayoutGroup>(Layout::row(0));
    auto below = outer->addChild<Quad>(10, 10);
    auto cell = inner->addChild<Quad>(10, 10);
    cell->resize(10, 40);
    h.draw();
    // The inner row must grow from 10 to 40 before the outer column places `below`; the other
    // order would leave it at 10 for this draw.
    EXPECT_FLOAT_EQ(below->y(), 40);
}
