// Z23: the football machine at its fixed stakes under the slot top bar with the player's balances, a
// spin that stops on the server's grid and draws its lines, its own ranking, and the machines opened
// one after another, each in its own pictures.
#include "SlotStops.h"

#include "game/model/MainData.h"
#include "game/view/slotgame/z23vietnam/Z23Core.h"
#include "game/view/topmenu/TopMenuGameSlot.h"

namespace tour {
namespace {

game::Z23Core* z23() { return dynamic_cast<game::Z23Core*>(slotPanel()); }

/// The width of the machine frame that the loaded atlases give: Z23's is 1062, Vu Va Dar's 900.
float frameWidth() {
    auto frame = game::BaseScreen::getTexture("DOVKhungQuay2");
    return frame ? frame->width() : 0;
}

RegisterStop slotbongda({"slotbongda",
                         {
                             [](Tour& t) {
                                 openSlot(t, "slotbongda");
                                 game::Z23Core* p = z23();
                                 t.expect(p != nullptr, "the code opens the Z23 machine");
                                 if (!p) return;
                                 t.expect(p->currentBet() == 25 && p->totalBet() == 500 &&
                                              p->jackpotCode() == "SLOTBONGDA_JACKPOT_CODE_100",
                                          "Z23 opens at 25 a line with its own jackpot");
                                 t.wait(2'000);
                                 t.expect(!p->topBar().money().empty(), "the top bar shows the balance");
                                 t.expect(frameWidth() == 1062, "Z23 shows its own machine");
                                 t.save("open");
                             },
                             [](Tour& t) {
                                 pressSlot(t, &game::SlotMachinePanel::betDownButton);
                                 t.wait(1'000);
                                 if (auto* p = slotPanel())
                                     t.expect(p->currentBet() == 10'000 &&
                                                  p->jackpotCode() == "SLOTBONGDA_JACKPOT_CODE_10000",
                                              "the stepper wraps to the highest stake and its jackpot");
                                 pressSlot(t, &game::SlotMachinePanel::betUpButton);
                                 t.wait(1'000);
                             },
                             [](Tour& t) {
                                 spinOnWinningGrid(t, "slotbongda");
                                 t.wait(700);
                                 if (auto* p = slotPanel()) t.expect(p->reels().spinning(), "the reels run");
                                 t.save("spinning");
                             },
                             [](Tour& t) {
                                 t.wait(2'200);
                                 checkWinningLines(t);
                             },
                             [](Tour& t) {
                                 t.wait(1'600);
                                 checkSlotTop(t, 11, "the ranking is Z23's own");
                             },
                             [](Tour& t) {
                                 // Vu Va Dar's atlas names its pictures as Z23's does: each machine must
                                 // show its own.
                                 backToSlot(t, "dov");
                                 t.expect(slotPanel() && !z23(), "Vu Va Dar opens after Z23");
                                 t.expect(frameWidth() == 900, "Vu Va Dar shows its own machine");
                                 t.save("then-dov");
                                 switchSlot(t, "slotbongda");
                                 t.expect(z23() != nullptr, "Z23 opens again after Vu Va Dar");
                                 t.expect(frameWidth() == 1062, "Z23 shows its own machine again");
                                 t.save("again");
                             },
                         }});

} // namespace
} // namespace tour
