/*
 * Checks the home screen from its data up to its widgets. The tile table and jackpot list are
 * tested as plain functions with no client; the other tests build an EntryFixture, read or place a
 * view on its stage, change MainData or push an event through EventGame, and then read the view
 * back. Views react to what MainData holds when the event arrives, so data is written first and
 * the event pushed second. Pumped time is in milliseconds, and widgets that move or count are read
 * only after enough of it has passed.
 */
#include "game/view/EntryFixture.h"

#include "engine/app/Headless.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollContainer.h"
#include "game/controller/event/EventGame.h"
#include "game/model/MainData.h"
#include "game/view/ControllScreen.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/ScreenSize.h"
#include "game/view/home/ScreenSelectGame.h"
#include "game/view/home/SelectGameCore.h"
#include "game/view/home/SelectGameItemSlot.h"
#include "game/view/home/SelectGameTiles.h"
#include "game/view/topmenu/SystemNoticeBar.h"
#include "game/view/topmenu/TopMenuGameSlot.h"

#include <gtest/gtest.h>

using game::SelectGameTiles;

namespace {

// Keeps the order that ofTab gives, so comparing the result with a list checks sorting as well as
// membership.
std::vector<std::string> tabCodes(int tab) {
    std::vector<std::string> out;
    for (const auto& t : SelectGameTiles::ofTab(tab)) out.emplace_back(t.gameCode);
    return out;
}

} // namespace

TEST(SelectGameTiles, EachTabKeepsTheTableInAscendingPri) {
    const std::vector<std::string> all = {"vevido", "dragontiger", "zuravo",      "slotax1to5", "slotacp",
                                          "slot2",  "xocdia2",     "tienlenSolo", "phomSolo",   "maubinh"};
    // Tabs 0, 1 and 4 show the whole table. Tabs 2 and 3 split it without overlap, 7 and 3 of the
    // 10 codes, each in the order of the full list. An unknown tab such as 9 gives an empty list.
    EXPECT_EQ(tabCodes(0), all);
    EXPECT_EQ(tabCodes(1), all);
    EXPECT_EQ(tabCodes(4), all);
    EXPECT_EQ(tabCodes(2), (std::vector<std::string>{"vevido", "dragontiger", "zuravo", "xocdia2", "tienlenSolo",
                                                     "phomSolo", "maubinh"}));
    EXPECT_EQ(tabCodes(3), (std::vector<std::string>{"slotax1to5", "slotacp", "slot2"}));
    EXPECT_TRUE(tabCodes(9).empty());
}

TEST(SelectGameTiles, TheJackpotListLeavesOutItsCodesAndKeepsTheTenLargest) {
    // The twelve "dov" entries are worth 0 to 110. The two entries of 1e12 would lead the list if
    // their game codes were not left out, and the bare string shows that an element that is no
    // object is skipped. The ten largest left run from 110 down to 20, so the codes run from "11"
    // to "2".
    eng::Json results = eng::Json::array();
    for (int i = 0; i < 12; ++i)
        results.push_back({{"gameCode", "dov"}, {"code", std::to_string(i)}, {"value", i * 10}});
    results.push_back({{"gameCode", "vevido"}, {"code", "X"}, {"value", 1e12}});
    results.push_back({{"gameCode", "maubinh"}, {"code", "Y"}, {"value", 1e12}});
    results.push_back("not an entry");
    const auto rows = SelectGameTiles::jackpotRows({{"results", results}});
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(eng::JsonView(rows.front())["code"].str(), "11");
    EXPECT_EQ(eng::JsonView(rows.back())["code"].str(), "2");
    EXPECT_TRUE(SelectGameTiles::jackpotRows(eng::Json::object()).empty());
}

TEST(SelectGameCore, TabsRebuildTheRowAndThreeEntriesShowThreeRows) {
    test::EntryFixture client;
    auto* screen = dynamic_cast<game::ScreenSelectGame*>(game::ControllScreen::getInstall().currentScreen());
    ASSERT_NE(screen, nullptr);
    auto& core = screen->core();
    EXPECT_EQ(core.tileRow().content().numChildren(), 10);
    // The chosen tab is the disabled one, so it cannot be pressed twice; choosing tab 2 disables
    // it and frees tab 0.
    EXPECT_FALSE(core.tab(0).enabled());
    core.tab(2).dispatch(eng::events::TRIGGERED);
    EXPECT_EQ(core.typeTab(), "2");
    EXPECT_EQ(core.tileRow().content().numChildren(), 7);
    EXPECT_FALSE(core.tab(2).enabled());
    EXPECT_TRUE(core.tab(0).enabled());

    // Three results fill rows 0 to 2, and the other seven rows must hide rather than stay blank.
    eng::Json results = eng::Json::array();
    for (const char* code : {"kimcuong", "dov", "ridizev"})
        results.push_back({{"gameCode", code}, {"code", std::string(code) + "_J"}, {"value", 1000}});
    game::MainData::getInstall().objJackPot = {{"results", results}};
    game::EventGame::getInstall().PushEvent(game::EventGame::CHANG_JACKPOT_GAME);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(core.jackpotRow(i).visible());
    for (int i = 3; i < 10; ++i) EXPECT_FALSE(core.jackpotRow(i).visible());
    // The amount is read only after 2.2 seconds, when 1000 stands in full with a dot between the
    // thousands.
    client.pump(2200);
    EXPECT_EQ(core.jackpotRow(0).amount(), "1.000");

    // Logged out, a tile asks for the login and remembers its game.
    core.openGame("slotacp");
    EXPECT_EQ(game::MainData::getInstall().nameScreenAfterLogin, "slotacp");
    EXPECT_NE(game::ControllScreenDialog::getInstall().shown("login"), nullptr);
}

