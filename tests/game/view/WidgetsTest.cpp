/*
 * Checks small widgets on a headless stage by moving its clock and reading what they display: the
 * climbing jackpot counter, the rising win amount, the avatar and the picture loaded from an
 * address. The jackpot cases publish values through the main data and an event, and they count the
 * clock's timers to prove that counters share them and give them back. The exact tick times
 * matter, since a counter's beat is measured from the moment it was made.
 */
#include "game/ClientFixture.h"

#include "engine/assets/AssetManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/controller/event/EventGame.h"
#include "game/model/MainData.h"
#include "game/view/GameAssets.h"
#include "game/view/widget/Avatar.h"
#include "game/view/widget/LoadImageFromUrl.h"
#include "game/view/widget/SlotCurrentJackpot.h"
#include "game/view/widget/SlotHKMoneyWin.h"

#include <gtest/gtest.h>

using game::MainData;

namespace {

// Replaces the whole list rather than merging into it, then announces the change. The list is
// stored before the push so that a counter reacting to the event finds the new values; one made
// later finds them in the main data.
void jackpots(std::initializer_list<std::pair<const char*, double>> values) {
    eng::Json results = eng::Json::array();
    for (auto [code, value] : values) results.push_back({{"gameCode", "dov"}, {"code", code}, {"value", value}});
    MainData::getInstall().objJackPot = {{"results", results}};
    game::EventGame::getInstall().PushEvent(game::EventGame::CHANG_JACKPOT_GAME);
}

} // namespace

TEST(SlotCurrentJackpot, ClimbsInTwentyTicksAndStartsAgainBelowTheValueShown) {
    test::ClientFixture client;
    auto label = client.headless.stage().addChild<eng::Label>();
    auto counter = std::make_unique<game::SlotCurrentJackpot>(*label);
    EXPECT_EQ(label->text(), "0");
    jackpots({{"SLOT_JACKPOT_CODE_100", 1000000}});
    counter->setCode("SLOT_JACKPOT_CODE_1000"); // not in the list: stays at 0
    client.pump(500);
    EXPECT_EQ(label->text(), "0");
    counter->setCode("SLOT_JACKPOT_CODE_100");
    // A climb takes twenty ticks of 100 ms, so 1000000 goes up by 50000 a tick: 50.000 after one,
    // 100.000 after two, and the full value at 2000 ms.
    client.headless.advance(100);
    EXPECT_EQ(label->text(), "50.000");
    client.headless.advance(100);
    EXPECT_EQ(label->text(), "100.000");
    client.headless.advance(1800);
    EXPECT_EQ(label->text(), "1.000.000");
    jackpots({{"SLOT_JACKPOT_CODE_100", 400000}});
    EXPECT_EQ(label->text(), "0"); // lower than shown: counts again from 0
    client.headless.advance(2000);
    EXPECT_EQ(label->text(), "400.000");
    // The counter writes to a label it was given by reference, so it is stopped before the label
    // is let go and taken off the stage. The counter itself lives on, and both the clock and a new
    // jackpot must leave it idle.
    counter->clearTimer();
    label.reset();
    client.headless.stage().removeChildren();
    client.pump(1000); // a stopped counter touches nothing
    jackpots({{"SLOT_JACKPOT_CODE_100", 900000}});
}

TEST(SlotCurrentJackpot, CountersMadeTogetherShareOneTimerAndEachTicksFromItsOwnMaking) {
    test::ClientFixture client;
    auto& clock = eng::Context::current().clock();
    jackpots({{"SLOT_JACKPOT_CODE_100", 2000}}); // 100 a tick
    // Taken as a baseline, so that the checks below count only the timers the counters add.
    const auto timers = clock.timerCount();
    std::vector<eng::Ref<eng::Label>> labels;
    std::vector<std::unique_ptr<game::SlotCurrentJackpot>> counters;
    const auto make = [&] {
        labels.push_back(client.headless.stage().addChild<eng::Label>());
        counters.push_back(std::make_unique<game::SlotCurrentJackpot>(*labels.back()));
        counters.back()->setCode("SLOT_JACKPOT_CODE_100");
    };
    for (int i = 0; i < 3; ++i) make();
    EXPECT_EQ(clock.timerCount(), timers + 1);
    client.headless.advance(30);
    make(); // 30 ms into the period: a timer of its own phase
    EXPECT_EQ(clock.timerCount(), timers + 2);
    // Now 100 ms from the start: the first three reach their tick, while the fourth is 70 ms old
    // and still shows 0. Its own tick comes 30 ms later.
    client.headless.advance(70);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(labels[i]->text(), "100");
    EXPECT_EQ(labels[3]->text(), "0");
    client.headless.advance(30);
    EXPECT_EQ(labels[3]->text(), "100");
    // One of the three stopped: the others tick on; all stopped or gone, their timers go.
    counters[0]->clearTimer();
    client.headless.advance(70);
    EXPECT_EQ(labels[0]->text(), "100");
    EXPECT_EQ(labels[1]->text(), "200");
    counters[1]->clearTimer();
    // Removes the third counter. With the first two stopped, nobody is left on the shared timer,
    // so it goes and only the fourth counter's remains.
    counters.erase(counters.begin() + 2);
    EXPECT_EQ(clock.timerCount(), timers + 1);
    counters.clear();
    EXPECT_EQ(clock.timerCount(), timers);
}

