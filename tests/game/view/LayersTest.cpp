#include "game/ClientFixture.h"

#include "game/Config/ConfigNameScreen.h"
#include "game/controller/event/EventGame.h"
#include "game/model/MainData.h"
#include "game/view/BaseLoadAsset.h"
#include "game/view/ControllLoading.h"
#include "game/view/ControllMiniGame.h"
#include "game/view/ControllScreen.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/GameAssets.h"
#include "game/view/ScreenSize.h"
#include "game/view/minimenu/MiniMenuButton.h"
#include "game/view/minimenu/ScreenMiniMenu.h"

#include "engine/display/Quad.h"

#include <gtest/gtest.h>

using game::ControllLoading;
using game::ControllMiniGame;
using game::ControllScreen;
using game::ControllScreenDialog;
using game::MainData;

namespace {

/// A dialog of a known size.
class Box final : public game::BaseScreen {
public:
    Box(float w, float h) { addChild<eng::Quad>(w, h); }
};

} // namespace

TEST(ControllScreenDialog, KeepsOneDialogOfAKindAndAShadowPerLayer) {
    test::ClientFixture client;
    client.startLayers();
    auto& popups = ControllScreenDialog::getInstall();
    auto& data = MainData::getInstall();
    data.scaleMin = 0.5;
    popups.open("login", eng::make<Box>(400, 200), {});
    auto first = eng::WeakRef<game::BaseScreen>(popups.shown("login"));
    popups.open("login", eng::make<Box>(400, 200), {});
    EXPECT_NE(popups.shown("login"), first.get());
    EXPECT_EQ(popups.layer(1).numChildren(), 2); // the shadow and one login
    auto* login = popups.shown("login");
    EXPECT_FLOAT_EQ(login->x(), (1136 - 200) / 2.f);
    EXPECT_FLOAT_EQ(login->y(), (640 - 100) / 2.f);

    popups.open("reset", eng::make<Box>(300, 300), {.layer = 2, .scaled = false});
    EXPECT_TRUE(popups.shadowShown(1));
    EXPECT_TRUE(popups.shadowShown(2));
    EXPECT_FLOAT_EQ(popups.shown("reset")->scaleX(), 1);
    popups.shown("reset")->dispatch(game::BaseScreen::CLOSE);
    client.pump();
    EXPECT_FALSE(popups.shadowShown(2));
    EXPECT_TRUE(popups.shadowShown(1));
    EXPECT_EQ(popups.shown("reset"), nullptr);

    popups.open("top", eng::make<Box>(100, 100), {});
    popups.shown("top")->dispatch(game::BaseScreen::CLOSE);
    EXPECT_FALSE(popups.shadowShown(1)); // hidden although the login stays
    EXPECT_NE(popups.shown("login"), nullptr);

    // A resize scales and centres every dialog, those opened unscaled too.
    popups.open("reset", eng::make<Box>(300, 300), {.layer = 2, .scaled = false});
    game::ScreenSize::getInstall() = {2272, 1280};
    data.scaleMin = 2;
    game::EventGame::getInstall().PushEvent(game::EventGame::RESIZE);
    EXPECT_FLOAT_EQ(popups.shown("reset")->scaleX(), 2);
    EXPECT_FLOAT_EQ(popups.shown("reset")->x(), (2272 - 600) / 2.f);

    popups.removeAll();
    EXPECT_EQ(popups.layer(1).numChildren(), 1);
    EXPECT_EQ(popups.layer(2).numChildren(), 1);
    EXPECT_FALSE(popups.shadowShown(1) || popups.shadowShown(2));
    popups.open("login", eng::make<Box>(400, 200), {});
    EXPECT_NE(popups.shown("login"), nullptr);
}

