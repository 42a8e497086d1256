/*
 * Checks the pie-shaped mesh of a QuadSection and the CountDownPlayer ring against tables of
 * worked cases. The mesh test sets a ratio and compares the vertices with border points computed
 * by hand. The ring tests create a fakes::Run before the ring and then advance its clock
 * themselves, so the tick at which a ring hides can be pinned exactly.
 */
#include "game/Fakes.h"
#include "game/QuadSection.h"
#include "game/view/play/CountDownPlayer.h"

#include <cmath>

using namespace game;

TEST(QuadSection, SweepsClockwiseFromTwelveOClock) {
    struct Case {
        float ratio;
        std::vector<eng::Point> border;
    };
    // At .9 the sweep ends 36 degrees short of twelve o'clock, so its last point on the top edge
    // is x = 50 - 50 * tan(36°) = 13.67. Ratios above 1 give the full outline; zero, negative and
    // NaN give no vertices.
    for (const Case& c : {
             Case{0, {}},
             Case{-1, {}},
             Case{std::nanf(""), {}},
             Case{.125f, {{50, 0}, {100, 0}}},
             Case{.25f, {{50, 0}, {100, 0}, {100, 50}}},
             Case{.5f, {{50, 0}, {100, 0}, {100, 100}, {50, 100}}},
             Case{.9f, {{50, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}, {13.67f, 0}}},
             Case{1, {{50, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}, {50, 0}}},
             Case{3, {{50, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}, {50, 0}}},
         }) {
        QuadSection section(100, 100);
        section.setRatio(c.ratio);
        const auto& v = section.vertices();
        ASSERT_EQ(v.size(), c.border.empty() ? 0 : c.border.size() + 1) << c.ratio;
        if (v.empty()) continue;
        EXPECT_EQ(v[0], (eng::Point{50, 50}));
        for (std::size_t i = 0; i < c.border.size(); ++i) {
            EXPECT_NEAR(v[i + 1].x, c.border[i].x, .01) << c.ratio << " vertex " << i + 1;
            EXPECT_NEAR(v[i + 1].y, c.border[i].y, .01) << c.ratio << " vertex " << i + 1;
        }
        EXPECT_LE(v.size(), QuadSection::kMaxVertices);
        // Triangles share the centre, v[0]: a full section has 7 vertices, so 5 triangles and 15
        // indices.
        EXPECT_EQ(section.indices().size(), 3 * (v.size() - 2));
        EXPECT_LE(section.indices().size(), QuadSection::kMaxIndices);
    }
}

TEST(CountDownPlayer, StepsATenthOfASecondAtATimeAndHidesWhenFull) {
    struct Case {
        double max, begin;
        int ticks;
        double firstRatio;
    };
    // ticks is the time left in tenths of a second, rounded up: 15 - 4.25 = 10.75 s takes 108. A
    // start at or past max still takes one tick, and its ratio is not clamped: 20 / 15 = 4/3.
    for (const Case& c : {Case{15, 0, 150, 0}, Case{15, 5, 100, 1 / 3.}, Case{30, 10.5, 195, .35},
                          Case{15, 4.25, 108, 4.25 / 15}, Case{15, 15, 1, 1}, Case{15, 20, 1, 4 / 3.}}) {
        fakes::Run run;
        auto ring = eng::make<CountDownPlayer>();
        ring->starTime(c.max, c.begin);
        EXPECT_NEAR(ring->ratio(), c.firstRatio, 1e-6);
        EXPECT_DOUBLE_EQ(ring->getTime(), std::floor(c.begin * 1000));
        run.ctx.clock().advance(eng::Millis(c.ticks - 1) * 100);
        EXPECT_TRUE(ring->visible()) << c.max << " " << c.begin;
        run.ctx.clock().advance(100);
        EXPECT_FALSE(ring->visible()) << c.max << " " << c.begin;
        EXPECT_FALSE(ring->running());
        EXPECT_GE(ring->ratio(), 1 - 1e-6);
    }
}

TEST(CountDownPlayer, StopsWithoutHidingAndStartsAfresh) {
    fakes::Run run;
    auto ring = eng::make<CountDownPlayer>();
    ring->starTime(30);
    run.ctx.clock().advance(1'000);
    ring->stopTimer();
    EXPECT_EQ(ring->ratio(), 0);
    EXPECT_TRUE(ring->visible());
    run.ctx.clock().advance(60'000);
    EXPECT_TRUE(ring->visible()) << "a stopped ring does not run out";
    ring->starTime(1);
    ring->starTime(1); // a restart never leaves a second timer
    // Five steps of 0.1 s out of 1 s make .5; steps counted twice would already have filled the
    // ring.
    run.ctx.clock().advance(500);
    EXPECT_NEAR(ring->ratio(), .5, 1e-6);
}

TEST(CountDownPlayer, AnAbsurdTimeGoneStillRunsOut) {
    fakes::Run run;
    auto ring = eng::make<CountDownPlayer>();
    ring->starTime(30, 1e300);
    run.ctx.clock().advance(100);
    EXPECT_FALSE(ring->visible()) << "gone already: full, and hidden at the first tick";
    // The run before left the ring hidden, which would spoil the visibility checks of the next
    // one.
    ring->setVisible(true);
    ring->starTime(30, std::nan(""));
    EXPECT_EQ(ring->getTime(), 0);
    run.ctx.clock().advance(29'900);
    EXPECT_TRUE(ring->visible());
    run.ctx.clock().advance(100);
    EXPECT_FALSE(ring->visible()) << "an unreadable time counts from the start";
}
