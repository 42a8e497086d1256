/*
 * Drives the client's shared model by its setters and a fake clock, and checks the events it
 * pushes, the sounds it plays and the values it works out. Two countdowns push their value when
 * set and again at each tick, and they differ in whether they need a login. Other tests cover the
 * rule of getShow, the stored card marker, the choice of host, and volume. Each test makes its own
 * run before it asks for the model.
 */
#include "game/model/MainData.h"

#include "engine/assets/AssetManager.h"

#include "game/Fakes.h"
#include "game/model/DynamicLinkDataObject.h"
#include "game/model/Settings.h"

#include <limits>

using game::EventGame;
using game::MainData;

// Setting 3 pushes 3 at once; the ticks of the next three seconds push 2, 1 and 0, and a fourth
// pushes 0 again and ends the countdown. The remaining six seconds add nothing.
TEST(MainData, FreeSpinCountdownTicksToZeroThenStops) {
    fakes::Run run;
    run.hear(EventGame::TIMER_FREE_WHEEL);
    auto& md = MainData::getInstall();
    md.ktLogin = true;
    std::vector<int> seen;
    EventGame::getInstall().addListener(run.listener, EventGame::TIMER_FREE_WHEEL, [&](const eng::Event&) {
        seen.push_back(md.remainingDurationToGetFreeSpinInseconds());
    });
    md.setRemainingDurationToGetFreeSpinInseconds(3);
    run.ctx.clock().advance(10000);
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 1, 0, 0}));
    // The countdown must remove its own timer, not merely stop pushing.
    EXPECT_EQ(run.ctx.clock().timerCount(), 0u);
}

TEST(MainData, LogoutStopsFreeSpinSilentlyAndANewValueRestartsIt) {
    fakes::Run run;
    run.hear(EventGame::TIMER_FREE_WHEEL);
    auto& md = MainData::getInstall();
    md.ktLogin = true;
    md.setRemainingDurationToGetFreeSpinInseconds(10);
    run.ctx.clock().advance(2000);
    md.ktLogin = false;
    run.ctx.clock().advance(5000);
    // The three pushes are 10, 9 and 8; the five seconds after the logout neither push nor lower
    // the value.
    EXPECT_EQ(run.count(EventGame::TIMER_FREE_WHEEL), 3);
    EXPECT_EQ(md.remainingDurationToGetFreeSpinInseconds(), 8);
    md.ktLogin = true;
    md.setRemainingDurationToGetFreeSpinInseconds(-4); // negative: stored, pushed, 0 at the next tick
    run.ctx.clock().advance(1000);
    EXPECT_EQ(md.remainingDurationToGetFreeSpinInseconds(), 0);
    // Two more than before: the push of -4 itself and that of the tick which brings it to 0.
    EXPECT_EQ(run.count(EventGame::TIMER_FREE_WHEEL), 5);
    // The least that a damaged push can carry comes to 0 as well, without counting below it.
    md.setRemainingDurationToGetFreeSpinInseconds(std::numeric_limits<int>::min());
    run.ctx.clock().advance(1000);
    EXPECT_EQ(md.remainingDurationToGetFreeSpinInseconds(), 0);
    EXPECT_EQ(run.count(EventGame::TIMER_FREE_WHEEL), 7);
}

TEST(MainData, PhoenixCountdownIgnoresLogin) {
    fakes::Run run;
    run.hear(EventGame::TIMER_REMAINING_ZUZAVEZARIV);
    auto& md = MainData::getInstall();
    // ktLogin is not set in this test, unlike in those of the free spin. A fraction is allowed,
    // and the last step goes from 0.5 to 0, not to -0.5.
    md.setRemainingZuzaveZariv(1.5);
    run.ctx.clock().advance(5000);
    EXPECT_EQ(md.remainingZuzaveZariv(), 0);
    EXPECT_EQ(run.count(EventGame::TIMER_REMAINING_ZUZAVEZARIV), 3); // 1.5, 0.5, then 0 and stop
}

