// Zed Eza in its two layouts. The floating window from the radial menu: a round followed from its
// bet phase, a stake by chip, the bowl coming down, shaking and lifting on the stand-in's dice with
// the winning faces blinking and the winnings rising, a tap between rounds, the statistics with one
// die's line switched off, and the window closed in mid-shake, after which it asks nothing more.
// The full-screen table, opened by its route: players and session, the floating window opened over
// it and a tap that stakes once, its own bowl sequence, the statistics from it, and the back button
// in mid-shake.
#include "Tour.h"

#include "engine/display/Image.h"
#include "engine/ui/Label.h"
#include "game/Config/ConfigGameCode.h"
#include "game/Config/ConfigNameScreen.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllMiniGame.h"
#include "game/view/ControllScreen.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/minigame/zuravoca/ScreenZurAvoCa.h"
#include "game/view/minigame/zuravoca/ZurAvoCaCore.h"
#include "game/view/minimenu/MiniMenuButton.h"
#include "game/view/minimenu/ScreenMiniMenu.h"
#include "game/view/slotgame/zuravomini/MiniGameZurAvoChart.h"
#include "game/view/slotgame/zuravomini/MiniGameZurAvoCore.h"
#include "game/view/slotgame/zuravomini/MiniGameZurAvoLine.h"
#include "game/view/slotgame/zuravomini/ScreenMiniGameZurAvo.h"
#include "game/view/widget/SlotHKMoneyWin.h"