TEST(ScreenSelectGame, OnATallerStageTheBottomBarKeepsToTheBottomEdgeAndTheMiddleStandsBetween) {
    test::EntryFixture client;
    auto* screen = dynamic_cast<game::ScreenSelectGame*>(game::ControllScreen::getInstall().currentScreen());
    ASSERT_NE(screen, nullptr);
    const auto& core = screen->core();
    // Positions before the resize are the baseline that the scaled ones are measured against.
    const float bar = eng::Headless::centreOf(core.guideButton()).y, tab = eng::Headless::centreOf(core.tab(0)).y;

    // 1024 × 768 (4:3): the view is scaled by 0.9, and the stage is 192 taller than it.
    game::ScreenSize::getInstall() = {1024, 768};
    // The scales are set by hand before the event, because RESIZE carries no numbers. The 1136 ×
    // 640 view becomes 1022.4 × 576, which leaves 192 of height and 1.6 of width over.
    game::MainData::getInstall().scaleMin = 0.9;
    game::MainData::getInstall().scaleMax = 1.2;
    game::EventGame::getInstall().PushEvent(game::EventGame::RESIZE);
    // The button's distance to the bottom edge shrinks by 0.9 and nothing is added to it. The tab
    // instead moves down by 96, half of the spare 192.
    EXPECT_NEAR(768 - eng::Headless::centreOf(core.guideButton()).y, (640 - bar) * 0.9, 0.5);
    EXPECT_NEAR(eng::Headless::centreOf(core.tab(0)).y, tab * 0.9 + 96, 1);
    EXPECT_NEAR(screen->core().x(), (1024 - 1136 * 0.9) / 2, 0.01);
}

TEST(SystemNoticeBar, JoinsTheLinesScrollsAndComesBackFromTheLeftEdge) {
    EXPECT_EQ(game::SystemNoticeBar::join(eng::JsonView(eng::Json::array({"a", "b", "c"}))), " a  -  b  -  c");
    EXPECT_EQ(game::SystemNoticeBar::join(eng::JsonView(eng::Json::array())), "");
    test::EntryFixture client;
    auto bar = client.headless.stage().addChild<game::SystemNoticeBar>();
    client.pump(100);
    EXPECT_FALSE(bar->text().empty()); // asked for without a login
    bar->setContent("Xin chào");
    const float start = bar->offset();
    client.pump(500);
    EXPECT_NEAR(bar->offset(), start - 60, 3); // 120 a second
    // At 120 a second this is 2400 units of travel, far more than the short line needs to leave
    // the stage and come round again.
    client.pump(20000);
    EXPECT_LE(bar->offset(), 0);
    EXPECT_GT(bar->offset(), -200); // a short line: it came back from the left edge, not the right
    bar->setContent("");
    const float stopped = bar->offset();
    client.pump(500);
    EXPECT_EQ(bar->offset(), stopped);
}

TEST(TopMenuGameSlot, FollowsThePlayerWhileOnTheStageOnly) {
    test::EntryFixture client;
    auto& data = game::MainData::getInstall();
    // This is a copy, so a changed field reaches the bar only through setPlayer.
    auto player = data.player();
    player.money = 3'000'000'000; // beyond 32 bits
    data.setPlayer(player);
    auto bar = client.headless.stage().addChild<game::TopMenuGameSlot>();
    EXPECT_EQ(bar->money(), "3.000.000.000");
    player.money = 125'000;
    data.setPlayer(player); // a win
    EXPECT_EQ(bar->money(), "125.000");
    // The bar is read after it has left the stage, so the handle must keep it alive. It still
    // shows the last balance seen there, 125.000 and not 1.
    bar->removeFromParent();
    player.money = 1;
    data.setPlayer(player);
    EXPECT_EQ(bar->money(), "125.000");
}
