#include "engine/core/Clock.h"
#include "engine/core/Context.h"
#include "engine/core/Owner.h"
#include "engine/core/Tween.h"
#include "engine/display/Node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace eng;

TEST(Clock, TimersRunInOrderOfTimeThenOfSettingAndKeepTheirBeat) {
    Context ctx;
    Clock& clock = ctx.clock();
    Owner owner;
    std::vector<std::string> ran;
    clock.after(owner, 30, [&] { ran.push_back("b@" + std::to_string(clock.now())); });
    clock.after(owner, 10, [&] { ran.push_back("a@" + std::to_string(clock.now())); });
    clock.after(owner, 30, [&] { ran.push_back("c@" + std::to_string(clock.now())); });
    // Uneven steps do not move the beat of a repeating timer.
    clock.every(owner, 25, [&] { ran.push_back("beat@" + std::to_string(clock.now())); });
    for (Millis step : {7, 16, 17, 45, 1}) clock.advance(step);
    EXPECT_EQ(ran, (std::vector<std::string>{"a@10", "beat@25", "b@30", "c@30", "beat@50", "beat@75"}));

    // A timer set from a timer at the same time runs after the ones already due; a cancelled one never.
    ran.clear();
    auto late = clock.after(owner, 5, [&] { ran.push_back("cancelled"); });
    clock.after(owner, 0, [&] {
        ran.push_back("first");
        clock.after(owner, 0, [&] { ran.push_back("set by first"); });
        clock.cancel(late);
    });
    clock.after(owner, 0, [&] { ran.push_back("second"); });
    clock.advance(10);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "set by first"}));
}

TEST(Clock, CallbacksEndWithTheirOwnerOrItsCancel) {
    Context ctx;
    Clock& clock = ctx.clock();
    int runs = 0;
    auto owner = std::make_unique<Owner>();
    Owner group;
    clock.every(*owner, 10, [&] { ++runs; });
    clock.tween(*owner, 1).animate([&](double) { ++runs; }, 0, 1);
    clock.every(group, 10, [&] { ++runs; });
    clock.advance(10);
    EXPECT_EQ(runs, 3);
    // What keeps a loop awake names live owners only.
    const Owner* first = owner.get();
    using Due = std::vector<std::pair<Millis, const Owner*>>;
    EXPECT_EQ(clock.tweenOwners(), (std::vector<const Owner*>{first}));
    EXPECT_EQ(clock.timersDue(19), Due{});
    EXPECT_EQ(clock.timersDue(20), (Due{{20, first}, {20, &group}}));
    owner.reset();
    group.cancelOwned();
    clock.every(group, 10, [&] { runs += 100; }); // set after the cancel, so it lives
    EXPECT_TRUE(clock.tweenOwners().empty());
    EXPECT_EQ(clock.timersDue(30), (Due{{20, &group}}));
    clock.advance(100);
    EXPECT_EQ(runs, 3 + 1000);
    EXPECT_EQ(clock.tweenCount(), 0u);
}

TEST(Tween, EasesOutByDefaultAndByNameDelaysAndRepeats) {
    Context ctx;
    Owner owner;
    double value = 0;
    auto& tween = ctx.clock().tween(owner, 1.0);
    tween.animate([&](double v) { value = v; }, 0, 100);
    ctx.clock().advance(500);
    EXPECT_DOUBLE_EQ(value, 75) << "quadratic ease-out: half the time, three quarters of the way";

    double linear = 0;
    int repeats = 0, completions = 0;
    ctx.clock()
        .tween(owner, 0.1)
        .animate([&](double v) { linear = v; }, 0, 10)
        .ease("linear")
        .delay(0.05)
        .repeat(3)
        .onRepeat([&] { ++repeats; })
        .onComplete([&] { ++completions; });
    ctx.clock().advance(50);
    EXPECT_DOUBLE_EQ(linear, 0) << "still in its delay";
    ctx.clock().advance(50);
    EXPECT_NEAR(linear, 5, 1e-9);
    for (int i = 0; i < 10; ++i) ctx.clock().advance(50);
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(completions, 1);
    EXPECT_DOUBLE_EQ(linear, 10);

    // Between plays it holds where the next play starts.
    std::vector<double> held;
    ctx.clock().tween(owner, 0.1).animate([&](double v) { held.push_back(v); }, 0, 10).repeat(2).repeatDelay(0.1);
    for (int i = 0; i < 30; ++i) ctx.clock().advance(10);
    EXPECT_DOUBLE_EQ(*std::min_element(held.begin(), held.end()), 0);
    EXPECT_DOUBLE_EQ(held.back(), 10);
}

