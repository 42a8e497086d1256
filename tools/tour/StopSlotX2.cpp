// The X2 slot, which no control opens: its route opens it, it asks for an unfinished game and then sends
// 100 a line; a winning spin offers the double-up, a right guess on big doubles the win up one level with
// the drawn card face up for a second, the window closed and opened again finds the choice waiting, the
// win is taken, the rules overlay opens and closes under the window, and auto mode takes every win.
#include "MiniSlotSteps.h"

#include "game/model/MainData.h"
#include "game/view/ControllScreen.h"
#include "game/view/slotgame/slotx2tamba/SlotX2Help.h"
#include "game/view/slotgame/slotx2tamba/SlotX2Tamba.h"

namespace tour {
namespace {

using game::SlotX2Tamba;

// Drives the X2 window through one continuous session and compares its labels, card and level dots
// with the amounts that must follow from the cards fixed on the server. x2() looks the window up
// afresh and gives null while it is closed; the press helpers then tap nothing, and the failure
// surfaces at an expectation. The steps cannot be reordered: the 100 won in the second is doubled
// to 200 in the third, outlives the closed window in the fourth and is paid in the fifth.
SlotX2Tamba* x2() {
    auto* w = miniWindow<game::ScreenMiniGameSlotX2Tamba>("slotxxx");
    return w ? w->panel() : nullptr;
}
// C is deduced from the getter and need not be SlotX2Tamba: a getter inherited from a base class
// has the base's type, and the call through p still works. B lets buttons of different types share
// this helper.
template <class C, class B>
void press(Tour& t, B& (C::*button)() const) {
    if (auto* p = x2()) t.tap((p->*button)());
    t.wait(100);
}
void pressGuess(Tour& t, eng::Button& (game::SlotX2BigAndSmallGame::*button)() const) {
    if (auto* p = x2()) t.tap((p->bigAndSmall().*button)());
    t.wait(100);
}
// Takes no Tour, so that it can be handed to waitUntil as a condition. A closed window counts as
// not choosing.
bool choosing() { return x2() && x2()->bigAndSmall().visible(); }
void openX2(Tour& t) {
    game::ControllScreen::getInstall().changeScreenWithGameCode("slotxxx");
    t.wait(1'000);
}

RegisterStop slotxxx(
    {"slotxxx",
     {
         [](Tour& t) {
             t.start();
             t.wait(2'000);
             t.login();
             // Counted after the login, so that only messages sent by opening the window are
             // examined below.
             const std::size_t before = t.server().received().size();
             openX2(t);
             t.expect(x2() != nullptr, "the route opens the X2 slot");
             const auto& sent = t.server().received();
             std::vector<std::string> methods;
             for (std::size_t i = before; i < sent.size(); ++i)
                 methods.push_back(eng::JsonView(sent[i])["method"].str());
             const auto info = std::find(methods.begin(), methods.end(), "SlotxxxGetMatchInfo");
             const auto stake = std::find(methods.begin(), methods.end(), "SlotxxxChooseMoneyPerLine");
             // Both positions are tested against the end before they are compared, since a missing
             // method would otherwise pass as the later one. With the info request at 0 and the
             // stake at 1 the check holds.
             t.expect(info != methods.end() && stake != methods.end() && info < stake,
                      "it asks for an unfinished game, then sends its stake");
             t.expect(eng::JsonView(lastSent(t, "SlotxxxChooseMoneyPerLine"))["moneyPerLine"].i64() == 100,
                      "at 100 a line");
             t.wait(1'500);
             t.save("open");
         },
         [](Tour& t) {
             // The deal is fixed before the press that asks for it. The pair of eights is the win
             // that puts 100 at stake below.
             t.server().fixNextDeal("slotxxx", {{"cards", {"8s", "8h", "3c"}}});
             press(t, &SlotX2Tamba::spinButton);
             t.wait(600);
             // Looked at while the spin is still running: the disabled button keeps a second spin
             // from starting.
             if (auto* p = x2()) t.expect(p->reels().turning() && !p->spinButton().enabled(), "the reels turn");
             t.save("spinning");
             waitUntil(t, choosing, 4'000);
             auto* p = x2();
             t.expect(choosing(), "a win offers the double-up");
             if (!p) return;
             t.expect(p->currentWinLabel().text() == "100" && !p->floatingWin().visible(),
                      "the amount at stake shows, nothing floats");
             t.expect(p->bigAndSmall().cardShown() == "CardDown", "the card lies face down");
             t.save("choose");
         },
         [](Tour& t) {
             // A king makes the guess on big a right one, so the 100 at stake becomes 200.
             t.server().fixNextDeal("slotxxx.guess", {{"cards", {"Kh"}}});
             const std::size_t bigs = sentCount(t, "SlotxxxSelectBig");
             pressGuess(t, &game::SlotX2BigAndSmallGame::bigButton);
             t.wait(300);
             t.expect(sentCount(t, "SlotxxxSelectBig") == bigs + 1, "one guess goes out");
             auto* p = x2();
             if (!p) return;
             t.expect(p->currentWinLabel().text() == "200" && p->floatingWin().visible(), "the win doubles and floats");
             t.expect(p->bigAndSmall().cardShown() == "h k", "the drawn king shows face up");
             t.expect(p->dot(0) == "SlotX2Dot2" && p->dot(1) == "SlotX2Dot1", "one level lights");
             t.save("doubled");
             t.wait(1'200);
             // The window is looked up again because it may have gone during the wait, which would
             // leave the old pointer dangling.
             if ((p = x2()))
                 t.expect(p->bigAndSmall().cardShown() == "CardDown" && p->bigAndSmall().bigButton().enabled(),
                          "a second later the card turns down and the choice is open");
         },
         [](Tour& t) {
             press(t, &SlotX2Tamba::closeButton);
             t.wait(300);
             t.expect(x2() == nullptr, "the window closes");
             openX2(t);
             t.wait(500);
             auto* p = x2();
             // The window was gone in between, so the 200 and the lit first dot have to be
             // restored on opening; they are the values the third step left.
             t.expect(choosing() && p && p->currentWinLabel().text() == "200" && p->dot(0) == "SlotX2Dot2",
                      "opened again, the unfinished double-up waits");
             t.save("reopened");
         },
         [](Tour& t) {
             const std::int64_t before = game::MainData::getInstall().player().money;
             pressGuess(t, &game::SlotX2BigAndSmallGame::takeButton);
             t.wait(300);
             auto* p = x2();
             // The balance is compared with the one read before the tap and must grow by the whole
             // 200, the doubled amount, not by the 100 first won.
             t.expect(game::MainData::getInstall().player().money == before + 200, "taking the win pays it");
             if (p) t.expect(p->floatingWin().visible(), "the pay-out floats up");
             t.save("taken");
             t.wait(1'200);
             if ((p = x2()))
                 t.expect(!choosing() && !p->levelShown() && p->currentWinLabel().text() == "0" &&
                              p->spinButton().enabled(),
                          "then the machine is idle again");
         },
         [](Tour& t) {
             press(t, &SlotX2Tamba::rulesButton);
             t.wait(700);
             auto* help = game::ControllMiniGame::getInstall().x2Help();
             t.expect(help != nullptr, "rules open the overlay");
             t.save("rules");
             // The same button opens and closes the overlay, so it takes a third press to have it
             // up again for the tap on the shadow.
             press(t, &SlotX2Tamba::rulesButton);
             t.wait(200);
             t.expect(game::ControllMiniGame::getInstall().x2Help() == nullptr, "and close it again");
             press(t, &SlotX2Tamba::rulesButton);
             t.wait(700);
             // Tapped only while the overlay is up; otherwise the tap would land on whatever lies
             // at that point. The point has to stay outside the rules panel for this to test the
             // shadow.
             if (game::ControllMiniGame::getInstall().x2Help()) t.tap(eng::Point{568, 30});
             t.wait(200);
             t.expect(game::ControllMiniGame::getInstall().x2Help() == nullptr, "a tap on the shadow closes it");
         },
         [](Tour& t) {
             t.server().fixNextDeal("slotxxx", {{"cards", {"Qs", "Qh", "2c"}}});
             const std::size_t stops = sentCount(t, "SlotxxxStopPlaying");
             // This press has to stay between the two fixed deals: the first automatic spin is to
             // get the queens, the one after it the losing cards.
             press(t, &SlotX2Tamba::autoButton);
             // The spin after the first is lost, so that auto mode ends on an idle machine.
             t.server().fixNextDeal("slotxxx", {{"cards", {"2s", "7h", "9c"}}});
             t.wait(4'400);
             // Exactly one more SlotxxxStopPlaying shows that the win was taken once, and that the
             // losing spin added none.
             t.expect(sentCount(t, "SlotxxxStopPlaying") == stops + 1 && !choosing(),
                      "auto mode takes the win without offering the double-up");
             t.save("auto");
             press(t, &SlotX2Tamba::autoButton);
             // Auto mode may be switched off in the middle of a spin, so the round gets time to
             // run out before both flags are read.
             t.wait(5'000);
             if (auto* p = x2()) t.expect(!p->ktAuto() && !p->ktPlay(), "switched off, auto mode stops");
         },
     }});

} // namespace
} // namespace tour
