// The ranking, the player's history and the help of a slot, opened during play.
#include "SlotStops.h"

namespace tour {
namespace {

RegisterStop slotTop({"slot-top",
                      {
                          [](Tour& t) {
                              openSlot(t, "dov");
                              pressSlot(t, &game::SlotMachinePanel::spinButton);
                              t.wait(500);
                              auto* top = openSlotTop(t);
                              t.expect(top && top->type() == 6 && top->rowCount() > 0, "the ranking opens during play");
                              t.save("top");
                              closeSlotDialog(t, "slot_top");
                          },
                          [](Tour& t) {
                              t.wait(4'000);
                              auto* history = openSlotTop(t, &game::SlotMachinePanel::historyButton);
                              t.expect(history && history->type() == 7 && history->rowCount() == 1,
                                       "the history shows the round just played");
                              t.save("history");
                              closeSlotDialog(t, "slot_top");
                          },
                          [](Tour& t) { checkSlotHelp(t, "the help opens"); },
                      }});

} // namespace
} // namespace tour
