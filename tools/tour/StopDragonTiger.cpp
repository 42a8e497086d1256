// Dragon Tiger: opened by its game code, the match polled, a chip chosen and flown to a door, the
// amounts following the server, a bet refused once betting closes, the two cards turned over with
// the winning doors blinking, the doors cleared, the rules opened and the way back home, after which
// the table asks the server nothing more.
#include "Tour.h"

#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllScreen.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/ScreenSize.h"
#include "game/view/home/ScreenSelectGame.h"
#include "game/view/play/dragontiger/DragonTigerScreen.h"
#include "game/view/web/AddWebView.h"

#include <cmath>
#include <functional>

// Its own namespace: the stops are compiled in batches, and each has its own `table()`.
namespace tour::dragontiger {
namespace {

// The table is laid out on the design stage, whatever the window.
constexpr float kStageWidth = 1136;

game::DragonTigerCore* table() {
    auto* screen = dynamic_cast<game::DragonTigerScreen*>(game::ControllScreen::getInstall().currentScreen());
    return screen ? screen->core() : nullptr;
}

bool waitFor(Tour& t, const std::function<bool(game::DragonTigerCore&)>& holds, eng::Millis ms) {
    return waitForTable(t, table, holds, ms);
}

void open(Tour& t) {
    t.start();
    t.wait(2'500);
    t.login();
    t.wait(1'000);
    game::ControllScreen::getInstall().changeScreenWithGameCode("dragontiger");
    t.wait(800);
    t.expect(table() != nullptr, "the game code opens the table");
    if (auto* core = table()) {
        const float left = core->dragon().x() + core->dragon().betBigType->x();
        const float right = core->tiger().x() + core->tiger().betBigType->x() + game::DragonTigerChooseBig::kWidth;
        t.expect(std::abs(left + right - kStageWidth) < 1, "the two large doors stand mirrored about the middle");
    }
    t.save("open");
}

void bet(Tour& t) {
    const bool open = waitFor(
        t, [](game::DragonTigerCore& c) { return c.bettingOpen(); }, 25'000);
    t.expect(open, "a match takes bets");
    if (!table()) return;
    t.tap(table()->chip(1));
    t.wait(100);
    if (!table()) return;
    t.expect(table()->chipValue() == 1'000, "a tapped chip is chosen");
    t.tap(table()->dragon().betBigType->button());
    t.wait(150);
    if (table()) t.save("chip-flying");
    t.wait(2'200);
    if (!table()) return;
    t.expect(table()->dragon().betBigType->ownText() == "1K", "the own amount follows the server");
    t.save("bet");
}

void closed(Tour& t) {
    const bool shut = waitFor(
        t, [](game::DragonTigerCore& c) { return !c.bettingOpen(); }, 20'000);
    t.expect(shut, "betting closes");
    if (!table()) return;
    t.tap(table()->tie().button());
    t.wait(200);
    t.expect(game::ControllDialog::getInstall().shown("toast") != nullptr, "a closed match refuses the bet");
    t.save("closed");
}

void result(Tour& t) {
    const bool shown = waitFor(
        t, [](game::DragonTigerCore& c) { return c.cardOfDragon().visible(); }, 10'000);
    t.expect(shown, "the finish turns the cards over");
    t.wait(700);
    t.save("result");
    t.wait(5'000);
    if (table()) t.expect(!table()->cardOfDragon().visible(), "the table clears after 5 s");
}

void help(Tour& t) {
    if (!table()) return;
    t.tap(table()->helpButton());
    t.wait(1'500);
    t.expect(game::ControllScreenDialog::getInstall().shown("web_view") != nullptr, "help opens the rules");
    t.save("help");
}

void back(Tour& t) {
    // The rules page closes by its button at the top right, then the table's back button goes home.
    if (game::ControllScreenDialog::getInstall().shown("web_view")) {
        const float band = game::AddWebView::kBand * float(game::MainData::getInstall().scaleMin);
        t.tap({float(game::ScreenSize::getInstall().width) - band / 2, band / 2});
        t.wait(300);
    }
    if (!table()) return;
    t.tap(table()->backButton());
    t.wait(500);
    t.expect(dynamic_cast<game::ScreenSelectGame*>(game::ControllScreen::getInstall().currentScreen()) != nullptr,
             "back leads home");
    const std::size_t before = sentCount(t, "DragontigerGetCurrentMatch");
    t.wait(6'000);
    t.expect(sentCount(t, "DragontigerGetCurrentMatch") == before, "the table left, nothing more is polled");
    t.save("home");
}

RegisterStop dragontiger({"dragontiger",
                          {
                              [](Tour& t) { open(t); },
                              [](Tour& t) { bet(t); },
                              [](Tour& t) { closed(t); },
                              [](Tour& t) { result(t); },
                              [](Tour& t) { help(t); },
                              [](Tour& t) { back(t); },
                          }});

} // namespace
} // namespace tour::dragontiger
