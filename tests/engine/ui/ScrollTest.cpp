#include "engine/app/Headless.h"
#include "engine/core/Context.h"
#include "engine/display/Quad.h"
#include "engine/ui/Button.h"
#include "engine/ui/List.h"
#include "engine/ui/ScrollContainer.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

/// A vertical area of 200 × 100 over a column of ten buttons 40 high.
struct Column {
    Headless h{400, 400};
    Ref<ScrollContainer> area = h.stage().addChild<ScrollContainer>(Layout::column(0));
    std::vector<Ref<Button>> buttons;
    int taps = 0;
    Column() {
        area->resize(200, 100);
        for (int i = 0; i < 10; ++i) {
            auto b = area->addChild<Button>(make<Quad>(200, 40));
            b->onTriggered([this] { ++taps; });
            buttons.push_back(b);
        }
    }
    /// Frames until the area rests; how many it took.
    int settle() {
        int frames = 0;
        while (area->isScrolling() && frames < 600) h.frame(), ++frames;
        return frames;
    }
};

struct Row : Quad {
    Row() : Quad(0, 0) {}
};

} // namespace

TEST(ScrollContainer, ADragCancelsTheTapAndATapStillTaps) {
    Context ctx;
    Column c;
    EXPECT_FLOAT_EQ(c.area->maxScroll().y, 300);
    c.h.tap({100, 20});
    EXPECT_EQ(c.taps, 1);
    // Slowly, so that nothing coasts: the content follows the finger once it passed the threshold.
    c.h.drag({100, 90}, {100, 40}, 25);
    EXPECT_EQ(c.taps, 1);
    EXPECT_NE(c.buttons[2]->state(), ButtonState::Down); // its press was cancelled
    EXPECT_NEAR(c.area->scrollY(), 50 - 8, 2.5);
    // A sideways drag does not move a vertical area, and the button under it keeps the touch.
    c.settle();
    float y = c.area->scrollY();
    c.h.drag({20, 50}, {180, 50}, 10);
    EXPECT_FLOAT_EQ(c.area->scrollY(), y);
    EXPECT_EQ(c.taps, 2);
    // Touches outside the viewport miss the clipped rows.
    c.h.tap({100, 150});
    EXPECT_EQ(c.taps, 2);
}

TEST(ScrollContainer, InertiaCarriesAFlickAndEndsWithinTheContent) {
    Context ctx;
    Column c;
    c.h.drag({100, 90}, {100, 30}, 4); // about 900 units a second
    const float released = c.area->scrollY();
    c.h.frame();
    EXPECT_GT(c.area->scrollY(), released);
    // A tap on the moving area stops it and taps nothing.
    c.h.tap({100, 50});
    EXPECT_EQ(c.taps, 0);
    EXPECT_FALSE(c.area->isScrolling());
    c.h.drag({100, 90}, {100, 30}, 4);
    const float again = c.area->scrollY();
    const int frames = c.settle();
    EXPECT_GT(frames, 10);
    const float rest = c.area->scrollY();
    EXPECT_GT(rest, again + 40);
    EXPECT_LE(rest, 300);
    c.h.advance(500);
    EXPECT_FLOAT_EQ(c.area->scrollY(), rest);
    // The wheel moves it too, a notch at a time.
    c.area->scrollTo({0, 100});
    c.h.stage().wheel({100, 50}, 0, 1);
    EXPECT_FLOAT_EQ(c.area->scrollY(), 40);
    // A finger that rests before it lifts leaves no speed behind.
    c.area->scrollTo({0, 100});
    c.h.press({100, 90});
    for (int i = 1; i <= 4; ++i) c.h.frame(), c.h.move({100, 90 - 15.f * i});
    c.h.advance(200);
    c.h.release({100, 30});
    const float held = c.area->scrollY();
    c.h.advance(300);
    EXPECT_FLOAT_EQ(c.area->scrollY(), held);
    // Pulled past the start, it gives by half and springs back.
    c.area->scrollTo({0, 0});
    c.h.press({100, 10});
    for (int i = 1; i <= 40; ++i) c.h.frame(), c.h.move({100, 10 + 2.f * i});
    EXPECT_FLOAT_EQ(c.area->scrollY(), -(80 - 8) / 2.f);
    c.h.release({100, 90});
    c.settle();
    EXPECT_FLOAT_EQ(c.area->scrollY(), 0);
}