TEST(Tween, HooksMayTakeItOffLowerItsRepeatsAndZeroDurationCompletes) {
    Context ctx;
    Owner owner;
    Clock& clock = ctx.clock();

    // Taken off the clock from its own update hook: it stops where it is and can be put back.
    double a = 0;
    Ref<Tween> off = make<Tween>(1.0);
    off->animate([&](double v) { a = v; }, 0, 1).ease("linear").onUpdate([&] {
        if (a > 0.45) off->remove();
    });
    clock.add(owner, off);
    for (int i = 0; i < 10; ++i) clock.advance(100);
    EXPECT_NEAR(a, 0.5, 1e-9);
    EXPECT_FALSE(off->isOn());
    off->onUpdate({});
    clock.add(owner, off);
    clock.advance(500);
    EXPECT_DOUBLE_EQ(a, 1) << "put back, it goes on from where it stopped";

    // Taken off by its start or update hook on the step that ends its play, it neither ends nor
    // repeats until put back.
    for (const bool atStart : {false, true}) {
        int ended = 0;
        Ref<Tween> last = make<Tween>(0.1);
        last->animate([](double) {}, 0, 1).repeat(2).onRepeat([&] { ended += 10; }).onComplete([&] { ++ended; });
        (atStart ? last->onStart([&] { last->remove(); }) : last->onUpdate([&] { last->remove(); }));
        clock.add(owner, last);
        clock.advance(150);
        EXPECT_EQ(ended, 0) << atStart;
        last->onUpdate({});
        clock.add(owner, last);
        clock.advance(16);
        EXPECT_EQ(ended, 10) << "its first play ends once it is back; " << atStart;
        clock.advance(100);
        EXPECT_EQ(ended, 11) << atStart;
    }

    // Endless until a hook lowers the count: it completes at the end of the play that is running.
    int plays = 0, completions = 0;
    auto& endless = clock.tween(owner, 0.1);
    endless.animate([](double) {}, 0, 1).repeat(0).onRepeat([&] {
        if (++plays == 3) endless.setRepeatCount(1);
    });
    endless.onComplete([&] { ++completions; });
    for (int i = 0; i < 20; ++i) clock.advance(50);
    EXPECT_EQ(plays, 3);
    EXPECT_EQ(completions, 1);

    // Of zero duration: the end value and completion come with the first step.
    double b = 0;
    int done = 0;
    clock.tween(owner, 0).animate([&](double v) { b = v; }, 3, 7).onComplete([&] { ++done; });
    clock.advance(16);
    EXPECT_DOUBLE_EQ(b, 7);
    EXPECT_EQ(done, 1);
    clock.advance(16);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(clock.tweenCount(), 0u);
}

