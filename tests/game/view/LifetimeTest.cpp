// Every screen, table, dialog and floating window of the client, opened and closed again and again:
// after a first round, which may fill a cache once, the live nodes, textures, listeners and timers
// stand where they stood. The lists come from the layers' own tables, so a new view is walked too.
// NIMBO_LIFETIME_ROUNDS sets the number of rounds (3 by default).
#include "LocalHttp.h"
#include "LocalWebSocket.h"
#include "Standin.h"

#include "engine/app/Headless.h"
#include "engine/core/Context.h"
#include "engine/core/LiveCounts.h"
#include "engine/render/RecordingBackend.h"
#include "game/Config/ConfigGameCode.h"
#include "game/Config/ConfigNameScreen.h"
#include "game/Nimbo.h"
#include "game/PlatformServices.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/AccountRequests.h"
#include "game/model/MainData.h"
#include "game/view/BaseScreen.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllMiniGame.h"
#include "game/view/ControllScreen.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/FloatingWindow.h"
#include "game/view/GameAssets.h"
#include "game/view/lobby/ButtonTable.h"
#include "game/view/lobby/LobbyCore.h"
#include "game/view/lobby/ScreenLobby.h"
#include "game/view/play/ScreenPlayTable.h"
#include "game/view/slotgame/slotbase/ScreenSlot20.h"
#include "game/view/widget/SlotCurrentJackpot.h"
#include "platform/Audio.h"
#include "platform/Pictures.h"
#include "platform/RememberingPictures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using game::ControllMiniGame;
using game::ControllScreen;
using game::ControllScreenDialog;

namespace {

constexpr eng::Millis kFrameMs = 16;
/// Long enough for a view to load its atlas, ask the server and settle.
constexpr eng::Millis kOpenMs = 600;
constexpr eng::Millis kCloseMs = 200;
/// What a closed view leaves to the model ends within this (a countdown ticking down to zero).
constexpr eng::Millis kSettleMs = 2'000;

int rounds() {
    const char* set = std::getenv("NIMBO_LIFETIME_ROUNDS");
    const int n = set ? std::atoi(set) : 0;
    return n > 0 ? n : 3;
}

/// The whole client as `main` starts it, with the installed assets, against the stand-in in the same
/// process. The stand-in keeps its time on a clock of its own, stepped with the client's, so that its
/// rounds and bots are not counted among the client's timers.
struct Client {
    // The services outlive the context, whose instances hold textures and sounds.
    eng::RecordingBackend backend;
    platform::RememberingPictures pictures{platform::openPictures()};
    std::string audioNote;
    std::unique_ptr<platform::Audio> audio = platform::openAudio(audioNote);
    eng::Context context;
    eng::Headless headless{1136, 640, &backend};
    eng::Clock serverClock;
    standin::Standin server{serverClock, serverOptions()};
    standin::LocalWebSocket socket{server};
    standin::LocalHttp http{server};
    std::unique_ptr<game::Nimbo> nimbo;

    static std::string root() { return std::filesystem::canonical("/proc/self/exe").parent_path().string(); }
    static standin::Options serverOptions() {
        standin::Options o;
        o.shopPictures = root() + "/assets/shopitem";
        return o;
    }

