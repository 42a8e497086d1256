// Vo Va Zadad Uzuz Ar: the riding hood's machine at 25 a line with its own jackpot, a stake changed
// during a spin, a spin that opens the bonus pick, a board tapped and the five multipliers revealed,
// the result after the reveal, the pick that makes itself in auto mode, its own ranking, and the
// machines opened one after another, each in its own pictures.
#include "SlotStops.h"

#include "game/view/ControllScreenDialog.h"
#include "game/view/slotgame/ridarovorivevod/RiDaRovorIvevOdCore.h"
#include "game/view/slotgame/ridarovorivevod/RiDaRovorIvevOdMiniGame.h"

namespace tour {
namespace {

// Null when another machine's panel is open, which the last step uses to tell the two machines
// apart.
game::RiDaRovorIvevOdCore* hood() { return dynamic_cast<game::RiDaRovorIvevOdCore*>(slotPanel()); }
// Looked up anew at each check, because the pick opens and closes by itself during the steps; null
// means that it isn't on show.
game::RiDaRovorIvevOdMiniGame* pick() {
    return dynamic_cast<game::RiDaRovorIvevOdMiniGame*>(
        game::ControllScreenDialog::getInstall().shown("mini_game_zuvuz"));
}

// Fixes the next deal to the winning grid with the bonus and the given multiplier. It must come
// before the spin that is to use it and be called again for a later bonus.
void fixBonus(Tour& t, int multiplier) {
    t.server().fixNextDeal(
        "slotax1to5", {{"slotResult", eng::Json::parse(kWinningGrid)}, {"bonus", true}, {"multiplier", multiplier}});
}

// The steps follow one bonus from the spin to its winnings, then a second one in auto mode. The
// waits add up across steps, so a longer wait in one shifts the moment at which the next one
// looks.
RegisterStop slotax1to5({"slotax1to5",
                         {
                             [](Tour& t) {
                                 openSlot(t, "slotax1to5");
                                 game::RiDaRovorIvevOdCore* p = hood();
                                 t.expect(p != nullptr, "the code opens the riding hood's machine");
                                 if (!p) return;
                                 t.expect(p->currentBet() == 25 && p->jackpotCode() == "SLOTAX1TO5_JACKPOT_CODE_SMALL",
                                          "the machine opens at 25 a line with its own jackpot");
                                 t.wait(2'000);
                                 t.save("open");
                             },
                             [](Tour& t) {
                                 fixBonus(t, 3);
                                 pressSlot(t, &game::SlotMachinePanel::spinButton);
                                 t.wait(500);
                                 // The stake is raised while the reels turn. Unlike the phoenix,
                                 // this machine takes the change at once: 25 becomes 50 a line,
                                 // and over twenty lines the total becomes 1.000.
                                 pressSlot(t, &game::SlotMachinePanel::betUpButton);
                                 t.wait(200);
                                 if (auto* p = hood())
                                     t.expect(p->ktPlay() && p->currentBet() == 50 && p->totalBet() == 1'000,
                                              "the stake changes during a spin, for the next one");
                                 t.save("spinning");
                             },
                             [](Tour& t) {
                                 // With the 700 ms of the step before, the pick is looked for
                                 // about 4 s after the spin.
                                 t.wait(3'300);
                                 t.expect(pick() != nullptr, "the bonus pick opens after the bonus starts");
                                 // The play flag must remain set while the pick is open, as the
                                 // spin isn't over until the bonus has been paid.
                                 if (auto* p = hood()) t.expect(p->ktPlay(), "the machine waits for the bonus");
                                 t.save("bonus");
                             },
                             [](Tour& t) {
                                 if (auto* d = pick()) t.tap(d->board("dong_co"));
                                 t.wait(600);
                                 // Fetched again after the wait instead of reusing the pointer
                                 // from before the tap. The icon must match the multiplier 3 that
                                 // was fixed for this spin, whichever board the player taps.
                                 auto* d = pick();
                                 t.expect(d && d->item("dong_co").icon() == "CBQKDX3",
                                          "the board tapped shows the server's multiplier");
                                 t.save("reveal");
                             },
                             [](Tour& t) {
                                 // The pick is expected to be gone 2,6 s after the tap, counting
                                 // the 600 ms already waited. The winnings are read another 1,5 s
                                 // later, as they come only once it has closed.
                                 t.wait(2'000);
                                 t.expect(pick() == nullptr, "the pick closes after the reveal");
                                 t.wait(1'500);
                                 if (auto* p = hood())
                                     t.expect(!p->reels().spinning() && p->winLabel().text() != "0",
                                              "the multiplied winnings show after the reveal");
                                 t.save("win");
                             },
                             [](Tour& t) {
                                 t.wait(1'600);
                                 // Another multiplier than in the first bonus, fixed before auto
                                 // mode is switched on because that press starts the spin.
                                 fixBonus(t, 5);
                                 pressSlot(t, &game::SlotMachinePanel::autoButton);
                                 t.wait(3'800);
                                 t.expect(pick() != nullptr, "in auto mode the pick opens too");
                                 t.save("auto-bonus");
                                 // Nothing is tapped during this wait; the reveal has to come from
                                 // the pick itself. The check needs the pick still open, so it
                                 // must fall between the reveal and the closing.
                                 t.wait(2'600);
                                 t.expect(pick() && pick()->item("bia_rung").visible(), "and reveals by itself");
                                 t.save("auto-reveal");
                                 t.wait(2'000); // the pick's shadow lies over the machine until it closes
                                 // The second press on the same button switches auto mode off. The
                                 // long wait after it lets the spin in progress run out, so both
                                 // the auto flag and the play flag can be expected clear.
                                 pressSlot(t, &game::SlotMachinePanel::autoButton);
                                 t.wait(8'000);
                                 if (auto* p = hood())
                                     t.expect(!p->ktAuto() && !p->ktPlay(), "auto-spin stops when asked");
                             },
                             [](Tour& t) {
                                 checkSlotTop(t, 12, "the ranking is the riding hood's own");
                                 checkSlotHelp(t, "the help shows the riding hood's rules");
                             },
                             [](Tour& t) {
                                 backToSlot(t, "slotacp");
                                 // The panel must exist and not be the riding hood's, and her item
                                 // picture must no longer be in use.
                                 t.expect(slotPanel() && !hood() && !slotShows("ZUVUZItem1"),
                                          "the phoenix opens after the riding hood, without its pictures");
                                 switchSlot(t, "slotax1to5");
                                 // Coming back, the machine must show its own frame again and none
                                 // of the phoenix's items, which tests the change of pictures in
                                 // the other direction.
                                 t.expect(hood() && slotShows("ZUVUZKhungQuay3") && !slotShows("ZuzaveZarivItem1"),
                                          "the riding hood opens again in its own pictures");
                                 t.save("again");
                             },
                         }});

} // namespace
} // namespace tour
