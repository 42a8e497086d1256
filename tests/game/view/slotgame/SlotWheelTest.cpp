/*
 * Tests the slot reels from single cells up to a whole spin, on an eng::Context whose clock the
 * tests advance by hand. SlotReelSpin::begin sets the wheels turning on strips of symbols, answer
 * hands them the result, and settle stops them at once. A wheel announces its own stop, and the
 * matrix announces one end for the whole set; Reels records both. The remaining cases check the
 * strip arithmetic, the error texts, the win effect, the choice of symbol class and the curve of
 * the stop easing.
 */
#include "engine/core/Context.h"
#include "game/model/MainData.h"
#include "game/view/effect/ExtendedTransisions.h"
#include "game/view/minigame/slot/dedaroro/SlotHKIcon.h"
#include "game/view/slotgame/bacaytamba/SlotBaCayTambaItemSlot.h"
#include "game/view/slotgame/ridarovorivevod/RiDaRovorIvevOdItemSlot.h"
#include "game/view/slotgame/ridizev/RidIzevItemSlot.h"
#include "game/view/slotgame/slotbase/SlotItemAnimated.h"
#include "game/view/slotgame/slotbase/SlotReelSpin.h"
#include "game/view/slotgame/slotbase/SlotWheelMatrixBase.h"
#include "game/view/slotgame/slotbase/SlotWheelRotationRealisticBase.h"
#include "game/view/slotgame/vuvadar/VuVaDarItemSlot.h"
#include "game/view/slotgame/z23vietnam/Z23ItemSlot.h"
#include "game/view/slotgame/zuzavezariv/ZuzaveZarivItemSlot.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace game {
namespace {

using Driver = SlotWheelRotationRealisticBase;

// The textures have no data, only a size, but each is an object of its own, so comparing pointers
// tells which symbol a cell shows. The default height of 120 is the row pitch that the position
// checks use.
std::vector<eng::Ref<eng::Texture>> icons(int count, float w = 150, float h = 120) {
    std::vector<eng::Ref<eng::Texture>> out;
    for (int i = 0; i < count; ++i)
        out.push_back(eng::make<eng::Texture>(eng::Ref<eng::TextureData>{}, eng::Rect{0, 0, w, h}));
    return out;
}

// Returns the message of what `f` throws, or an empty text when it returns normally, so comparing
// with an expected message also fails if nothing was thrown.
template <class F>
std::string thrown(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

struct Reels {
    // Declared first, so it is built before the wheels that run on its clock and destroyed after
    // them.
    eng::Context context;
    std::vector<eng::Ref<SlotWheelBase>> wheels;
    eng::Ref<SlotWheelMatrixBase> matrix;
    // Ends of the whole matrix, expected once per spin, against `stops`, which takes the clock
    // time of each single wheel's stop.
    int ends = 0;
    std::vector<eng::Millis> stops;

    explicit Reels(int count = 5, int strip = 7) {
        ExtendedTransisions::RegisterDefaults();
        MainData::getInstall().nameScreen = "slot_vuvadar";
        for (int i = 0; i < count; ++i) {
            auto w = eng::make<SlotWheelBase>(3, icons(strip), 0.f);
            w->setRotationHandler(eng::make<Driver>(*w));
            // The listeners capture `this`, so a Reels object must stay where it was built.
            w->addListener(context.instance<eng::Owner>(), SlotWheelBase::EVENT_END_ROTATION,
                           [this](const eng::Event&) { stops.push_back(context.clock().now()); });
            wheels.push_back(w);
        }
        matrix = eng::make<SlotWheelMatrixBase>(wheels);
        matrix->addListener(context.instance<eng::Owner>(), SlotWheelMatrixBase::EVENT_END_ROTATION,
                            [this](const eng::Event&) { ++ends; });
    }
    void run(eng::Millis ms) {
        // Time passes in whole 16 ms frames, rounded up: run(1000) makes 63 frames, 1008 ms.
        for (eng::Millis t = 0; t < ms; t += 16) context.clock().advance(16);
    }
    /// A spin as the 20-line views start it: result rows, then seven fillers.
    void spin(const std::vector<std::vector<int>>& rows) {
        std::vector<std::vector<int>> strips;
        for (const auto& r : rows) {
            auto s = r;
            // The fillers are 0 to 6, valid for the default seven textures: the row {0, 1, 2}
            // becomes {0, 1, 2, 0, 1, 2, 3, 4, 5, 6}.
            for (int f = 0; f < 7; ++f) s.push_back(f % 7);
            strips.push_back(s);
        }
        SlotReelSpin::begin(wheels, strips, 0.2);
    }
};

TEST(SlotWheel, ANewReelShowsTheFirstTexturesAndHoldsTheDefault) {
    eng::Context context;
    auto table = icons(7, 100, 100);
    SlotWheelBase reel(3, table, 10.f);
    EXPECT_EQ(reel.img_icons()[2].image().image().texture().get(), table[2].get());
    // The values of a new reel are 0 in spite of the pictures: row 2 shows texture 2 but still
    // reads 0.
    EXPECT_EQ(reel.get(2), 0);
    // Row y is row * (height + gap): 1 * (100 + 10) = 110, then 220.
    EXPECT_EQ(reel.img_icons()[1].image().y(), 110);
    EXPECT_EQ(reel.img_icons()[2].image().y(), 220);
    EXPECT_EQ(reel.pitch(), 110);
    EXPECT_EQ(thrown([&] { (void)reel.get(3); }), "ERR_RULLO_GET_1 - invalid row passed during the set, row: 3");
    EXPECT_EQ(thrown([&] { reel.set(1, 7); }), "ERR_RULLO_SET_2 - invalid value passed during the set, value: 7");
    // With false as the third argument the range check is skipped, so 7 is stored although the
    // textures end at index 6.
    reel.set(1, 7, false);
    EXPECT_EQ(reel.get(1), 7);

    auto uneven = icons(7, 100, 100);
    uneven[1] = eng::make<eng::Texture>(eng::Ref<eng::TextureData>{}, eng::Rect{0, 0, 100, 90});
    // Only the start of the message is compared; rfind with position 0 matches nowhere else.
    EXPECT_EQ(thrown([&] { SlotWheelBase bad(3, uneven, 0.f); }).rfind("ERR_RULLO_RESIZE_4", 0), 0u);
    EXPECT_EQ(thrown([&] { SlotWheelBase bad(0, table, 0.f); }),
              "ERR_RULLO_1 - invalid cols passed during the initialization");
}

TEST(SlotWheel, ValuesGoInRowByRow) {
    eng::Context context;
    auto a = eng::make<SlotWheelBase>(3, icons(7), 0.f), b = eng::make<SlotWheelBase>(3, icons(7), 0.f);
    SlotWheelMatrixBase matrix({a, b});
    // Value i goes to wheel i % 2, row i / 2: value 3 lands in the second wheel, row 1.
    SlotWheelMatrixBase::set_values(matrix, {0, 1, 2, 3, 4, 5});
    EXPECT_EQ((std::vector<int>{a->get(0), a->get(1), a->get(2)}), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ((std::vector<int>{b->get(0), b->get(1), b->get(2)}), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(thrown([] { SlotWheelMatrixBase none({}); }), "WheelMatrix_3 - Invalid argument, length: 0");
}

TEST(SlotWheel, TheTargetGoesWhereTheStopWillShowIt) {
    struct Case {
        int strip, off;
        std::vector<int> slots;
    };
    // The first target slot is (strip - off) modulo strip, the other two follow it. For 13 and 8
    // that is 5; for 13 and 20 it is -7, wrapped to 6; for 8 and 14 it is -6, wrapped to 2. An
    // offset longer than the strip passes its end and must still land on the right slots.
    for (const Case& c : {Case{13, 8, {5, 6, 7}}, Case{13, 20, {6, 7, 8}}, Case{8, 8, {0, 1, 2}},
                          Case{8, 11, {5, 6, 7}}, Case{8, 14, {2, 3, 4}}}) {
        eng::Context context;
        SlotWheelBase reel(3, icons(7), 0.f);
        Driver driver(reel);
        // The strip length counts the three visible cells too, so a strip of 13 is given 10 icons.
        driver.SetIcons(std::vector<int>(std::size_t(c.strip - 3), 1));
        driver.SetTransition("linear", c.off, 1);
        EXPECT_EQ(driver.targetSlots(), c.slots) << c.strip << " " << c.off;
    }
    EXPECT_EQ(SlotReelSpin::offIconsOf(3, 0.2), 17);
    EXPECT_EQ(SlotReelSpin::offIconsOf(4, 0.2), 20);
    EXPECT_EQ(SlotReelSpin::offIconsOf(3, 0.1), 12);
}

TEST(SlotWheel, ReelsStopFromTheLeftOnExactlyTheResult) {
    Reels reels;
    const std::vector<std::vector<int>> result = {{0, 1, 2}, {3, 4, 5}, {6, 0, 1}, {2, 3, 4}, {5, 6, 0}};
    reels.spin(result);
    EXPECT_EQ(reels.wheels[0]->state(), SlotWheelBase::_ROTATING_);
    EXPECT_EQ(thrown([&] { reels.wheels[0]->rotation_handler()->SetIcons({1}); }),
              "SetIcons_1 - you cant initialize the rotation till it ends");
    // The reels turn without an answer for a second, as they would while a server is slow to
    // reply.
    reels.run(1000);
    SlotReelSpin::answer(reels.wheels, result);
    reels.run(3000);

    ASSERT_EQ(reels.stops.size(), 5u);
    EXPECT_TRUE(std::is_sorted(reels.stops.begin(), reels.stops.end()));
    EXPECT_EQ(reels.ends, 1);
    // The whole spin, from the result to the last stop, lasts what a player expects of a slot.
    EXPECT_GE(reels.stops.back(), 2000);
    EXPECT_LE(reels.stops.back(), 2600);
    for (std::size_t w = 0; w < 5; ++w) {
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(reels.wheels[w]->get(r), result[w][std::size_t(r)]);
            EXPECT_EQ(reels.wheels[w]->img_icons()[std::size_t(r)].image().image().texture().get(),
                      reels.wheels[w]->icons()[std::size_t(result[w][std::size_t(r)])].get());
            // A stopped reel must rest exactly on the grid, with no remainder of the rotation left
            // in its position.
            EXPECT_EQ(reels.wheels[w]->img_icons()[std::size_t(r)].image().y(), float(120 * r));
        }
        EXPECT_EQ(reels.wheels[w]->numChildren(), 3); // the hidden cell is gone
    }

    // The next spin starts from the values shown, without a jump.
    reels.spin(result);
    // The first value of the new strip is result[1][0], the symbol that reel 1 already shows in
    // its top row.
    EXPECT_EQ(reels.wheels[1]->rotation_handler()->rotation_values()[0], 3);
}

TEST(SlotWheel, ALongStalledFrameStillStopsEveryReel) {
    Reels reels;
    const std::vector<std::vector<int>> result(5, {1, 1, 1});
    reels.spin(result);
    reels.run(1000);
    SlotReelSpin::answer(reels.wheels, result);
    // One frame of several seconds: a neighbour that finished within it counts as in step.
    for (int i = 0; i < 10; ++i) reels.context.clock().advance(5000);
    EXPECT_EQ(reels.stops.size(), 5u);
    EXPECT_EQ(reels.ends, 1);
}

TEST(SlotWheel, AReelWaitsWhileItsNeighbourTurns) {
    Reels reels(2);
    reels.spin({{1, 1, 1}, {2, 2, 2}});
    reels.run(500);
    // Only the right reel has its answer: it keeps turning with its left neighbour.
    reels.wheels[1]->rotation_handler()->setTarget({2, 2, 2});
    reels.wheels[1]->rotation_handler()->gotAnswer();
    reels.run(3000);
    // Having its answer is not enough: three more seconds pass and the right reel has still not
    // stopped, because the left one has no answer.
    EXPECT_TRUE(reels.stops.empty());
    // The right reel is answered a second time here, which must not disturb it; both then stop.
    SlotReelSpin::answer(reels.wheels, {{1, 1, 1}, {2, 2, 2}});
    reels.run(3000);
    EXPECT_EQ(reels.stops.size(), 2u);
}

TEST(SlotWheel, SettlingStopsAReelOnItsResultAtOnce) {
    Reels reels(1);
    reels.spin({{4, 5, 6}});
    reels.run(300);
    // Only the target is given, not gotAnswer(): settle() needs no more than that.
    reels.wheels[0]->rotation_handler()->setTarget({4, 5, 6});
    SlotReelSpin::settle(reels.wheels);
    EXPECT_EQ(reels.wheels[0]->state(), SlotWheelBase::_STABLE_);
    EXPECT_EQ(reels.wheels[0]->get(0), 4);
    EXPECT_EQ(reels.wheels[0]->get(2), 6);
    // The clock has not moved since settle(), so the end event must have been sent from within the
    // call.
    EXPECT_EQ(reels.ends, 1);
    reels.run(2000); // nothing left running
    EXPECT_EQ(reels.ends, 1);
}

TEST(SlotWheel, AForcedStopEndsOnTheResultWithinTheStop) {
    Reels reels(1);
    auto* driver = reels.wheels[0]->rotation_handler();
    reels.spin({{4, 5, 6}});
    reels.run(300);
    // With a loop point the stop waits for the answer.
    EXPECT_EQ(thrown([&] { driver->forceStop(); }), "forceStop: can't do forceStop");
    // Once the target and the answer are both in, the same forceStop() is accepted.
    driver->setTarget({4, 5, 6});
    driver->gotAnswer();
    driver->forceStop(0.5);
    // The target is in the slots that the eased run alone reaches, at once.
    EXPECT_TRUE(driver->targetWritten());
    EXPECT_EQ(driver->state(), Driver::_STOPPING_);
    reels.run(300); // the half of the 0.5 s stop that is left, and a frame
    ASSERT_EQ(reels.ends, 1);
    EXPECT_EQ((std::vector<int>{reels.wheels[0]->get(0), reels.wheels[0]->get(1), reels.wheels[0]->get(2)}),
              (std::vector<int>{4, 5, 6}));
    reels.run(2000); // no loop or extra run was left behind
    EXPECT_EQ(reels.ends, 1);

    // The base driver takes no answer.
    SlotWheelBase reel(3, icons(7), 0.f);
    SlotWheelRotationBase base(reel);
    EXPECT_EQ(thrown([&] { base.gotAnswer(); }),
              "Call the correct GotAnswer. Cast to WheelRotationRealistic or whatever");
}

TEST(SlotWheel, ANewTextureEndsTheWinEffect) {
    eng::Context context;
    auto table = icons(7);
    SlotItemAnimated item(table[0], SlotItemAnimated::Effect::ShrinkFade);
    item.showWin();
    // 20 frames make 320 ms, enough for the shrink to be visible in the scale.
    for (int i = 0; i < 20; ++i) context.clock().advance(16);
    EXPECT_LT(item.image().scaleX(), 1.f);
    item.setTexture(table[1]);
    // One more frame after the change: an effect still running would write scale, alpha or
    // rotation again.
    context.clock().advance(16);
    EXPECT_EQ(item.image().scaleX(), 1.f);
    EXPECT_EQ(item.image().alpha(), 1.f);
    EXPECT_EQ(item.image().rotation(), 0.f);
}

TEST(SlotWheel, EachScreenGetsItsOwnSymbolView) {
    eng::Context context;
    auto t = icons(1)[0];
    // typeid of the dereferenced item gives its dynamic type, so a class derived from the expected
    // one would fail too.
    EXPECT_EQ(typeid(*makeSlotItem("slot_vuvadar", false, t)), typeid(VuVaDarItemSlot));
    EXPECT_EQ(typeid(*makeSlotItem("slot_ridizev", false, t)), typeid(RidIzevItemSlot));
    EXPECT_EQ(typeid(*makeSlotItem("dedaroro_slot", false, t)), typeid(SlotHKIcon));
    EXPECT_EQ(typeid(*makeSlotItem("slot_zuzavezariv", false, t)), typeid(ZuzaveZarivItemSlot));
    EXPECT_EQ(typeid(*makeSlotItem("slot_zuvuz", false, t)), typeid(RiDaRovorIvevOdItemSlot));
    EXPECT_EQ(typeid(*makeSlotItem("slot_z23", false, t)), typeid(Z23ItemSlot));
    EXPECT_EQ(typeid(*makeSlotItem("screen_select_game", false, t)), typeid(RidIzevItemSlot));
    // The second argument outranks the screen name: with false the same name gives
    // VuVaDarItemSlot.
    EXPECT_EQ(typeid(*makeSlotItem("slot_vuvadar", true, t)), typeid(SlotBaCayTambaItemSlot));
}

TEST(SlotWheel, TheStopEasingMeetsWhatTheReelsNeed) {
    const auto f = &ExtendedTransisions::wheelInOutBouncePlain;
    EXPECT_EQ(f(0), 0);
    EXPECT_EQ(f(1), 1);
    // The slope at the start, taken across 0 from both sides, so the easing must also accept
    // slightly negative input.
    const double slope = (f(0.045) - f(-0.045)) / 0.09;
    EXPECT_GE(slope, 1.5);
    EXPECT_LE(slope, 3);
    double peak = 0;
    // The highest of 1001 samples: the curve must run past its end, which makes the bounce, but by
    // less than 3% of the distance.
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, f(i / 1000.0));
    EXPECT_GT(peak, 1);
    EXPECT_LT(peak, 1.03);
}

} // namespace
} // namespace game