TEST(ControllScreen, RoutesWithoutAScreenLeaveTheScreenAndHideTheOverlay) {
    test::ClientFixture client;
    client.startLayers();
    auto& screens = ControllScreen::getInstall();
    auto& loading = ControllLoading::getInstall();
    auto& data = MainData::getInstall();
    game::GameData phom;
    phom.game_code = "phom";
    data.currentGameData = phom;
    data.gameData.clear(); // a catalogue without these games
    const auto* before = screens.currentScreen();
    for (const char* code : {"tienlen", "xocdia2"}) { // lobbies not in the catalogue
        loading.showLoading();
        screens.changeScreenWithGameCode(code);
        EXPECT_FALSE(loading.isLoading()) << code;
        EXPECT_EQ(data.currentGameData->game_code, "phom") << code; // never another game's lobby
        EXPECT_EQ(screens.currentScreen(), before) << code;
    }
    loading.showLoading();
    screens.changeScreenWithGameCode("poker"); // no route at all: nothing changes
    EXPECT_TRUE(loading.isLoading());
    EXPECT_TRUE(client.logged("gameCode : poker"));
    // No table is built for the game "poker": its table screen leaves the screen as it is.
    data.currentGameData->game_code = "poker";
    screens.changeScreen("playing_screen");
    EXPECT_FALSE(loading.isLoading());
    EXPECT_EQ(screens.currentScreen(), before);
    EXPECT_TRUE(client.logged("no screen for : playing_screen"));
    data.currentGameData->game_code = "phom";

    // The cashier's and the mailbox's codes open their dialogs, and hide the overlay.
    for (auto [code, kind] :
         {std::pair{"cua_hang", "cua_hang"}, std::pair{"nap_tien", "cua_hang"}, std::pair{"doi_thuong", "doi_thuong"},
          std::pair{"hom_thu", "hom_thu"}, std::pair{"mua_ban", "mua_ban"}}) {
        ControllScreenDialog::getInstall().removeAll();
        loading.showLoading();
        screens.changeScreenWithGameCode(code);
        EXPECT_FALSE(loading.isLoading()) << code;
        EXPECT_NE(ControllScreenDialog::getInstall().shown(kind), nullptr) << code;
    }

    data.gameData.push_back(data.currentGameData.value());
    data.gameData.back().game_code = "tienlen";
    data.gameData.back().max_players = 4;
    screens.changeScreenWithGameCode("tienlen");
    EXPECT_EQ(data.currentGameData->max_players, 4); // the catalogue's entry is now the current game
}

TEST(ControllMiniGame, GatesWindowsBehindTheLoginAndDragsTheButton) {
    test::ClientFixture client;
    client.startLayers();
    auto& layer = ControllMiniGame::getInstall();
    auto& data = MainData::getInstall();
    layer.menu().dispatch(game::ScreenMiniMenu::TAI_XIU);
    EXPECT_EQ(data.nameScreenAfterLogin, "vevido");
    auto& dialogs = ControllScreenDialog::getInstall();
    EXPECT_TRUE(dialogs.shadowShown(1)); // the login dialog, over a shadow that blocks the rest
    dialogs.removeAll();

    // A move of 6 pixels is a drag on the desktop and not on a phone.
    for (const char* flatform : {"desktop", "and"}) {
        data.flatform = flatform;
        layer.hideScreenMenu();
        client.pump(300);
        const auto& b = layer.button();
        const eng::Point at = b.localToGlobal({b.localBounds().width / 2, b.localBounds().height / 2});
        client.headless.press(at);
        client.pump(16);
        client.headless.move({at.x - 6, at.y});
        client.pump(16);
        client.headless.release({at.x - 6, at.y});
        client.pump(300);
        const bool phone = std::string(flatform) == "and";
        EXPECT_EQ(layer.menuShown(), phone) << flatform;
        // Moved either way; an unfolding menu then takes the button to its own centre.
        if (!phone) {
            EXPECT_NEAR(layer.button().x(), at.x - 6, 0.01);
        }
    }

    // Dragged past the edge, the button's centre stops on it; the menu unfolds inside the stage.
    layer.hideScreenMenu();
    const eng::Point from = layer.button().position();
    client.headless.drag(from, {1300, 700});
    client.pump(300);
    EXPECT_FLOAT_EQ(layer.button().x(), 1136);
    EXPECT_FLOAT_EQ(layer.button().y(), 640);
    client.headless.tap(eng::Point{1130, 635});
    client.pump(300);
    ASSERT_TRUE(layer.menuShown());
    const eng::Rect menu = layer.menu().boundsIn(nullptr);
    EXPECT_LE(menu.x + menu.width, 1136.5f);
    EXPECT_LE(menu.y + menu.height, 640.5f);
    EXPECT_EQ(layer.button().position(), layer.menu().position());

    // A release elsewhere folds it; a resize brings the button home.
    client.headless.tap(eng::Point{200, 200});
    client.pump(300);
    EXPECT_FALSE(layer.menuShown());
    EXPECT_FALSE(layer.menu().visible());
    game::EventGame::getInstall().PushEvent(game::EventGame::RESIZE);
    client.pump(300);
    EXPECT_NE(layer.button().position(), (eng::Point{1136, 640}));
}

