/*
 * Plays the Zed Eza game end to end against the fixture's server, once as a floating window and
 * once as a full screen. Each test opens the game by its normal route, taps the real buttons and
 * counts the requests the server received. The login state decides whether the window opens at
 * all, and once the table is closed the polling must stop.
 */
#include "game/ClientFixture.h"

#include "engine/ui/Button.h"
#include "game/Config/ConfigNameScreen.h"
#include "game/view/ControllScreen.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/ScreenSize.h"
#include "game/view/home/ScreenSelectGame.h"
#include "game/view/minigame/zuravoca/ScreenZurAvoCa.h"
#include "game/view/minigame/zuravoca/ZurAvoCaCore.h"
#include "game/view/slotgame/zuravomini/MiniGameZurAvoCore.h"
#include "game/view/slotgame/zuravomini/ScreenMiniGameZurAvo.h"

using namespace game;

namespace {
// Gives null both when no window is open and when the one under this code has another type, so it
// must be asked again after each open or close.
ScreenMiniGameZurAvo* window() {
    return dynamic_cast<ScreenMiniGameZurAvo*>(ControllMiniGame::getInstall().window(ConfigGameCode::BAU_CUA_CA));
}
// Counts since the start of the test, so a later check needs either the full total or a number
// noted before.
std::size_t sent(const test::ClientFixture& client, std::string_view method) {
    const auto& all = client.server.received();
    return std::size_t(std::count_if(all.begin(), all.end(),
                                     [&](const eng::Json& m) { return eng::JsonView(m)["method"].str() == method; }));
}
} // namespace

TEST(ZurAvoWindow, LoggedOutTheLayerAsksForALoginAndRemembersTheGame) {
    test::ClientFixture client;
    client.startLayers();
    ControllMiniGame::getInstall()._showZurAvo();
    client.pump();
    EXPECT_EQ(window(), nullptr);
    EXPECT_NE(ControllScreenDialog::getInstall().shown("login"), nullptr);
    // The remembered name is what leads back to the game once the player has logged in.
    EXPECT_EQ(MainData::getInstall().nameScreenAfterLogin, "zuravo");
}

TEST(ZurAvoWindow, TheWindowPlaysTheStandInsRoundAndEndsWithItsClose) {
    test::ClientFixture client;
    client.startLayers();
    client.login();
    ControllMiniGame::getInstall()._showZurAvo();
    client.pump(300);
    auto* w = window();
    ASSERT_TRUE(w && w->core());
    auto& core = *w->core();
    const auto scale = float(MainData::getInstall().scaleMin);
    EXPECT_FLOAT_EQ(core.scaleX(), scale);
    // The window is centred by its scaled width, so half of what WIDTH * scale leaves free lies on
    // its left.
    EXPECT_FLOAT_EQ(core.x(), (ScreenSize::getInstall().width - MiniGameZurAvoCore::WIDTH * scale) / 2);
    EXPECT_EQ(sent(client, "ZuravoGetInfo"), 1u);
    EXPECT_FALSE(core.ktFistBegin) << "the stand-in's first round takes stakes";
    EXPECT_GT(core.history.size(), 0u);

    // The chip has to be chosen before the face: chip 1 is worth the 1.000 that comes back as the
    // player's own stake.
    ASSERT_TRUE(client.headless.tap(core.chip(1)));
    ASSERT_TRUE(client.headless.tap(core.item(5)));
    client.pump(200);
    EXPECT_EQ(sent(client, "ZuravoAddBet"), 1u);
    EXPECT_EQ(core.item(5).ownText(), "1.000") << "the server's own stake comes back";
    // About 3.5 s have passed since the opening, which is beyond the first poll at 3 s and short
    // of the next at 6 s, so exactly two requests are expected.
    client.pump(3'000);
    EXPECT_EQ(sent(client, "ZuravoGetInfo"), 2u) << "polled every 3 s";

    ASSERT_TRUE(client.headless.tap(core.closeButton()));
    client.pump(100);
    EXPECT_EQ(window(), nullptr);
    const std::size_t asked = sent(client, "ZuravoGetInfo");
    // 10 s would hold three more polls if the timer were still running.
    client.pump(10'000);
    EXPECT_EQ(sent(client, "ZuravoGetInfo"), asked) << "a closed window asks nothing more";
}

TEST(ZurAvoWindow, TheFullScreenTableOpensByItsRouteAndLeavesByItsBackButton) {
    test::ClientFixture client;
    client.startLayers();
    client.login();
    ControllScreen::getInstall().changeScreen(ConfigNameScreen::BAU_CUA_CA);
    client.pump(300);
    auto* screen = dynamic_cast<ScreenZurAvoCa*>(ControllScreen::getInstall().currentScreen());
    ASSERT_TRUE(screen && screen->core());
    EXPECT_EQ(sent(client, "ZuravoGetInfo"), 1u);
    EXPECT_NE(screen->core()->playersText(), "") << "the round's players show";
    EXPECT_EQ(screen->core()->y(), 0);
    ASSERT_TRUE(client.headless.tap(screen->core()->statsButton()));
    client.pump();
    EXPECT_NE(ControllScreenDialog::getInstall().shown("chart_zuravo"), nullptr);
    // The chart is taken off first, so that the back button is tapped with no dialog open above
    // the table.
    ControllScreenDialog::getInstall().removeAll();
    ASSERT_TRUE(client.headless.tap(screen->core()->closeButton()));
    client.pump(500);
    EXPECT_NE(dynamic_cast<ScreenSelectGame*>(ControllScreen::getInstall().currentScreen()), nullptr);
    const std::size_t asked = sent(client, "ZuravoGetInfo");
    client.pump(10'000);
    EXPECT_EQ(sent(client, "ZuravoGetInfo"), asked);
}