TEST(ScrollContainer, BothWaysFollowsTheFingerAndEachWheel) {
    Context ctx;
    Headless h(400, 400);
    // A map of 3 × 3 tiles of 100 seen through 150 × 150.
    auto map = h.stage().addChild<ScrollContainer>(Layout::tiledRows(0).tilesPerLine(3), ScrollContainer::Both);
    map->resize(150, 150);
    for (int i = 0; i < 9; ++i) map->addChild<Quad>(100, 100);
    EXPECT_EQ(map->maxScroll(), (Point{150, 150}));
    h.drag({140, 140}, {60, 100}, 25); // slowly, so that nothing coasts
    EXPECT_GT(map->scrollX(), 60);
    EXPECT_GT(map->scrollY(), 25);
    // The plain wheel scrolls down and up, the sideways wheel across: each on its own axis.
    map->scrollTo({100, 100});
    h.stage().wheel({75, 75}, 0, 1);
    EXPECT_EQ(map->scrollPosition(), (Point{100, 40}));
    h.stage().wheel({75, 75}, -1, 0);
    EXPECT_EQ(map->scrollPosition(), (Point{150, 40}));
    map->scrollToEnd();
    EXPECT_EQ(map->scrollPosition(), (Point{150, 150}));
}

TEST(ScrollContainer, PagesSnapTurnAndCount) {
    Context ctx;
    Headless h;
    auto pager = h.stage().addChild<ScrollContainer>(
        Layout::tiledRows(0).paged(Layout::Horizontal).align(Layout::Center, Layout::Center),
        ScrollContainer::Horizontal);
    pager->resize(100, 50);
    pager->setPaging(true);
    for (int i = 0; i < 5; ++i) pager->addChild<Quad>(40, 40);
    EXPECT_EQ(pager->pageCount(), 3); // two tiles a page
    auto settle = [&] {
        while (pager->isScrolling()) h.frame();
        return pager->pageIndex();
    };
    h.drag({80, 25}, {40, 25}, 30); // 40 % of a page, slowly: back
    EXPECT_EQ(settle(), 0);
    EXPECT_FLOAT_EQ(pager->scrollX(), 0);
    h.drag({80, 25}, {20, 25}, 30); // 60 %: on
    EXPECT_EQ(settle(), 1);
    EXPECT_FLOAT_EQ(pager->scrollX(), 100);
    h.drag({60, 25}, {35, 25}, 2); // a flick of a quarter page: on
    EXPECT_EQ(settle(), 2);
    h.drag({20, 25}, {90, 25}, 2);
    EXPECT_EQ(settle(), 1);
    pager->scrollToPage(0, 0);
    EXPECT_EQ(pager->pageIndex(), 0);
    pager->scrollToEnd();
    EXPECT_EQ(pager->pageIndex(), 2);
    // The wheel turns one page a notch, and passes on when there is none.
    h.stage().wheel({50, 25}, 0, 1);
    EXPECT_EQ(settle(), 1);
    // The tiles of a page are centred in it; the fifth sits alone on the third.
    EXPECT_FLOAT_EQ(pager->content().childAt(4)->bounds().x, 200 + 30);
}

TEST(List, TenThousandRowsHoldOnlyTheRowsInSight) {
    Context ctx;
    Headless h(400, 600);
    auto list = h.stage().addChild<List>();
    list->resize(300, 400);
    list->setGap(5);
    int binds = 0;
    list->setRows<Row>([&](Row& row, int i) {
        ++binds;
        row.resize(300, i % 2 ? 60.f : 35.f); // heights differ
        row.setName(std::to_string(i));
    });
    list->setCount(10000);
    EXPECT_LE(list->rowViews(), 10);
    EXPECT_EQ(list->rowAt(0)->name(), "0");
    EXPECT_FLOAT_EQ(list->rowAt(1)->y(), 40);
    EXPECT_FLOAT_EQ(list->rowAt(2)->y(), 105);
    // Far down, the same few views show other rows, each where its measured neighbours end.
    list->scrollToIndex(7001);
    Node* row = list->rowAt(7001);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name(), "7001");
    Node* next = list->rowAt(7002);
    ASSERT_NE(next, nullptr);
    EXPECT_FLOAT_EQ(next->y(), row->y() + 60 + 5);
    EXPECT_EQ(list->rowAt(10), nullptr);
    // Dragging through the list reuses views rather than making more.
    for (int i = 0; i < 5; ++i) h.drag({150, 350}, {150, 50}, 10);
    while (list->isScrolling()) h.frame();
    EXPECT_LE(list->rowViews(), 10);
    EXPECT_LE(list->content().numChildren(), 10);
    EXPECT_LT(binds, 400);
    // To the end: the last row ends at the bottom.
    list->scrollToEnd();
    ASSERT_NE(list->rowAt(9999), nullptr);
    EXPECT_NEAR(list->rowAt(9999)->boundsIn(list.get()).bottom(), 400, 0.5);
}

