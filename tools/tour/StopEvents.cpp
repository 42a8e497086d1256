// The events, opened by their game code: the list that came at start-up, each kind's buttons, the
// leaderboard from the HTTP API while logged out and from the game server logged in, the picture
// behind a login, the join button that leads to the game after the login, the top-up event, and a
// list that empties while the dialog is open.
#include "CashierSteps.h"

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollContainer.h"
#include "game/model/MainData.h"
#include "game/view/ControllScreen.h"
#include "game/view/eventingame/DialogEventInGame.h"
#include "game/view/eventingame/EventInGameTop.h"
#include "game/view/eventingame/EventInGameTranh.h"

namespace tour {
namespace {

// Walks through the events dialog and the windows it opens, first logged out and then logged in,
// and checks what each event offers. The three lookups give null when their window isn't up, so
// checks made through them fail instead of crashing. The leaderboard and the picture open over the
// events and are closed at the end of their steps, which lets the next step choose another event
// in the same dialog. The login halfway through divides the first stop, so its steps can't be
// reordered.
game::DialogEventInGame* events() { return shownPopup<game::DialogEventInGame>("su_kien"); }
game::EventInGameTop* top() { return shownPopup<game::EventInGameTop>("event_top"); }
game::EventInGameTranh* picture() { return shownPopup<game::EventInGameTranh>("dialog_tranh"); }

void openEvents(Tour& t) {
    game::ControllScreen::getInstall().changeScreenWithGameCode("su_kien");
    t.wait(400);
}
// Does nothing but wait when the dialog or the item is missing. The choice then stays as it was,
// and it's left to the checks after the call to show it.
void choose(Tour& t, int index) {
    if (auto* d = events(); d && d->item(index)) t.tap(*d->item(index));
    t.wait(200);
}
// Gives -1 when no leaderboard is open, so a window that never came can be told from one that is
// open but has an empty list, which gives 0.
int rows() { return top() ? top()->list().numChildren() : -1; }

// The events are used by index: 0 has picture and join buttons, 1 the join button alone, 2
// neither, and 3 a button that opens the leaderboard. The stop is logged out until its fourth step
// and logged in from there on.
RegisterStop suKien({"su_kien",
                     {
                         [](Tour& t) {
                             t.start();
                             t.wait(2000);
                             openEvents(t);
                             auto* d = events();
                             t.expect(d && d->list().numChildren() == 4,
                                      "the list fetched at start-up gives four events");
                             t.expect(d && d->item(0) && d->item(0)->label().text() == "Ghép Tranh Đón Xuân",
                                      "an event's name shows each word capitalised");
                             // The info part gives null for a button the event doesn't have, so
                             // these pointers tell which kind of event is showing.
                             t.expect(d && d->selectIndex() == 0 && d->info().topButton() && d->info().joinButton(),
                                      "the first event is chosen, with its picture and join buttons");
                             t.save("events");
                         },
                         [](Tour& t) {
                             choose(t, 2);
                             auto* d = events();
                             t.expect(d && d->selectIndex() == 2 && !d->info().topButton() && !d->info().joinButton(),
                                      "a plain event without a game shows only its description");
                             choose(t, 1);
                             // Looked up again after the choice rather than trusting the pointer
                             // from before the tap.
                             d = events();
                             t.expect(d && !d->info().topButton() && d->info().joinButton(),
                                      "the top-up event shows the join button without a game");
                             t.save("top-up-event");
                         },
                         [](Tour& t) {
                             choose(t, 3);
                             if (auto* d = events(); d && d->info().topButton()) t.tap(*d->info().topButton());
                             t.wait(600);
                             t.expect(rows() == 10, "logged out, the leaderboard comes from the HTTP API");
                             t.expect(top() && top()->ownLine().text().empty(), "and the own place stays empty");
                             t.expect(events() != nullptr, "the events stay open beneath");
                             t.save("leaderboard-logged-out");
                             // Closes the leaderboard by its own event. The events dialog beneath
                             // stays and is used by the next step.
                             if (top()) top()->dispatch(game::BaseScreen::CLOSE);
                             t.wait(200);
                         },
                         [](Tour& t) {
                             choose(t, 0);
                             if (auto* d = events(); d && d->info().topButton()) t.tap(*d->info().topButton());
                             t.wait(300);
                             t.expect(game::ControllScreenDialog::getInstall().shown("login") != nullptr,
                                      "logged out, the picture asks for a login first");
                             t.save("picture-login");
                             // The login dialog is removed because t.login() signs in without it.
                             // The button isn't pressed again afterwards: the picture must open by
                             // itself once the login is through, which shows that the request was
                             // remembered.
                             game::ControllScreenDialog::getInstall().remove("login", 1);
                             t.login();
                             t.wait(600);
                             auto* p = picture();
                             // Counts by piece index: two of piece 0, one of piece 4, three of
                             // piece 7 and none of piece 1. Pieces 0 and 1 then serve as the held
                             // and the missing one in the check of brightness.
                             t.expect(p && p->count(0) == 2 && p->count(4) == 1 && p->count(7) == 3 && p->count(1) == 0,
                                      "after the login the picture shows the pieces held");
                             t.expect(p && p->piece(0).alpha() == 1.0f && p->piece(1).alpha() < 0.5f,
                                      "a held piece is bright, a missing one faint");
                             t.save("picture");
                             if (p) p->dispatch(game::BaseScreen::CLOSE);
                             t.wait(200);
                         },
                         [](Tour& t) {
                             // Opens the events again only if they didn't survive the login and
                             // the picture; otherwise the dialog still open is used.
                             if (!events()) openEvents(t);
                             t.wait(200);
                             choose(t, 3);
                             if (auto* d = events(); d && d->info().topButton()) t.tap(*d->info().topButton());
                             t.wait(600);
                             t.expect(rows() == 10, "logged in, the leaderboard comes from the game server");
                             // Both sources give ten rows, so the own line is what tells them
                             // apart: empty while logged out, and holding the place, with a 5 in
                             // it, now.
                             t.expect(top() && top()->ownLine().text().find("5") != std::string::npos,
                                      "and the own place follows it");
                             t.save("leaderboard");
                             if (top()) top()->dispatch(game::BaseScreen::CLOSE);
                             t.wait(200);
                         },
                         [](Tour& t) {
                             choose(t, 1);
                             // Event 1 has no game to lead to, so its join button must open the
                             // shop instead, and the events must be gone by then.
                             if (auto* d = events(); d && d->info().joinButton()) t.tap(*d->info().joinButton());
                             t.wait(600);
                             t.expect(events() == nullptr, "joining closes the events");
                             t.expect(game::ControllScreenDialog::getInstall().shown("cua_hang") != nullptr,
                                      "the top-up event opens the top-up entry");
                             t.save("joined-top-up");
                             // Clears the shop away so that the last step starts with no dialog
                             // open.
                             game::ControllScreenDialog::getInstall().removeAll();
                             t.wait(200);
                         },
                         [](Tour& t) {
                             openEvents(t);
                             // Empties the list under the open dialog. The picture is taken after
                             // 100 ms, while the dialog is still expected to say so, and by 600 ms
                             // it must have closed itself.
                             game::MainData::getInstall().setArrEvent({});
                             t.wait(100);
                             t.save("emptied");
                             t.wait(500);
                             t.expect(events() == nullptr, "a list that empties says so and closes the dialog");
                         },
                     }});

// Reaches the picture straight from its game code, without the events dialog. The login comes
// first because the picture asks for one when logged out.
RegisterStop dialogTranh({"dialog_tranh",
                          {
                              [](Tour& t) {
                                  t.start();
                                  t.wait(2000);
                                  t.login();
                                  t.wait(500);
                                  game::ControllScreen::getInstall().changeScreenWithGameCode("dialog_tranh");
                                  t.wait(600);
                                  auto* p = picture();
                                  t.expect(p && p->count(7) == 3 && p->piece(7).alpha() == 1.0f,
                                           "the game code opens the picture with the pieces held");
                                  // A piece with a count of 0 must still have its entry in the
                                  // text, so finding this one shows that missing pieces aren't
                                  // left out.
                                  t.expect(p && p->txtManhGhep().text().find("Mảnh 9 : 0") != std::string::npos,
                                           "the list names every piece");
                                  t.save("picture");
                              },
                          }});

} // namespace
} // namespace tour