    Client() {
        context.logger().setSink([](std::string_view) {});
        auto& services = game::PlatformServices::getInstall();
        services.http = &http;
        services.webSocket = &socket;
        game::Nimbo::Options options;
        options.assets.backend = &headless.backend();
        options.assets.pictures = &pictures;
        options.assets.audio = audio.get();
        options.assets.http = &http;
        options.assets.root = root();
        nimbo = std::make_unique<game::Nimbo>(headless.stage(), options);
        wait(2'000);
    }
    ~Client() {
        nimbo.reset();
        socket.close();
        context.endTurn();
    }

    void wait(eng::Millis ms) {
        const eng::Millis until = context.clock().now() + ms;
        while (context.clock().now() < until) {
            socket.poll();
            http.poll();
            const eng::Millis step = std::min(kFrameMs, until - context.clock().now());
            serverClock.advance(step);
            headless.advance(step);
            context.endTurn();
        }
    }
    /// Logs the ready account in as the login dialog does, and closes the Ror Ere window it opens.
    void login() {
        closeAll();
        game::EventGame::getInstall().PushEvent(game::EventGame::LOGIN_DANG_NHAP_WITH_USER,
                                                {{"username", "demo"}, {"passwork", "demo1234"}});
        wait(1'000);
        ASSERT_TRUE(game::MainData::getInstall().ktLogin);
        closeAll();
    }
    /// Closes every dialog, message and window and goes back to the home screen.
    void closeAll() {
        game::ControllDialog::getInstall().removeAll();
        ControllScreenDialog::getInstall().removeAll();
        ControllMiniGame::getInstall().removeAll();
        if (game::MainData::getInstall().nameScreen != game::ConfigNameScreen::SELECT_GAME)
            ControllScreen::getInstall().changeScreen(game::ConfigNameScreen::SELECT_GAME);
        wait(kCloseMs);
    }
};

/// One view to open and close, by the name the layer gives it. `shows` tells whether it opened; by
/// default, whether the tree grew or the screen changed.
struct Visit {
    std::string name;
    std::function<void(Client&)> open, close;
    std::function<bool()> shows;
};

/// Opens and closes every visit once, then each `rounds()` times more; gives the visits that did not
/// open or whose counts did not come back, with what they left.
std::vector<std::string> walk(Client& client, const std::vector<Visit>& visits) {
    std::vector<std::string> leaks;
    auto once = [&](const Visit& v) {
        const std::int64_t resting = eng::LiveCounts::now().nodes;
        const eng::WeakRef<game::BaseScreen> screen(ControllScreen::getInstall().currentScreen());
        v.open(client);
        client.wait(kOpenMs);
        const bool shown = v.shows ? v.shows()
                                   : eng::LiveCounts::now().nodes > resting ||
                                         ControllScreen::getInstall().currentScreen() != screen.get();
        if (!shown) leaks.push_back(v.name + ": not shown");
        v.close(client);
        client.closeAll();
    };
    for (const auto& v : visits) once(v);
    const int n = rounds();
    const auto started = std::chrono::steady_clock::now();
    const eng::LiveCounts first = eng::LiveCounts::now();
    // A jackpot counter holds a timer only while it climbs, for two seconds after each new value.
    const auto settle = [&] {
        client.wait(kSettleMs);
        for (int i = 0; i < 50 && game::SlotCurrentJackpot::counting(); ++i) client.wait(100);
    };
    for (const auto& v : visits) {
        settle();
        const eng::LiveCounts before = eng::LiveCounts::now();
        for (int i = 0; i < n; ++i) once(v);
        settle();
        const eng::LiveCounts left = eng::LiveCounts::now() - before;
        if (!(left == eng::LiveCounts{})) leaks.push_back(v.name + ": " + left.describe(true));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%zu views, %d openings each, %.1f s; before: %s; after: %s\n", visits.size(), n, seconds,
                first.describe().c_str(), eng::LiveCounts::now().describe().c_str());
    return leaks;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "\n  " + l;
    return out;
}

/// Makes `code`, from the stand-in's catalogue, the current game.
void chooseGame(std::string_view code) {
    auto& data = game::MainData::getInstall();
    for (const auto& g : data.gameData)
        if (g.game_code == code) data.currentGameData = g;
    if (!data.currentGameData || data.currentGameData->game_code != code) {
        game::GameData g;
        g.game_code = std::string(code);
        data.currentGameData = g;
    }
}

void nothing(Client&) {}

/// Whether the screen of `name` is the current one, as built while it was open.
bool showing(std::string_view name) {
    return ControllScreen::getInstall().currentScreen() && game::MainData::getInstall().nameScreen == name;
}

/// Comes to a table of `code` as a player does: its lobby, then a tap on the lowest stake.
void sitDown(Client& client, std::string_view code) {
    ControllScreen::getInstall().changeScreenWithGameCode(code);
    client.wait(kOpenMs);
    auto* lobby = dynamic_cast<game::ScreenLobby*>(ControllScreen::getInstall().currentScreen());
    if (!lobby || !lobby->core() || lobby->core()->stakes().empty()) return;
    client.headless.tap(*lobby->core()->stakes().front());
}

/// Leaves the table with its close button, before a hand starts, and waits until it lets go.
void standUp(Client& client) {
    auto* screen = dynamic_cast<game::ScreenPlayTable*>(ControllScreen::getInstall().currentScreen());
    ASSERT_TRUE(screen && screen->core());
    client.headless.tap(screen->core()->closeButton());
    for (int i = 0; i < 20 && showing(game::ConfigNameScreen::PLAYING); ++i) client.wait(100);
    EXPECT_FALSE(showing(game::ConfigNameScreen::PLAYING)) << "the table lets the player go";
}

} // namespace

TEST(Lifetime, EveryScreenAndTableComesBackToWhereItBegan) {
    Client client;
    client.login();
    std::vector<Visit> visits;
    for (std::string_view name : ControllScreen::screenNames()) {
        if (name == game::ConfigNameScreen::PLAYING) {
            for (std::string_view code : ControllScreen::tableGameCodes()) {
                visits.push_back({"seat " + std::string(code), [code](Client& c) { sitDown(c, code); }, standUp,
                                  [] { return showing(game::ConfigNameScreen::PLAYING); }});
                visits.push_back({"table " + std::string(code),
                                  [code](Client&) {
                                      chooseGame(code);
                                      ControllScreen::getInstall().changeScreen(game::ConfigNameScreen::PLAYING);
                                  },
                                  nothing, [] { return showing(game::ConfigNameScreen::PLAYING); }});
            }
            continue;
        }
        visits.push_back({"screen " + std::string(name),
                          [name](Client&) {
                              chooseGame(game::ConfigGameCode::TLMN);
                              ControllScreen::getInstall().changeScreen(name);
                          },
                          nothing, [name] { return showing(name); }});
    }
    const auto leaks = walk(client, visits);
    EXPECT_TRUE(leaks.empty()) << joined(leaks);
}

/// The machine of the current screen, when it is a five-reel slot.
game::SlotMachinePanel* slotPanel() {
    auto* slot = dynamic_cast<game::ScreenSlot20*>(ControllScreen::getInstall().currentScreen());
    return slot ? slot->panel() : nullptr;
}

TEST(Lifetime, EverySlotLeftWhileItSpinsOrAfterComesBackToWhereItBegan) {
    Client client;
    client.login();
    std::vector<Visit> visits;
    for (std::string_view name : ControllScreen::screenNames()) {
        if (name == game::ConfigNameScreen::PLAYING) continue;
        ControllScreen::getInstall().changeScreen(name);
        client.wait(kOpenMs);
        const bool slot = slotPanel() != nullptr;
        client.closeAll();
        if (!slot) continue;
        // Left while the reels run, and after they have stopped and shown the win.
        for (eng::Millis spin : {eng::Millis(700), eng::Millis(4'000)})
            visits.push_back({"spin " + std::to_string(spin) + " ms " + std::string(name),
                              [name, spin](Client& c) {
                                  ControllScreen::getInstall().changeScreen(name);
                                  c.wait(kOpenMs);
                                  if (auto* panel = slotPanel()) c.headless.tap(panel->spinButton());
                                  c.wait(spin);
                              },
                              nothing, [spin] { return slotPanel() && (spin > 1'000 || slotPanel()->ktPlay()); }});
    }
    ASSERT_FALSE(visits.empty());
    const auto leaks = walk(client, visits);
    EXPECT_TRUE(leaks.empty()) << joined(leaks);
}

TEST(Lifetime, ALogoutOrACutLinkAndALoginAgainComeBackToWhereTheyBegan) {
    Client client;
    client.login();
    const auto loggedOut = [] { return !game::MainData::getInstall().ktLogin; };
    const auto logInAgain = [](Client& c) { c.login(); };
    const std::vector<Visit> visits = {
        {"logout",
         [](Client& c) {
             // As the account dialog's sign-out does.
             game::MainData::getInstall().ktLogin = false;
             game::ClientToServer::getInstall().senData(game::SendLogout::begin());
             c.wait(kOpenMs);
         },
         logInAgain, loggedOut},
        {"cut link",
         [](Client& c) {
             for (auto link : c.server.links()) c.server.cut(link);
             c.wait(kOpenMs);
         },
         logInAgain, loggedOut},
    };
    const auto leaks = walk(client, visits);
    EXPECT_TRUE(leaks.empty()) << joined(leaks);
}

TEST(Lifetime, EveryDialogComesBackToWhereItBegan) {
    Client client;
    client.login();
    std::vector<Visit> visits;
    for (const auto& kind : ControllScreenDialog::kinds())
        visits.push_back({"dialog " + std::string(kind.name),
                          [&kind](Client&) { kind.open(ControllScreenDialog::getInstall()); },
                          [&kind](Client&) {
                              if (auto* d = ControllScreenDialog::getInstall().shown(kind.name))
                                  d->dispatch(game::BaseScreen::CLOSE);
                          },
                          [&kind] { return ControllScreenDialog::getInstall().shown(kind.name) != nullptr; }});
    const auto leaks = walk(client, visits);
    EXPECT_TRUE(leaks.empty()) << joined(leaks);
}

TEST(Lifetime, EveryMessageComesBackToWhereItBegan) {
    Client client;
    client.login();
    std::vector<Visit> visits;
    for (const auto& kind : game::ControllDialog::kinds())
        visits.push_back({"message " + std::string(kind.name),
                          [&kind](Client&) { kind.open(game::ControllDialog::getInstall()); },
                          [&kind](Client&) {
                              if (auto* d = game::ControllDialog::getInstall().shown(kind.name))
                                  d->dispatch(game::BaseScreen::CLOSE);
                          },
                          [&kind] { return game::ControllDialog::getInstall().shown(kind.name) != nullptr; }});
    const auto leaks = walk(client, visits);
    EXPECT_TRUE(leaks.empty()) << joined(leaks);
}

TEST(Lifetime, EveryFloatingWindowComesBackToWhereItBegan) {
    Client client;
    client.login();
    std::vector<Visit> visits;
    for (const auto& game : ControllMiniGame::games())
        visits.push_back({"window " + std::string(game.kind),
                          [&game](Client&) { (ControllMiniGame::getInstall().*game.open)(); },
                          [&game](Client&) {
                              if (auto* w = ControllMiniGame::getInstall().window(game.kind))
                                  w->dispatch(game::BaseScreen::CLOSE);
                          },
                          [&game] { return ControllMiniGame::getInstall().window(game.kind) != nullptr; }});
    const auto leaks = walk(client, visits);
    EXPECT_TRUE(leaks.empty()) << joined(leaks);
}

TEST(Lifetime, AClosedWindowsAtlasGoesOnceNoPopupOverItShowsAndAQuickReopenBuildsAgain) {
    Client client;
    client.login();
    auto& minis = ControllMiniGame::getInstall();
    const auto kind = game::ConfigGameCode::BAU_CUA_CA;
    const auto window = [&] { return dynamic_cast<game::FloatingWindow*>(minis.window(kind)); };
    const auto atlasIn = [] { return game::GameAssets::getInstall().texture("ZurAvoMiniBgThongKe0000") != nullptr; };
    const auto close = [&] {
        window()->dispatch(game::BaseScreen::CLOSE);
        client.wait(100);
    };
    minis._showZurAvo();
    client.wait(kOpenMs);
    ASSERT_TRUE(window() && window()->built());
    ASSERT_TRUE(atlasIn());
    // Its statistics, opened over it, look pictures up as they change: the atlas stays for them.
    ControllScreenDialog::getInstall().addChartZurAvo(eng::Json::array(), "1");
    close();
    EXPECT_TRUE(atlasIn());
    ControllScreenDialog::getInstall().removeAll();
    client.wait(100);
    EXPECT_FALSE(atlasIn());
    // Closed and opened again within one turn, the new window loads the atlas again and builds.
    minis._showZurAvo();
    client.wait(kOpenMs);
    window()->dispatch(game::BaseScreen::CLOSE);
    minis._showZurAvo();
    client.wait(kOpenMs);
    ASSERT_TRUE(window() && window()->built());
    EXPECT_TRUE(atlasIn());
    close();
    EXPECT_FALSE(atlasIn());
}

TEST(Lifetime, EveryRoutedCodeComesBackToWhereItBegan) {
    Client client;
    client.login();
    std::vector<Visit> visits;
    for (std::string_view code : ControllScreen::routedCodes())
        visits.push_back({"code " + std::string(code),
                          [code](Client&) { ControllScreen::getInstall().changeScreenWithGameCode(code); }, nothing});
    const auto leaks = walk(client, visits);
    EXPECT_TRUE(leaks.empty()) << joined(leaks);
}