TEST(ControllMiniGame, TheButtonsHomeIsTheTopBarsWidthAcrossTheCentredDesignKeptOnTheStage) {
    test::ClientFixture client;
    client.startLayers();
    auto& layer = ControllMiniGame::getInstall();
    struct Case {
        float width, height;
        double scaleMin;
        float homeX; // the button's centre
    };
    // x is the top bar's width (1116 × scaleMin) from the left edge of the design stage, which a wider
    // stage centres, unless that would put part of the button past the edge.
    for (const Case& c : {Case{1136, 640, 1, 1078.8f}, Case{1600, 640, 1, 232 + 1116}, Case{1136, 1280, 1, 1078.8f},
                          Case{2272, 1280, 2, 2157.6f}, Case{2160, 1080, 1.6875, 121.5f + 1883.25f}}) {
        game::ScreenSize::getInstall().width = c.width;
        game::ScreenSize::getInstall().height = c.height;
        MainData::getInstall().scaleMin = c.scaleMin;
        game::EventGame::getInstall().PushEvent(game::EventGame::RESIZE);
        client.pump(300);
        EXPECT_NEAR(layer.button().x(), c.homeX, 0.1) << c.width << "x" << c.height;
        EXPECT_NEAR(layer.button().y(), 50 * c.scaleMin + layer.button().localBounds().height / 2, 0.1)
            << c.width << "x" << c.height;
    }
}

// The menu, kept inside the stage, takes the button from its home to its own centre; folding puts
// the button back where it rested, unless the player dragged it meanwhile.
TEST(ControllMiniGame, FoldingPutsTheButtonBackWhereItRested) {
    test::ClientFixture client;
    client.startLayers();
    auto& layer = ControllMiniGame::getInstall();
    // The menu starts folded, so the layer's first fold does not show it shrinking over the home screen.
    for (int frame = 0; frame < 20; ++frame, client.pump(16)) ASSERT_FALSE(layer.menu().visible()) << frame;
    const eng::Point home = layer.button().position();
    client.headless.tap(home);
    client.pump(300);
    ASSERT_TRUE(layer.menuShown());
    EXPECT_NE(layer.button().position(), home);
    client.headless.tap(eng::Point{200, 400});
    client.pump(300);
    EXPECT_FALSE(layer.menuShown());
    EXPECT_EQ(layer.button().position(), home);

    client.headless.tap(home);
    client.pump(300);
    ASSERT_TRUE(layer.menuShown());
    const eng::Point unfolded = layer.button().position();
    client.headless.drag(unfolded, {unfolded.x - 40, unfolded.y + 30});
    client.pump(300);
    layer.hideScreenMenu();
    client.pump(300);
    EXPECT_NEAR(layer.button().x(), unfolded.x - 40, 0.5);
    EXPECT_NEAR(layer.button().y(), unfolded.y + 30, 0.5);
}

TEST(ControllMiniGame, WindowsDragWithinBoundsAndGoWithTheLink) {
    test::ClientFixture client;
    client.startLayers();
    auto& layer = ControllMiniGame::getInstall();
    layer.openWindow("vevido", eng::make<Box>(500, 400), true);
    layer.openWindow("wheel", eng::make<Box>(300, 300), false);
    auto* window = layer.window("vevido");
    client.headless.drag({400, 350}, {1550, 1050}); // outside the wheel, which lies on top
    EXPECT_FLOAT_EQ(window->x(), 1136 - 100);
    EXPECT_FLOAT_EQ(window->y(), 640 - 100);
    client.headless.drag({1100, 600}, {-900, -900});
    EXPECT_FLOAT_EQ(window->x(), -0.8f * 500);
    EXPECT_FLOAT_EQ(window->y(), -0.75f * 400);
    MainData::getInstall().setRemainingDurationToGetFreeSpinInseconds(0);
    EXPECT_TRUE(layer.menu().wheelBadgeShown());
    client.login();
    game::ClientToServer::getInstall().disconnect();
    client.pump();
    EXPECT_EQ(layer.window("vevido"), nullptr);
    EXPECT_EQ(layer.window("wheel"), nullptr);
    EXPECT_TRUE(layer.button().visible());
    EXPECT_FALSE(layer.button().badgeShown());
    EXPECT_FALSE(layer.menu().wheelBadgeShown());
}