TEST(List, RowsInSightStayUnderTheFingerAsRowsAboveAreMeasured) {
    Context ctx;
    Headless h(400, 600);
    auto list = h.stage().addChild<List>();
    list->resize(300, 400);
    list->setRows<Row>([](Row& row, int i) {
        row.resize(300, i % 3 ? 20.f : 90.f); // rows far from the first are far from their estimate
        row.setName(std::to_string(i));
    });
    list->setCount(10000);
    list->scrollToIndex(7001);
    // Dragged back up, each row in sight moves exactly as far as the finger, also as the rows that
    // come into sight above turn out taller or shorter than the estimate.
    h.press({150, 50});
    for (int i = 1; i <= 10; ++i) h.frame(), h.move({150, 50 + 2.f * i}); // past the threshold
    for (int i = 1; i <= 50; ++i) {
        Node* row = list->rowAt(7003);
        ASSERT_NE(row, nullptr);
        const float before = row->boundsIn(nullptr).y;
        h.frame();
        h.move({150, 70 + 5.f * i});
        ASSERT_EQ(list->rowAt(7003), row) << i;
        EXPECT_NEAR(row->boundsIn(nullptr).y - before, 5, 0.1) << i;
    }
    h.release({150, 320});
    EXPECT_LE(list->rowViews(), 40);
}

TEST(List, KindsStretchAndEndAlignment) {
    Context ctx;
    Headless h;
    auto list = h.stage().addChild<List>();
    list->resize(300, 400);
    list->setGap(15);
    list->setPadding({.bottom = 10});
    list->setEndAligned(true);
    list->setStretch(true);
    std::vector<int> kinds = {0, 1, 1};
    list->setRows(
        [](int kind) {
            auto bubble = make<Button>(make<Quad>(50, 50, Color::rgb(kind ? 0xFF0000 : 0x00FF00)));
            bubble->setName(kind ? "user" : "admin");
            return Ref<Node>(bubble);
        },
        [](Node&, int) {}, [&](int i) { return kinds[std::size_t(i)]; });
    list->setCount(3);
    // A short chat sits just above the bottom, with room for the padding under it.
    EXPECT_FLOAT_EQ(list->rowAt(2)->boundsIn(list.get()).bottom(), 390);
    EXPECT_FLOAT_EQ(list->rowAt(1)->boundsIn(list.get()).bottom(), 390 - 50 - 15);
    EXPECT_EQ(list->rowAt(0)->name(), "admin");
    EXPECT_EQ(list->rowAt(2)->name(), "user");
    EXPECT_FLOAT_EQ(list->rowAt(0)->width(), 300);
    // Appending keeps the rows known and moves them up.
    kinds.push_back(0);
    list->setCount(4);
    EXPECT_EQ(list->rowAt(3)->name(), "admin");
    EXPECT_FLOAT_EQ(list->rowAt(3)->boundsIn(list.get()).bottom(), 390);
    EXPECT_EQ(list->rowViews(), 4);

    // Sideways, from the left, rows centred across.
    auto strip = h.stage().addChild<List>(Orientation::Horizontal);
    strip->resize(275, 60);
    strip->setGap(3);
    strip->setAlign(Layout::Center);
    strip->setRows<Row>([](Row& cell, int) { cell.resize(56, 56); });
    strip->setCount(7);
    EXPECT_FLOAT_EQ(strip->rowAt(1)->x(), 59);
    EXPECT_FLOAT_EQ(strip->rowAt(1)->y(), 2);
    EXPECT_EQ(strip->rowAt(5), nullptr);
    EXPECT_FLOAT_EQ(strip->maxScroll().x, 7 * 56 + 6 * 3 - 275);
}