TEST(Tween, ANewerTweenTakesOverAPropertyAndKillByTargetEndsAll) {
    // Properties given before the tween goes on the clock, or after it (as a node's tween chain does).
    for (bool joinAfter : {false, true}) {
        Context ctx;
        Owner owner;
        Clock& clock = ctx.clock();
        struct Target {
            double x = 0, y = 0;
        } target;
        Owner targetLife;
        auto prop = [&](double Target::*field, int id) {
            TweenProperty p;
            p.object = &target;
            p.id = id;
            p.get = [&target, field] { return target.*field; };
            p.set = [&target, field](double v) { target.*field = v; };
            p.alive = targetLife.lifeToken();
            return p;
        };
        auto start = [&](std::initializer_list<std::pair<double Target::*, double>> ends) -> Tween& {
            auto t = make<Tween>(1.0);
            if (joinAfter) clock.add(owner, t);
            for (auto [field, end] : ends) t->animate(prop(field, field == &Target::x ? 0 : 1), end);
            return clock.add(owner, t);
        };
        int firstDone = 0;
        auto& first = start({{&Target::x, 100}, {&Target::y, 100}});
        first.onComplete([&] { ++firstDone; });
        int xOnlyDone = 0;
        start({{&Target::x, 50}}).onComplete([&] { ++xOnlyDone; });
        start({{&Target::x, -100}});
        clock.advance(10); // they take over as they start
        EXPECT_FALSE(first.animates(&target, 0)) << joinAfter;
        EXPECT_TRUE(first.animates(&target, 1)) << joinAfter;
        clock.advance(990);
        EXPECT_DOUBLE_EQ(target.x, -100) << joinAfter;
        EXPECT_DOUBLE_EQ(target.y, 100) << joinAfter;
        EXPECT_EQ(firstDone, 1) << joinAfter;
        EXPECT_EQ(xOnlyDone, 0) << "left with nothing to move, it went without completing; " << joinAfter;

        start({{&Target::x, 0}});
        start({{&Target::y, 0}});
        EXPECT_TRUE(clock.hasTweensOf(&target));
        clock.removeTweensOf(&target);
        clock.advance(1000);
        EXPECT_DOUBLE_EQ(target.x, -100) << joinAfter;
        EXPECT_EQ(clock.tweenCount(), 0u) << joinAfter;
    }

    // One whose object has gone takes nothing when it starts, though another now lives where the old
    // one did (a card of the last hand, whose delayed move its table still owns).
    {
        Context ctx;
        Owner table;
        double x = 0;
        auto gone = std::make_unique<Owner>(), here = std::make_unique<Owner>();
        auto move = [&](const Owner& life, double end, double delay) -> Tween& {
            TweenProperty p{&x, 0, [&x] { return x; }, [&x](double v) { x = v; }, life.lifeToken()};
            return ctx.clock().tween(table, 0.1).animate(std::move(p), end).delay(delay).ease("linear");
        };
        // The old one's tween also fades something that stays.
        double fade = 1;
        Owner stays;
        move(*gone, -50, 0.06)
            .animate({&fade, 0, [&fade] { return fade; }, [&fade](double v) { fade = v; }, stays.lifeToken()}, 0);
        gone.reset();
        EXPECT_FALSE(ctx.clock().hasTweensOf(&x)) << "nothing that lives at x is moving yet";
        move(*here, 100, 0);
        EXPECT_TRUE(ctx.clock().hasTweensOf(&x));
        ctx.clock().advance(50);
        ctx.clock().advance(50);
        EXPECT_DOUBLE_EQ(x, 100);
        ctx.clock().removeTweensOf(&x); // the new object's, which leaves the fade alone
        ctx.clock().advance(100);
        EXPECT_DOUBLE_EQ(fade, 0);
    }

    // A node's tweens: the newer, shorter move of x takes x over, and the older one's fade goes on;
    // one that waits out a delay first lets the move before it finish.
    Context ctx;
    auto card = make<Node>();
    card->tween(*card, 1.0).x(100).alpha(0);
    ctx.clock().advance(500);
    card->tween(*card, 0.25).x(-20);
    card->tween(*card, 0.25).delay(0.5).x(40).ease("linear");
    ctx.clock().advance(250);
    ctx.clock().advance(250);
    EXPECT_FLOAT_EQ(card->x(), -20);
    EXPECT_FLOAT_EQ(card->alpha(), 0);
    ctx.clock().advance(125);
    EXPECT_FLOAT_EQ(card->x(), 10);
    Node::killTweensOf(*card);
    EXPECT_FALSE(ctx.clock().hasTweensOf(card.get()));
}
