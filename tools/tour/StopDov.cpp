// Vu Va Dar: the machine at 25 a line, the stepper that wraps and switches the jackpot, a spin whose
// reels stop from the left on the server's grid and draw its winning lines, auto-spin, and a balance
// too short for a spin, which offers the shop.
#include "SlotStops.h"

#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"

namespace tour {
namespace {

// The steps run on one slot that only the first of them opens, so each relies on what the one
// before left. The stake of 250 set by the stepper is still in force for the spins, and auto-spin
// has to be off again before the balance is cut.
RegisterStop dov({"dov",
                  {
                      [](Tour& t) {
                          openSlot(t, "dov");
                          if (auto* p = slotPanel()) t.expect(p->currentBet() == 25, "the slot opens at 25 a line");
                          t.wait(2'000);
                          t.save("open");
                      },
                      [](Tour& t) {
                          pressSlot(t, &game::SlotMachinePanel::betDownButton);
                          t.wait(200);
                          if (auto* p = slotPanel())
                              t.expect(p->currentBet() == 10'000 && p->jackpotCode() == "SLOT_JACKPOT_CODE_10000",
                                       "the stepper wraps to the highest stake and its jackpot");
                          // 25 is the lowest stake, as one press down from it wrapped to 10000.
                          // The first press up therefore wraps back to 25, and the other three
                          // climb to 250.
                          pressSlot(t, &game::SlotMachinePanel::betUpButton);
                          pressSlot(t, &game::SlotMachinePanel::betUpButton);
                          pressSlot(t, &game::SlotMachinePanel::betUpButton);
                          pressSlot(t, &game::SlotMachinePanel::betUpButton);
                          t.wait(2'500);
                          if (auto* p = slotPanel()) t.expect(p->currentBet() == 250, "the stepper climbs to 250");
                          t.save("stake");
                      },
                      [](Tour& t) {
                          spinOnWinningGrid(t, "slot2");
                          // Short enough to catch the reels still turning; the next step waits 2.2
                          // s more before it reads the winning lines.
                          t.wait(700);
                          if (auto* p = slotPanel()) t.expect(p->ktPlay() && p->reels().spinning(), "the reels run");
                          t.save("spinning");
                      },
                      [](Tour& t) {
                          t.wait(2'200);
                          checkWinningLines(t);
                      },
                      [](Tour& t) {
                          t.wait(1'600);
                          pressSlot(t, &game::SlotMachinePanel::autoButton);
                          t.wait(9'000);
                          if (auto* p = slotPanel()) t.expect(p->ktAuto(), "auto-spin goes on by itself");
                          t.save("auto");
                          pressSlot(t, &game::SlotMachinePanel::autoButton);
                          // The same button that started auto-spin ends it. The long wait lets a
                          // spin already under way finish, since the check wants ktPlay false as
                          // well as ktAuto.
                          t.wait(5'000);
                          if (auto* p = slotPanel())
                              t.expect(!p->ktAuto() && !p->ktPlay(), "auto-spin stops when asked");
                      },
                      [](Tour& t) {
                          auto& data = game::MainData::getInstall();
                          // Written straight into the client's player data. At 250 a line, 100
                          // doesn't cover even a single line, so the press on spin must lead to
                          // the offer instead of a spin.
                          data.player().money = 100;
                          pressSlot(t, &game::SlotMachinePanel::spinButton);
                          t.wait(400);
                          t.expect(game::ControllDialog::getInstall().shown("nap_tien") != nullptr,
                                   "a short balance offers the shop");
                          t.save("short");
                      },
                  }});

} // namespace
} // namespace tour