namespace tour {
namespace {

using game::ZurAvoCore;

// Null when the window is closed or is of another type; the closing checks rely on that.
game::ScreenMiniGameZurAvo* zaWindow() {
    return dynamic_cast<game::ScreenMiniGameZurAvo*>(
        game::ControllMiniGame::getInstall().window(game::ConfigGameCode::BAU_CUA_CA));
}
// zaPanel() and zaTable() have the same signature on purpose: the helpers below take either as a
// function pointer and so serve both layouts.
ZurAvoCore* zaPanel() { return zaWindow() ? zaWindow()->core() : nullptr; }
// Null as soon as another screen is current, which is how the last step sees that the table was
// left.
game::ScreenZurAvoCa* zaScreen() {
    return dynamic_cast<game::ScreenZurAvoCa*>(game::ControllScreen::getInstall().currentScreen());
}
ZurAvoCore* zaTable() { return zaScreen() ? zaScreen()->core() : nullptr; }
game::MiniGameZurAvoChart* zaChart() {
    return dynamic_cast<game::MiniGameZurAvoChart*>(game::ControllScreenDialog::getInstall().shown("chart_zuravo"));
}
std::int64_t zaBalance() { return game::MainData::getInstall().player().money; }

/// Waits, a quarter second at a time, until `shown` holds for the table (at most `ms`).
void zaWaitFor(Tour& t, ZurAvoCore* (*table)(), bool (*shown)(const ZurAvoCore&), eng::Millis ms) {
    // The table is looked up at each poll, since it may open or close meanwhile; a missing one
    // counts as not yet. Running out of time isn't reported here, so the caller's own checks have
    // to show it.
    waitUntil(
        t,
        [table, shown] {
            auto* c = table();
            return c && shown(*c);
        },
        ms);
}
// A bet phase with more than 3 left on the count, so that the taps that follow still fall inside
// it.
bool zaBetting(const ZurAvoCore& c) { return !c.ktFistBegin && c.countTime > 3; }
bool zaShaking(const ZurAvoCore& c) { return c.sequenceRunning(); }

/// From the start of the result sequence: the bowl down, in its shake, the dice revealed, and the
/// winnings shown.
void zaPlayResult(Tour& t, ZurAvoCore* (*table)(), const std::string& prefix, std::int64_t won) {
    // The waits below are counted from the start of the sequence, which the poll catches up to a
    // quarter second late. They add up to 0.4 s for the bowl down, 1.1 s for the shake, 3.0 s for
    // the reveal and 4.2 s for the winnings. A change in the animation's timing has to be carried
    // over here.
    zaWaitFor(t, table, zaShaking, 40'000);
    t.wait(400);
    t.save(prefix + "down");
    t.wait(700);
    // The bowl swings, so this holds for the moment chosen and not for the whole shake.
    if (auto* c = table()) t.expect(c->bowl().tiltDegrees() < -5, "the bowl tilts in its shake");
    t.save(prefix + "shake");
    t.wait(1'900);
    if (auto* c = table()) {
        // Dice faces count from 1 and items from 0: a 4 lights item 3 and a 2 lights item 1, while
        // item 4 would need a 5. The check is fixed to these faces, so callers must set dice made
        // up of 2 and 4.
        t.expect(c->item(3).winShown() && c->item(1).winShown() && !c->item(4).winShown(),
                 "the fish and the gourd blink, the crab does not");
        // y grows downwards, so a lifted cover has the smaller y.
        t.expect(c->bowl().cover().y() < c->bowl().coverClosedY() - 100, "the cover is lifted");
    }
    t.save(prefix + "reveal");
    t.wait(1'200);
    if (auto* c = table()) {
        // A caller that passes 0 skips the check of the winnings.
        if (won > 0)
            t.expect(c->moneyWin().visible() && c->moneyWin().label().text() == "+" + game::PlayingLogic::format(won),
                     "the winnings rise");
        t.expect(c->bowlTop() > c->bowlHomeTop(), "the bowl rests below its home with the dice shown");
        // Measured on the screen and not within the bowl: a bottom edge at or above 0 means that
        // no part of the cover is left in view.
        t.expect(c->bowl().cover().boundsIn(nullptr).bottom() <= 0,
                 "the lifted cover has risen off the screen whole with the bowl");
    }
    t.save(prefix + "won");
}

/// Opens the floating window as a player does, from the radial menu.
void zaOpenFromMenu(Tour& t) {
    auto& layer = game::ControllMiniGame::getInstall();
    t.tap(layer.button());
    t.wait(300);
    // The menu's items follow its background: Ror Ere, then Zed Eza.
    t.expect(layer.menuShown(), "the floating button unfolds the menu");
    // Child 0 is the background and child 1 is Ror Ere, so Zed Eza is child 2 and the menu needs
    // at least three children. A change in the menu's order changes this index.
    if (layer.menuShown() && layer.menu().numChildren() > 2) t.tap(*layer.menu().childAt(2));
    t.wait(1'500);
    t.expect(zaWindow() != nullptr, "the menu's Zed Eza item opens the window");
}

// The rounds run on the server's clock, so the steps wait for a phase and not for a fixed time.
// The stake placed in the second step is what the third one expects to be paid, so the two must
// fall in the same round.
RegisterStop
    zuravo({"zuravo",
            {
                [](Tour& t) {
                    t.start();
                    t.wait(2'000);
                    t.login();
                    zaOpenFromMenu(t);
                    t.expect(zaPanel() != nullptr, "the radial menu opens the Zed Eza window");
                    if (auto* c = zaPanel())
                        t.expect(c->balanceText() == game::PlayingLogic::format(zaBalance()) && c->history.size() > 0,
                                 "the balance and the history show");
                    t.save("open");
                    // Any touch that moves over the window drags it, and it goes on playing where it is put.
                    if (auto* c = zaPanel()) {
                        // The grip is turned into a screen point before the drag, as the panel's
                        // own coordinates move with the window.
                        const eng::Point grip = c->localToGlobal({12, 300});
                        const float x = zaWindow()->x();
                        t.drag(grip, grip + eng::Point{-120, 0});
                        t.wait(100);
                        // The drag is 120 long and the check asks for more than 100, which leaves
                        // room for a part of the movement that doesn't count.
                        t.expect(zaWindow() && zaWindow()->x() < x - 100, "the window drags by its panel");
                        // Puts the window back for the steps and pictures that follow; the drag
                        // was level, so y needs no reset.
                        if (zaWindow()) zaWindow()->setPosition(x, zaWindow()->y());
                    }
                },
                [](Tour& t) {
                    zaWaitFor(t, zaPanel, zaBetting, 40'000);
                    auto* c = zaPanel();
                    t.expect(c && !c->ktFistBegin && c->counting(), "a round's bet phase starts the countdown");
                    if (!c) return;
                    // Read before the tap, because the stake leaves the balance as soon as the
                    // server takes it.
                    const std::int64_t before = zaBalance();
                    // The chip comes first: it sets the amount, and the tap on an item then stakes
                    // that amount.
                    t.tap(c->chip(2));
                    t.wait(100);
                    t.expect(c->moneyBet == 10'000, "the third chip stakes 10K");
                    t.tap(c->item(3));
                    // Time for the server's answer; the figure on the fish is the stake the server
                    // reports.
                    t.wait(600);
                    t.expect(c->item(3).ownText() == "10.000", "the server's own stake shows on the fish");
                    t.expect(c->balanceText() == game::PlayingLogic::format(before - 10'000), "the balance follows");
                    t.save("bet");
                },
                [](Tour& t) {
                    // Set while bets are still open, so that it is in place before this round's
                    // dice are thrown.
                    t.server().fixNextDeal("zuravo", {{"dice", {4, 2, 4}}});
                    // 10,000 lies on item 3, which is face 4, and 4 2 4 shows it twice: the stake
                    // back plus twice 10,000 makes 30,000.
                    zaPlayResult(t, zaPanel, "", 30'000);
                },
                [](Tour& t) {
                    auto* c = zaPanel();
                    if (!c) return;
                    t.expect(c->ktFistBegin, "after the result the window waits for the next round");
                    // Counted before the tap. The toast alone wouldn't prove that nothing was
                    // staked, so the number of bet messages must stay the same as well.
                    const std::size_t bets = sentCount(t, "ZuravoAddBet");
                    t.tap(c->item(0));
                    t.wait(200);
                    t.expect(game::ControllDialog::getInstall().shown("toast") != nullptr &&
                                 sentCount(t, "ZuravoAddBet") == bets,
                             "a tap between rounds shows text 41 and stakes nothing");
                    t.save("between");
                },
                [](Tour& t) {
                    if (auto* c = zaPanel()) t.tap(c->statsButton());
                    t.wait(300);
                    auto* chart = zaChart();
                    t.expect(chart && !chart->phienText().empty() && chart->lastShown()[0] == 4,
                             "the statistics show the last result, 4 2 4, beside its session");
                    t.expect(chart && chart->chart().points(0).size() == game::MiniGameZurAvoLine::kCharted,
                             "the chart shows the last 21 results");
                    t.save("stats");
                    if (!chart) return;
                    t.tap(chart->toggleButton(1));
                    t.wait(100);
                    t.expect(!chart->chart().lineShown(1) && chart->chart().lineShown(0), "die 2's line alone goes");
                    t.save("stats-die2-off");
                    t.tap(chart->closeButton());
                    t.wait(200);
                    t.expect(zaChart() == nullptr, "the statistics close");
                },
                [](Tour& t) {
                    // Waiting for the bet phase first makes sure that the sequence awaited further
                    // down belongs to a new round.
                    zaWaitFor(t, zaPanel, zaBetting, 40'000);
                    // The cover's position is compared exactly, so it must have come to rest.
                    t.wait(600);
                    // The next round: the cover down again over the last dice, the blink stopped.
                    if (auto* c = zaPanel())
                        t.expect(c->bowl().cover().y() == c->bowl().coverClosedY() && !c->item(3).winShown(),
                                 "a new round closes the cover and stops the blink");
                    t.save("next-round");
                    zaWaitFor(t, zaPanel, zaShaking, 40'000);
                    // 0.9 s into the sequence the bowl is down and the reveal is still to come, so
                    // the window closes with its animation running.
                    t.wait(900);
                    if (auto* c = zaPanel()) t.tap(c->closeButton());
                    t.wait(100);
                    // Counted after the close, so a request sent just before it isn't held against
                    // the closed window; the 10 s that follow must add none.
                    const std::size_t asked = sentCount(t, "ZuravoGetInfo");
                    t.wait(10'000);
                    t.expect(zaWindow() == nullptr, "closed in mid-shake, the window goes");
                    t.expect(sentCount(t, "ZuravoGetInfo") == asked, "a closed window asks nothing more");
                    t.save("closed");
                },
            }});

// Logs in afresh and goes through the same sequence with the full-screen table, handing zaTable to
// the helpers in place of zaPanel.
RegisterStop bauCuaCa({"bau_cua_ca",
                       {
                           [](Tour& t) {
                               t.start();
                               t.wait(2'000);
                               t.login();
                               game::ControllScreen::getInstall().changeScreen(game::ConfigNameScreen::BAU_CUA_CA);
                               t.wait(1'500);
                               t.expect(zaTable() != nullptr, "the route opens the full-screen table");
                               // The session and the players are read through ZurAvoCaCore, so the
                               // shared core type has to be cast down first.
                               if (auto* c = dynamic_cast<game::ZurAvoCaCore*>(zaTable()))
                                   t.expect(c->phienText().size() > 1, "the current session shows at once");
                               t.save("open");
                           },
                           [](Tour& t) {
                               // Opening the window from the menu takes 1.8 s of the bet phase, so
                               // the tap depends on the margin that zaBetting() keeps.
                               zaWaitFor(t, zaTable, zaBetting, 40'000);
                               // The floating window over the table: both follow the round, and a tap stakes once.
                               zaOpenFromMenu(t);
                               auto* c = zaTable();
                               auto* panel = zaPanel();
                               // The step compares the two views, so it needs both.
                               if (!c || !panel) return;
                               const std::size_t bets = sentCount(t, "ZuravoAddBet");
                               // No chip is tapped here, so the stake is the one the window opens
                               // with, 500.
                               t.tap(panel->item(1));
                               t.wait(600);
                               // Both views follow the same round; if each of them answered the
                               // tap, the count would rise by two.
                               t.expect(sentCount(t, "ZuravoAddBet") == bets + 1,
                                        "with both views open a tap stakes once");
                               t.expect(c->item(1).ownText() == "500" && panel->item(1).ownText() == "500",
                                        "both views show the stake");
                               t.save("both");
                               // The table stays open beneath, so c remains valid, and the result
                               // is then followed on the table alone.
                               t.tap(panel->closeButton());
                               t.wait(300);
                               if (auto* ca = dynamic_cast<game::ZurAvoCaCore*>(c))
                                   t.expect(ca->playersText() != "0", "the players of the round show");
                               t.save("bet");
                           },
                           [](Tour& t) {
                               // The same faces as before in another order, as the checks in
                               // zaPlayResult() require.
                               t.server().fixNextDeal("zuravo", {{"dice", {2, 4, 4}}});
                               // 500 lies on item 1, which is face 2, and 2 4 4 shows it once: the
                               // stake back plus 500 makes 1,000.
                               zaPlayResult(t, zaTable, "", 1'000);
                           },
                           [](Tour& t) {
                               if (auto* c = zaTable()) t.tap(c->statsButton());
                               t.wait(300);
                               t.expect(zaChart() != nullptr, "the table opens the statistics");
                               t.save("stats");
                               if (auto* chart = zaChart()) t.tap(chart->closeButton());
                               t.wait(200);
                           },
                           [](Tour& t) {
                               // Without this wait a sequence still running from the last round
                               // could be taken for the new one, and the back button would then
                               // miss the shake.
                               zaWaitFor(t, zaTable, zaBetting, 40'000);
                               zaWaitFor(t, zaTable, zaShaking, 40'000);
                               t.wait(900);
                               if (auto* c = zaTable()) t.tap(c->closeButton());
                               // Lets the change of screen finish before the requests are counted,
                               // so that what the table sent while closing isn't included.
                               t.wait(1'000);
                               const std::size_t asked = sentCount(t, "ZuravoGetInfo");
                               t.wait(10'000);
                               t.expect(zaScreen() == nullptr, "the back button leaves the table for the home screen");
                               t.expect(sentCount(t, "ZuravoGetInfo") == asked, "the table asks nothing more");
                               t.save("home");
                           },
                       }});

} // namespace
} // namespace tour
