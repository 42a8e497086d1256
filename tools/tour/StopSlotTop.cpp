// The ranking, the player's history and the help of a slot, opened during play.
#include "SlotStops.h"

#include "game/view/ControllScreenDialog.h"
#include "game/view/slotgame/slottop/SlotTopPlayer.h"

namespace tour {
namespace {

// Plays one spin in a slot and, without leaving it, opens and closes the ranking, the history and
// the help. The steps share one running client and must keep their order: the first opens the slot
// and spins, and the second counts on that single round for its one history row. Ranking and
// history come up under the same kind, "slot_top", and differ only by type(), 6 against 7, so each
// step closes its dialog before the next one looks one up.
game::BaseScreen* dialog(std::string_view kind) { return game::ControllScreenDialog::getInstall().shown(kind); }

// Sends the dialog its CLOSE event instead of tapping a control. The pause runs even when no such
// dialog is up.
void close(Tour& t, std::string_view kind) {
    if (auto* d = dialog(kind)) d->dispatch(game::BaseScreen::CLOSE);
    t.wait(300);
}

RegisterStop slotTop({"slot-top",
                      {
                          [](Tour& t) {
                              openSlot(t, "dov");
                              pressSlot(t, &game::SlotMachinePanel::spinButton);
                              t.wait(500);
                              pressSlot(t, &game::SlotMachinePanel::topButton);
                              t.wait(500);
                              // A dialog that is absent or of another class turns into null here,
                              // so the expectation fails instead of the step crashing.
                              auto* top = dynamic_cast<game::SlotTopPlayer*>(dialog("slot_top"));
                              t.expect(top && top->type() == 6 && top->rowCount() > 0, "the ranking opens during play");
                              t.save("top");
                              close(t, "slot_top");
                          },
                          [](Tour& t) {
                              t.wait(4'000);
                              pressSlot(t, &game::SlotMachinePanel::historyButton);
                              t.wait(500);
                              auto* history = dynamic_cast<game::SlotTopPlayer*>(dialog("slot_top"));
                              // Exactly one row is wanted, so another spin added before this step
                              // would break the check.
                              t.expect(history && history->type() == 7 && history->rowCount() == 1,
                                       "the history shows the round just played");
                              t.save("history");
                              close(t, "slot_top");
                          },
                          [](Tour& t) {
                              // A refused list is shown once, centrally; the dialog keeps waiting under its veil.
                              t.server().refuseNext("SlotGetHistory", "err:wrong_phase");
                              pressSlot(t, &game::SlotMachinePanel::historyButton);
                              t.wait(500);
                              auto* history = dynamic_cast<game::SlotTopPlayer*>(dialog("slot_top"));
                              // The step before saw one row under this same kind; zero rows here
                              // also shows that none of it was carried over.
                              t.expect(history && history->waiting() && history->rowCount() == 0,
                                       "a refused history keeps waiting");
                              t.save("history-refused");
                              close(t, "slot_top");
                          },
                          [](Tour& t) {
                              pressSlot(t, &game::SlotMachinePanel::helpButton);
                              t.wait(500);
                              t.expect(dialog("slot_help") != nullptr, "the help opens");
                              t.save("help");
                              close(t, "slot_help");
                          },
                      }});

} // namespace
} // namespace tour
