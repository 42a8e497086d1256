// Radavu Zidor: the phoenix machine at 25 a line with its own jackpot and the piece collection of the
// stake, a spin whose stake stays as it is until the winnings come, a piece won flying into its place,
// the set completed and its prize, its own ranking, and the machines opened one after another, each in
// its own pictures.
#include "SlotStops.h"

#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/slotgame/zuzavezariv/ZuzaveZarivCore.h"
#include "game/view/slotgame/zuzavezariv/ZuzaveZarivMiniGameRight.h"

namespace tour {
namespace {

// The cast also tells which machine is open: it gives null when the panel belongs to another one,
// and the last step uses that to see that the phoenix has gone.
game::ZuzaveZarivCore* phoenix() { return dynamic_cast<game::ZuzaveZarivCore*>(slotPanel()); }

// Pieces are counted from 0 and the index isn't checked here, so callers must pass one that the
// book holds. The answer is false as well when the phoenix isn't open.
bool lit(int piece) {
    auto* p = phoenix();
    return p && p->minigameRight().book().pieces()[std::size_t(piece)].lit;
}

/// A spin on the winning grid that wins `piece`, played to the landing of its flight.
void spinForPiece(Tour& t, int piece) {
    // The deal has to be fixed before the button is pressed, as it applies to the next one. The
    // wait outlasts the flight: the steps below see a piece landed after 500 + 200 + 2.000 + 1.900
    // + 1.000 ms, 5,6 s in all.
    t.server().fixNextDeal("slotacp", {{"slotResult", eng::Json::parse(kWinningGrid)}, {"piece", piece}});
    pressSlot(t, &game::SlotMachinePanel::spinButton);
    t.wait(6'000);
}

// The steps share one collection. Pieces 0 and 2 are lit at the start, then 1, 4 and 6 are won in
// turn, and the last of them completes the set, so no step can be moved or left out.
RegisterStop
    slotacp({"slotacp",
             {
                 [](Tour& t) {
                     openSlot(t, "slotacp");
                     game::ZuzaveZarivCore* p = phoenix();
                     t.expect(p != nullptr, "the code opens the phoenix machine");
                     if (!p) return;
                     // 500 in all at 25 a line makes twenty lines.
                     t.expect(p->currentBet() == 25 && p->totalBet() == 500 &&
                                  p->jackpotCode() == "SLOTACP_JACKPOT_CODE_SMALL",
                              "the machine opens at 25 a line with its own jackpot");
                     // The time left is put into the model by hand, so that the label has
                     // something to show after the wait.
                     game::MainData::getInstall().setRemainingZuzaveZariv(1'234);
                     t.wait(2'000);
                     t.expect(lit(0) && !lit(1) && lit(2), "the collection shows the pieces held");
                     t.expect(!p->remainingLabel().text().empty(), "the time left of the hour shows");
                     t.save("open");
                 },
                 [](Tour& t) {
                     t.server().fixNextDeal("slotacp", {{"slotResult", eng::Json::parse(kWinningGrid)}, {"piece", 1}});
                     pressSlot(t, &game::SlotMachinePanel::spinButton);
                     t.wait(500);
                     // Pressed in the middle of the spin on purpose: the stake must still read 25
                     // while the play flag is set.
                     pressSlot(t, &game::SlotMachinePanel::betUpButton);
                     t.wait(200);
                     if (auto* p = phoenix())
                         t.expect(p->ktPlay() && p->currentBet() == 25, "the stake stays during a spin");
                     t.save("spinning");
                 },
                 [](Tour& t) {
                     t.wait(2'000);
                     game::SlotMachinePanel* p = slotPanel();
                     if (!p) return;
                     t.expect(stoppedOnWinningGrid(*p), "the reels stop on the server's grid");
                     t.expect(p->winLabel().text() != "0", "the winnings of the second phase show");
                     t.save("win");
                 },
                 [](Tour& t) {
                     // The piece comes after the winnings; its counts are asked 3 s later.
                     t.wait(1'900);
                     // Some 4,6 s after the spin the piece is still on its way, so the flying
                     // picture is checked here and the lit place only a second later.
                     if (auto* p = phoenix()) t.expect(p->itemTranhGet().visible(), "the piece won flies in");
                     t.save("flight");
                     t.wait(1'000);
                     t.expect(lit(1), "the piece lands lit in its place");
                 },
                 [](Tour& t) {
                     spinForPiece(t, 4);
                     spinForPiece(t, 6);
                     t.expect(game::ControllDialog::getInstall().shown("no_hu") != nullptr,
                              "a complete set announces its prize");
                     // Piece 0 was held from the start and 6 was won just now; both being dark
                     // shows that the whole collection was begun anew.
                     t.expect(!lit(0) && !lit(6), "the pieces start the next set");
                     t.save("set");
                 },
                 [](Tour& t) {
                     // The prize dialog is closed first, so that it doesn't lie over the machine
                     // when the ranking and the help are opened.
                     if (auto* prize = game::ControllDialog::getInstall().shown("no_hu"))
                         prize->dispatch(game::BaseScreen::CLOSE);
                     t.wait(1'000);
                     checkSlotTop(t, 14, "the ranking is the phoenix's own");
                     checkSlotHelp(t, "the help shows the phoenix's rules");
                 },
                 [](Tour& t) {
                     backToSlot(t, "dov");
                     // A panel that is there but isn't the phoenix means the other machine has
                     // opened; the missing item picture shows that the phoenix's set was not
                     // carried along.
                     t.expect(slotPanel() && !phoenix() && !slotShows("ZuzaveZarivItem1"),
                              "Vu Va Dar opens after the phoenix, without its pictures");
                     t.save("then-dov");
                     switchSlot(t, "slotacp");
                     // Checked both ways, the own frame present and the other machine's absent,
                     // since either alone could hold with mixed pictures.
                     t.expect(phoenix() && slotShows("ZuzaveZarivKhungQuayBg") && !slotShows("DOVKhungQuay2"),
                              "the phoenix opens again in its own pictures");
                     t.save("again");
                     switchSlot(t, "slotbongda");
                     t.expect(!phoenix() && !slotShows("ZuzaveZarivKhungQuayBg"), "Z23 follows without them");
                     t.save("then-z23");
                 },
             }});

} // namespace
} // namespace tour
