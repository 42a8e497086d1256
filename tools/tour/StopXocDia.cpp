// Xóc Đĩa: from the lobby's stake to a seat among eight others, the ninth in the strip; the bank's
// phase, chips flying to the doors, the link lost and the table found again with the own stakes
// standing, a count door accepted, the bowl lifted over the winning doors and the history; then
// the bank taken, the even or odd stakes accepted in part with the slider and the hand settled.
#include "Tour.h"

#include "game/controller/server/ClientToServer.h"
#include "game/model/MainData.h"
#include "game/view/ControllScreen.h"
#include "game/view/play/xocdia/ScreenPlayXocDia.h"

#include <functional>

// Its own namespace: the stops are compiled in batches, and each has its own `table()`.
namespace tour::xocdia {
namespace {

using Door = game::XocDiaCore::Door;

/// The stake of the table: its chips are 1K, 5K, 10K and 20K.
constexpr std::size_t kStakeIndex = 2;
constexpr eng::Millis kHand = 49'000;

game::XocDiaCore* table() {
    auto* screen = dynamic_cast<game::ScreenPlayXocDia*>(game::ControllScreen::getInstall().currentScreen());
    return screen ? screen->xocdia() : nullptr;
}

std::int64_t me() { return game::MainData::getInstall().player().player_id; }

bool waitFor(Tour& t, const std::function<bool(game::XocDiaCore&)>& holds, eng::Millis ms) {
    return waitForTable(t, table, holds, ms);
}

bool waitForPhase(Tour& t, std::string_view phase, eng::Millis ms) {
    return waitFor(
        t, [phase](game::XocDiaCore& c) { return c.phase() == phase; }, ms);
}

/// Taps the lobby's third stake and checks the table that it opens.
void sitDown(Tour& t) {
    if (!tapLobbyStake(t, kStakeIndex)) return;
    t.wait(500);
    game::XocDiaCore* core = table();
    t.expect(core != nullptr, "a stake opens the table");
    if (!core) return;
    t.expect(core->players().size() == 9, "eight others sit with the player");
    t.expect(core->overflowStrip().entries().size() == 1, "the ninth waits in the strip");
}

void enterFromLobby(Tour& t) {
    t.start();
    t.wait(2'500);
    t.login();
    t.wait(1'000);
    game::ControllScreen::getInstall().changeScreenWithGameCode("xocdia2");
    t.wait(500);
    sitDown(t);
    t.save("seated");
}

/// A player whose link went is let go when the hand is over; a stake in the lobby seats it again.
void seatedAgain(Tour& t) {
    for (int i = 0; i < 100 && table(); ++i) t.wait(100);
    t.expect(table() == nullptr, "the hand over, the player is let go");
    t.wait(500);
    sitDown(t);
}

void bankPhase(Tour& t) {
    const bool shown = waitFor(
        t, [](game::XocDiaCore& c) { return c.takeBankButton().visible(); }, 8'000);
    t.expect(shown, "the bank's phase offers the bank to everyone");
    t.wait(600);
    if (table()) t.expect(table()->phaseCountDown().visible(), "the phase counts down");
    t.save("bank-phase");
}

void bet(Tour& t) {
    const bool open = waitFor(
        t, [](game::XocDiaCore& c) { return c.bettingOpen(); }, 8'000);
    t.expect(open, "betting opens");
    if (!table()) return;
    t.tap(table()->chipButton(1));
    for (int i = 0; i < 2 && table(); ++i) {
        t.tap(table()->door(Door::Even));
        t.wait(300);
    }
    if (table()) t.tap(table()->chipButton(0));
    if (table()) t.tap(table()->door(Door::Red4));
    t.wait(2'500);
    game::XocDiaCore* core = table();
    if (!core) return;
    t.expect(core->chosenChip() == 0, "a tapped chip is chosen");
    t.expect(core->door(Door::Even).getMeMoney() == 10'000, "two 5K chips stand on even");
    t.expect(core->door(Door::Red4).getMeMoney() == 1'000, "a 1K chip on four red");
    t.expect(core->chipLayer().numChildren() >= 2, "the bets after the first flew in");
    t.save("bets");
}

void rejoin(Tour& t) {
    loseLinkAndLogIn(t);
    game::XocDiaCore* core = table();
    t.expect(core != nullptr, "the login returns to the running hand");
    if (!core) return;
    t.expect(core->door(Door::Even).getMeMoney() == 10'000, "the own stakes are found again");
    t.expect(core->chipLayer().numChildren() >= 2, "and stand on their doors");
    t.save("rejoined");
}

void acceptCountDoor(Tour& t) {
    const bool others = waitForPhase(t, "PHASE_12_OTHER_ACCEPT_BET", 25'000);
    t.expect(others, "the others' accepting comes");
    t.wait(300);
    game::XocDiaCore* core = table();
    if (!core) return;
    t.expect(!core->acceptButton(Door::Red4).visible(), "no door with an own stake is offered");
    for (std::size_t d = Door::Red0; d <= Door::Red4; ++d)
        if (core->acceptButton(d).visible() && core->acceptButton(d).enabled()) {
            t.tap(core->acceptButton(d));
            break;
        }
    t.wait(400);
    t.save("accept");
}

void result(Tour& t) {
    const bool shown = waitForPhase(t, "PHASE_3_RESULT", 15'000);
    t.expect(shown, "the hand comes to its result");
    t.wait(600);
    game::XocDiaCore* core = table();
    if (!core) return;
    int lit = 0;
    for (std::size_t d = 0; d < 6; ++d) lit += core->door(d).lit() ? 1 : 0;
    t.expect(lit >= 1 && lit <= 2, "the winning doors light");
    t.save("result");
    t.wait(3'000);
    if (!table()) return;
    int cells = 0;
    for (int i = 0; i < table()->history().cells(); ++i) cells += table()->history().cell(i)->visible() ? 1 : 0;
    t.expect(cells == 22, "the history takes the outcome 3 s later");
    t.save("history");
}

void takeBank(Tour& t) {
    // A bot may hold the bank for a few hands; it gives it up in time.
    for (int hand = 0; hand < 6 && table() && table()->host() != me(); ++hand) {
        if (!waitFor(
                t, [](game::XocDiaCore& c) { return c.takeBankButton().visible(); }, kHand))
            break;
        t.wait(300);
        if (table()) t.tap(table()->takeBankButton());
        t.wait(600);
        if (table() && table()->host() != me()) t.wait(5'000);
    }
    game::XocDiaCore* core = table();
    t.expect(core && core->host() == me(), "the player takes the bank");
    if (!core) return;
    t.expect(core->bankMark().visible(), "the mark tells the player it holds the bank");
    t.save("host");
}

void hostAccepts(Tour& t) {
    const bool accepting = waitFor(
        t, [](game::XocDiaCore& c) { return c.hostAccepting(); }, 25'000);
    t.expect(accepting, "the host's accepting comes");
    game::XocDiaCore* core = table();
    if (!core) return;
    t.save("host-accepting");
    const std::size_t side =
        core->door(Door::Even).getAllMoney() >= core->door(Door::Odd).getAllMoney() ? Door::Even : Door::Odd;
    if (core->door(side).getAllMoney() <= 0) return;
    t.tap(core->acceptButton(side));
    t.wait(200);
    if (!table()) return;
    auto& slider = table()->hostSlider();
    t.expect(slider.visible(), "even or odd opens the slider");
    eng::Button& thumb = slider.slider().thumb();
    const eng::Point from = thumb.localToGlobal({thumb.boxWidth() / 2, thumb.boxHeight() / 2});
    const eng::Point to = slider.slider().localToGlobal({slider.slider().boxWidth() / 2, thumb.boxHeight() / 2});
    t.drag(from, to);
    t.wait(200);
    if (!table()) return;
    t.expect(table()->hostSlider().slider().value() > 0, "the slider takes a share");
    t.save("slider");
    t.tap(table()->hostSlider().acceptButton());
    t.wait(400);
    if (!table()) return;
    t.expect(!table()->hostSlider().visible(), "accepting hides the slider");
    t.expect(!table()->acceptButton(side).enabled(), "and the server's answer closes the door");
    t.save("host-accepted");
}

void hostResult(Tour& t) {
    const bool shown = waitForPhase(t, "PHASE_3_RESULT", 25'000);
    t.expect(shown, "the host's hand comes to its result");
    t.wait(800);
    t.save("host-result");
}

RegisterStop xocdia({"xocdia2",
                     {
                         [](Tour& t) { enterFromLobby(t); },
                         [](Tour& t) { bankPhase(t); },
                         [](Tour& t) { bet(t); },
                         [](Tour& t) { rejoin(t); },
                         [](Tour& t) { acceptCountDoor(t); },
                         [](Tour& t) { result(t); },
                         [](Tour& t) { seatedAgain(t); },
                         [](Tour& t) { takeBank(t); },
                         [](Tour& t) { hostAccepts(t); },
                         [](Tour& t) { hostResult(t); },
                     }});

} // namespace
} // namespace tour::xocdia