namespace {

/// A screen with its own atlas that counts what it builds.
class Loader final : public game::BaseLoadAsset {
public:
    explicit Loader(int& built) : built_(built) {
        arrSource = {"assets/spritesheet/Test.png"};
        arrRemoveSource = {"Test"};
    }

private:
    void _addToStage() override { loadAsset(); }
    void _removeFromStage() override { removeAsset(); }
    void onCompleteResource() override { ++built_; }
    int& built_;
};

} // namespace

TEST(BaseLoadAsset, AViewThatLeftBeforeItsFilesCameBuildsNothingAndLeavesTheOverlay) {
    test::ClientFixture client;
    client.startLayers();
    std::vector<std::function<void()>> pending;
    std::vector<std::string> removed;
    game::GameAssets::getInstall().setLoader(
        [&](const std::vector<std::string>&, const eng::Owner& owner, std::function<void()> done) {
            auto token = owner.callbackToken();
            pending.push_back([token, done] {
                if (!token.expired()) done();
            });
        },
        [&](std::string_view name) { removed.emplace_back(name); });
    int built = 0;
    auto& loading = ControllLoading::getInstall();
    auto first = client.headless.stage().addChild<Loader>(built);
    EXPECT_TRUE(loading.isLoading());
    client.pump();
    first->removeFromParent();
    auto second = client.headless.stage().addChild<Loader>(built);
    client.pump();
    ASSERT_EQ(pending.size(), 2u);
    pending[0](); // the first view's files arrive after it left
    EXPECT_EQ(built, 0);
    EXPECT_TRUE(loading.isLoading()); // still the second view's
    pending[1]();
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(loading.isLoading());
    first.reset();
    client.pump();
    EXPECT_EQ(std::count(removed.begin(), removed.end(), "Test"), 1); // as the first view left
    second->removeFromParent();
    EXPECT_EQ(std::count(removed.begin(), removed.end(), "Test"), 2);
}

TEST(BaseLoadAsset, AnAtlasGoesWithTheLastViewOrPopupThatHoldsIt) {
    test::ClientFixture client;
    client.startLayers();
    std::vector<std::string> removed;
    game::GameAssets::getInstall().setLoader(
        [](const std::vector<std::string>&, const eng::Owner& owner, std::function<void()> done) {
            eng::Context::current().clock().after(owner, 0, std::move(done));
        },
        [&](std::string_view name) { removed.emplace_back(name); });
    int built = 0;
    // Two views of one atlas (a screen and a window over it): the first to leave keeps it for the other.
    auto screen = client.headless.stage().addChild<Loader>(built);
    auto window = client.headless.stage().addChild<Loader>(built);
    client.pump();
    ASSERT_EQ(built, 2);
    screen->removeFromParent();
    EXPECT_TRUE(removed.empty());
    // A popup opened over the window keeps it after the window closes, until the popup goes.
    auto& dialogs = ControllScreenDialog::getInstall();
    dialogs.addSlotTambaHelp("SlotPokerHelp");
    window->removeFromParent();
    EXPECT_TRUE(removed.empty());
    EXPECT_TRUE(game::GameAssets::getInstall().held("Test"));
    dialogs.removeAll();
    EXPECT_EQ(removed, std::vector<std::string>{"Test"});
    // Opened again at once, the next view holds and loads it anew.
    auto again = client.headless.stage().addChild<Loader>(built);
    client.pump();
    EXPECT_EQ(built, 3);
    EXPECT_TRUE(game::GameAssets::getInstall().held("Test"));
    again->removeFromParent();
    EXPECT_EQ(removed.size(), 2u);
}