TEST(SlotCurrentJackpot, RestsAtItsValueAndTakesItsOwnBeatUpAgainForMore) {
    test::ClientFixture client;
    auto& clock = eng::Context::current().clock();
    jackpots({{"SLOT_JACKPOT_CODE_100", 2000}});
    const auto timers = clock.timerCount();
    auto label = client.headless.stage().addChild<eng::Label>();
    auto counter = std::make_unique<game::SlotCurrentJackpot>(*label); // its beat: every 100 ms from now
    counter->setCode("SLOT_JACKPOT_CODE_100");
    client.headless.advance(2000);
    EXPECT_EQ(label->text(), "2.000");
    EXPECT_EQ(clock.timerCount(), timers) << "at its value it wakes nothing";
    // This is 2510 ms from the counter's making. The new climb covers the missing 2000 in steps of
    // 100, but the first step waits for the old beat at 2600 ms: nothing at 2590, then 2.100.
    client.headless.advance(510);
    jackpots({{"SLOT_JACKPOT_CODE_100", 4000}});
    EXPECT_EQ(clock.timerCount(), timers + 1);
    client.headless.advance(80);
    EXPECT_EQ(label->text(), "2.000");
    client.headless.advance(10); // 2600 ms from its making: its tick
    EXPECT_EQ(label->text(), "2.100");
    client.headless.advance(100);
    EXPECT_EQ(label->text(), "2.200");
    client.headless.advance(2000);
    EXPECT_EQ(label->text(), "4.000");
    EXPECT_EQ(clock.timerCount(), timers);
}

TEST(SlotHKMoneyWin, RisesAndHidesTwoSecondsAfterTheLastAmount) {
    test::ClientFixture client;
    auto win = client.headless.stage().addChild<game::SlotHKMoneyWin>();
    win->setMoneyWin(15000);
    EXPECT_EQ(win->label().text(), "+15.000");
    client.headless.advance(1000);
    win->setMoneyWin(20000);
    EXPECT_FLOAT_EQ(win->label().y(), 0);
    // At 2500 ms the first amount's two seconds are over, but the second came at 1000 ms and lasts
    // until 3000. The next 600 ms pass that point.
    client.headless.advance(1500);
    EXPECT_TRUE(win->visible()); // the first rise's end did not hide it
    client.headless.advance(600);
    EXPECT_FALSE(win->visible());
    EXPECT_EQ(win->label().text(), "");
}

TEST(Avatar, ShowsTheBuiltInPictureThatTheAddressNames) {
    test::ClientFixture client;
    std::vector<std::string> asked;
    game::GameAssets::getInstall().setLookup([&](std::string_view name) {
        asked.emplace_back(name);
        return eng::Ref<eng::Texture>();
    });
    MainData::getInstall().player().avatar_url = "avatar7.png";
    auto avatar = eng::make<game::Avatar>();
    avatar->setAvatar("33");
    // The first name comes from building the avatar, which takes the player's own picture; the
    // second from setAvatar. The extension is dropped and "0000" appended, so "avatar7.png" asks
    // for "avatar70000" and "33" for "avatar330000". The width holds although the lookup finds no
    // picture.
    EXPECT_EQ(asked, (std::vector<std::string>{"avatar70000", "avatar330000"}));
    EXPECT_FLOAT_EQ(avatar->width(), 108);
}

TEST(LoadImageFromUrl, LoadsOnlyWebAddressesAndKeepsItsFaceOnFailure) {
    test::ClientFixture client;
    eng::AssetServices services;
    services.http = &client.http;
    eng::AssetManager store(services);
    MainData::getInstall().assets = &store;
    auto image = client.headless.stage().addChild<game::LoadImageFromUrl>();
    image->setSize(120, 120);
    // The empty, file and ftp addresses must be turned down before any request. The last one is
    // fetched and fails, so the button gets no skin and keeps its box of 120.
    for (const char* url : {"", "file:///etc/passwd", "ftp://127.0.0.1/a.png", "http://127.0.0.1/missing.png"})
        image->begin(url);
    client.pump(200);
    EXPECT_EQ(image->button().skin(eng::ButtonState::Up), nullptr);
    EXPECT_FLOAT_EQ(image->button().boxWidth(), 120);
    EXPECT_EQ(client.http.asked().size(), 1u); // only the http address was fetched
    // The singleton holds a plain pointer to the local store, so it is cleared before the store is
    // destroyed.
    MainData::getInstall().assets = nullptr;
}