TEST(MainData, GetShow) {
    struct Case {
        const char* flatform;
        bool upStore, ktLogin, cardPay, show;
    };
    // "web" and "desktop" show even with all the other conditions against them. The mobile cases
    // need upStore off, a login and card pay on: the first "ios" case has all three, and each of
    // the other three mobile cases breaks just one of them.
    for (const Case& c : {Case{"web", true, false, false, true}, Case{"desktop", true, false, false, true},
                          Case{"and", true, true, true, false}, Case{"ios", false, true, true, true},
                          Case{"ios", false, false, true, false}, Case{"and", false, true, false, false}}) {
        fakes::Run run;
        auto& md = MainData::getInstall();
        md.flatform = c.flatform;
        md.upStore = c.upStore;
        md.ktLogin = c.ktLogin;
        md.setIsCardPayOn(c.cardPay);
        EXPECT_EQ(md.getShow(), c.show) << c.flatform << c.upStore << c.ktLogin << c.cardPay;
    }
}

TEST(MainData, CardPayOnStoresTheMarkerAndOffKeepsIt) {
    fakes::Run run;
    auto& md = MainData::getInstall();
    auto& link = game::DynamicLinkDataObject::getInstall();
    EXPECT_FALSE(link.isDeepLink());
    md.setIsCardPayOn(true);
    // Turning card pay on saves the model's domain as the link. Turning it off does not erase
    // that, so the marker still reads as a deep link.
    EXPECT_EQ(link.load(game::DynamicLinkDataObject::LINK), md.domain);
    md.setIsCardPayOn(false);
    EXPECT_TRUE(link.isDeepLink());
}

TEST(MainData, GetIPFollowsTheSettings) {
    fakes::Run run;
    auto& settings = game::Settings::getInstall();
    settings.apiTestHost = "10.1.2.3";
    settings.apiProductionHost = "prod.example";
    auto& md = MainData::getInstall();
    // The test host comes first because isTest starts as true; the port is the default apiPort in
    // both cases.
    EXPECT_EQ(md.getIP(), "10.1.2.3:2095");
    md.isTest = false;
    EXPECT_EQ(md.getIP(), "prod.example:2095");
}

TEST(MainData, MutedPlaysNoClickButTheMusicAtVolumeZero) {
    fakes::Run run;
    auto& md = MainData::getInstall();
    md.playSound("button_click"); // before the asset store exists: nothing, and no crash
    eng::AssetManager assets({.audio = &run.audio});
    assets.enqueueBytes("button_click", "mp3", "click");
    assets.enqueueBytes("bgsound", "mp3", "music");
    assets.loadQueue(run.listener, nullptr);
    // Loading finishes on the clock, so time must pass before the sounds can be played.
    run.ctx.clock().advance(1000);
    md.assets = &assets;
    md.playSound("button_click");
    md.playSound("no_such_sound");
    md.ktPlaySound = "1";
    md.setVolumn(0);
    md.playSound("button_click");
    md.playSoundBg("bgsound");
    // Only the first click and the music were played. The unknown name and the click at volume 0
    // leave no entry, while the music starts silent so that it can become audible later without a
    // restart.
    ASSERT_EQ(run.audio.plays.size(), 2u);
    EXPECT_FLOAT_EQ(run.audio.plays[0].volume, 0.7f);
    EXPECT_FALSE(run.audio.plays[0].loop);
    EXPECT_TRUE(run.audio.plays[1].loop);
    EXPECT_EQ(run.audio.plays[1].volume, 0);
    md.setVolumn(0.7); // the music follows at once
    EXPECT_FLOAT_EQ(run.audio.loopVolume, 0.7f);
    md.playSoundBg("bgsound"); // restarts from the beginning
    EXPECT_EQ(run.audio.plays.size(), 3u);
    // The running loop is stopped before the new one starts, so two never sound together.
    EXPECT_EQ(run.audio.loopStops, 1);
    // The model holds a plain pointer to this local store, which is destroyed before the run is;
    // clearing it leaves nothing dangling.
    md.assets = nullptr;
}

TEST(MainData, PlayerWritesAndMousePushes) {
    fakes::Run run;
    for (auto t : {EventGame::CHANGE_INFO_PLAYER, EventGame::MOUSE_UP, EventGame::MOUSE_DOWN}) run.hear(t);
    auto& md = MainData::getInstall();
    EXPECT_EQ(md.player().localServer, -1);
    md.setPlayer(game::Player{});
    md.setMouseUp(false);
    md.setMouseUp(true);
    // setMouseUp pushes for both values: false gives the "down" event and true the "up" event.
    EXPECT_EQ(run.heard, (std::vector<std::string>{"change_info_player", "mouse_down_stage", "mouse_up_stage"}));
    EXPECT_EQ(md.objPriceZuzaveZariv["10000"], 3000000);
}
