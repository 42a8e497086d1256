// Vad Arav: Vu Va Dar's game in its own machine, whose lines are computed from the line table over its
// wider window.
#include "SlotStops.h"

namespace tour {
namespace {

RegisterStop ridizev({"ridizev",
                      {
                          [](Tour& t) {
                              openSlot(t, "ridizev");
                              t.wait(2'000);
                              t.save("open");
                          },
                          [](Tour& t) {
                              t.server().fixNextDeal("slot2", {{"slotResult", eng::Json::parse(kWinningGrid)}});
                              pressSlot(t, &game::SlotMachinePanel::spinButton);
                              t.wait(700);
                              t.save("spinning");
                              t.wait(2'200);
                              game::SlotMachinePanel* p = slotPanel();
                              if (!p) return;
                              t.expect(p->reels().list_wheels()[0]->get(1) == 5, "the reels stop on the server's grid");
                              t.expect(p->winLines().strokeCount() > 0, "the winning lines are drawn");
                              t.save("win");
                          },
                      }});

} // namespace
} // namespace tour
