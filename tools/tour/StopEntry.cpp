// The way in: the home screen's tabs, tiles and jackpots; the login with a wrong and then the right
// password; the registration's checks and its welcome; the lobby's stakes and a refused quick join;
// the guide and the rules pages.
#include "Tour.h"

#include "games/Lobby.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PickerList.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextInput.h"
#include "game/model/MainData.h"
#include "game/model/UserData.h"
#include "game/view/ControlTopMenu.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllScreen.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/home/ScreenSelectGame.h"
#include "game/view/home/SelectGameCore.h"
#include "game/view/home/SelectGameItemSlot.h"
#include "game/view/lobby/ButtonTable.h"
#include "game/view/lobby/LobbyCore.h"
#include "game/view/lobby/LobbyCreateTable.h"
#include "game/view/lobby/LobbyVaoBan.h"
#include "game/view/lobby/ScreenLobby.h"
#include "game/view/login/DialogLogin.h"
#include "game/view/login/DialogRegister.h"
#include "game/view/login/ResetMatKhau.h"
#include "game/view/topmenu/SystemNoticeBar.h"
#include "game/view/topmenu/TopMenu.h"
#include "game/view/topmenu/TopMenuLoginNew.h"
#include "game/view/web/ScreenDialogHuongDan.h"
#include "game/view/web/WebPageView.h"
#include "platform/Window.h"

namespace tour {
namespace {

// Drives the client from the home screen through login, registration, lobby and guide, pressing
// what a player would press and checking the screens and dialogs that follow. Every stop begins
// with startHome, and its later steps carry on from the screen or dialog the earlier ones left
// open. Screens and dialogs are looked up again in each step through the small helpers, which give
// null when the expected one isn't up; a step then usually returns early. Waits stand between an
// action and its check because answers and animations take time.
game::ControllScreenDialog& popups() { return game::ControllScreenDialog::getInstall(); }
game::TopMenu* bar() { return dynamic_cast<game::TopMenu*>(game::ControlTopMenu::getInstall().topMenu()); }
// Null unless the home screen is the current one. The pointer leads into that screen, so steps ask
// for it again rather than keep it across a change of screen.
game::SelectGameCore* home() {
    auto* screen = dynamic_cast<game::ScreenSelectGame*>(game::ControllScreen::getInstall().currentScreen());
    return screen ? &screen->core() : nullptr;
}
// Null in two cases: no dialog of that kind is up, or the one that is up isn't a T. The kind and
// the class must therefore be given as a matching pair, such as "login" with DialogLogin.
template <class T>
T* popup(std::string_view kind) {
    return dynamic_cast<T*>(popups().shown(kind));
}

// Typing names no field, so the tap comes first to give this one the focus. Nothing is cleared
// here; a field that already holds text has to be emptied by the caller.
void typeInto(Tour& t, eng::TextInput& field, std::string_view text) {
    t.tap(field);
    t.type(text);
}

/// Drags the tile row until the tile of `code` shows whole, and gives it.
eng::Node* showTile(Tour& t, std::string_view code) {
    // At most four drags, so a row that doesn't move can't hold the tour forever. The tile is
    // looked up and measured anew on each pass.
    for (int i = 0; i < 4; ++i) {
        auto* tile = t.find(code);
        if (!tile) return nullptr;
        // The tile's right edge in global coordinates, compared with stage x 1080 brought into the
        // same space by onStage. An edge at stage 1300 is too far right; one drag from 900 to 500
        // moves the row by about 400 and brings it to about 900, which passes.
        const auto right = tile->localToGlobal({tile->localBounds().width, 0}).x;
        if (right <= t.onStage({1080, 0}).x) return tile;
        t.drag(t.onStage({900, 300}), t.onStage({500, 300}));
        // Lets the row come to rest before its tile is measured again or tapped.
        t.wait(800);
    }
    // After the fourth drag the tile is given even if it's still partly out of view. A null result
    // means only that no such tile was found.
    return t.find(code);
}

/// Starts the client and waits for the home screen.
void startHome(Tour& t) {
    t.start();
    t.wait(2500);
    t.expect(home() != nullptr, "the client opens on the home screen");
}

// Works only while logged out, when the top bar holds the login form. With another form, or no
// bar, the cast gives null, the check fails and nothing is tapped.
void openLogin(Tour& t) {
    auto* form = bar() ? dynamic_cast<game::TopMenuLoginNew*>(bar()->form()) : nullptr;
    t.expect(form != nullptr, "the logged-out top bar shows");
    if (form) t.tap(form->loginButton());
    t.expect(popup<game::DialogLogin>("login") != nullptr, "the login button opens the login dialog");
}

RegisterStop
    homeStop({"home",
              {
                  [](Tour& t) {
                      startHome(t);
                      // With the wait inside startHome this makes 5 s from the start, time for the
                      // jackpots and the ticker's texts to arrive before they are checked.
                      t.wait(2500);
                      auto* core = home();
                      if (!core) return;
                      t.expect(core->tileRow().content().numChildren() == 10 - 1 + 1, "tab 0 shows every tile");
                      t.expect(core->jackpotRow(0).visible() && !core->jackpotRow(0).amount().empty(),
                               "the largest jackpot leads the list");
                      t.expect(!bar()->ticker().text().empty(), "the ticker has the service's texts without a login");
                      t.save("tiles");
                  },
                  [](Tour& t) {
                      auto* core = home();
                      if (!core) return;
                      t.tap(core->tab(3));
                      // The chosen tab is kept as text, so tab(3) is compared with "3".
                      t.expect(core->typeTab() == "3", "a tab is chosen by a tap");
                      t.expect(core->tileRow().content().numChildren() == 3, "the house's tab shows its three entries");
                      t.wait(2200); // the block's counters climb to their jackpots in 2 s
                      t.save("house");
                      t.drag(t.onStage({900, 350}), t.onStage({400, 350}));
                      t.wait(500);
                      t.save("house-scrolled");
                  },
                  [](Tour& t) {
                      auto* core = home();
                      if (!core) return;
                      t.tap(core->tab(2));
                      // The tile is sought after the tap on tab 2, because the step before left
                      // the house's tab showing with its three entries.
                      auto* tile = showTile(t, "maubinh");
                      t.expect(tile != nullptr, "the players' tab shows Mậu Binh");
                      if (tile) t.tap(*tile);
                      // This stop never logs in, which is what sends the tap to the login dialog.
                      // The tile's code is kept in MainData so that the game can still be reached
                      // after the login.
                      t.expect(game::MainData::getInstall().nameScreenAfterLogin == "maubinh",
                               "a tile tapped while logged out is remembered");
                      t.expect(popup<game::DialogLogin>("login") != nullptr, "and asks for a login");
                      t.save("tile-asks-login");
                  },
              }});

// The dialog opened in the first step serves the next two, the reset and the wrong password. The
// last step opens it afresh.
RegisterStop loginStop(
    {"login",
     {
         [](Tour& t) {
             startHome(t);
             openLogin(t);
             t.save("dialog");
         },
         [](Tour& t) {
             auto* dialog = popup<game::DialogLogin>("login");
             if (!dialog) return;
             t.tap(dialog->forgotButton());
             auto* reset = popup<game::ResetMatKhau>("reset_password");
             t.expect(reset != nullptr, "the forgotten-password link opens the reset");
             if (!reset) return;
             typeInto(t, reset->userName(), "demo");
             t.save("reset");
             t.tap(reset->resetButton());
             t.wait(500);
             t.expect(game::ControllDialog::getInstall().shown("notice") != nullptr,
                      "the service's answer shows in a notice");
             t.expect(!popups().shown("reset_password"), "and the reset closes");
             t.save("reset-answer");
             // Takes the notice away before the next step types into the login dialog.
             game::ControllDialog::getInstall().removeAll();
             t.wait(100);
         },
         [](Tour& t) {
             auto* dialog = popup<game::DialogLogin>("login");
             if (!dialog) return;
             typeInto(t, dialog->userName(), "demo");
             typeInto(t, dialog->password(), "wrong-one");
             t.tap(dialog->loginButton());
             t.wait(500);
             t.expect(game::ControllDialog::getInstall().shown("toast") != nullptr, "a wrong password shows its toast");
             // Checked beside the toast, since a message alone wouldn't show that the login state
             // stayed untouched.
             t.expect(!game::MainData::getInstall().ktLogin, "and logs nobody in");
             t.save("wrong-password");
         },
         [](Tour& t) {
             t.wait(3000);
             openLogin(t);
             auto* dialog = popup<game::DialogLogin>("login");
             if (!dialog) return;
             // The step before typed "demo" and was refused. An empty field in the newly opened
             // dialog shows that a name is stored only once a login succeeds.
             t.expect(dialog->userName().text().empty(), "a refused login remembers no name");
             typeInto(t, dialog->userName(), "demo");
             typeInto(t, dialog->password(), "demo1234");
             // Sends the form by the Enter key with the focus still in the password field, where
             // the wrong password went by the button; between them the two steps cover both ways.
             t.key(platform::KeyEnter);
             t.wait(1500);
             t.expect(game::MainData::getInstall().ktLogin, "the next try logs in");
             t.expect(bar() && bar()->formName() == game::TopMenu::INFO, "the top bar shows the player");
             // load may give no value. The empty fallback turns a name that was never stored into
             // a failed check instead of an exception.
             t.expect(game::UserData::load(game::UserData::USER_NAME).value_or("") == "demo", "the name is remembered");
             t.save("logged-in");
         },
     }});

// The three steps share one registration dialog: it's opened, refused once over the repeated
// password, then corrected and sent.
RegisterStop registerStop(
    {"register",
     {
         [](Tour& t) {
             startHome(t);
             auto* form = bar() ? dynamic_cast<game::TopMenuLoginNew*>(bar()->form()) : nullptr;
             if (form) t.tap(form->registerButton());
             auto* dialog = popup<game::DialogRegister>("register");
             t.expect(dialog != nullptr, "the register button opens the registration");
             t.save("form");
         },
         [](Tour& t) {
             auto* dialog = popup<game::DialogRegister>("register");
             if (!dialog) return;
             typeInto(t, dialog->userName(), "ngoc_lan");
             typeInto(t, dialog->password(), "hoa-sen-9");
             // Differs from the password in its last character only, 8 against 9, so the two
             // fields have equal length and the contents must really be compared.
             typeInto(t, dialog->repeat(), "hoa-sen-8");
             t.tap(dialog->registerButton());
             t.expect(game::ControllDialog::getInstall().shown("toast") != nullptr, "a mismatch shows its toast");
             t.save("mismatch");
             t.wait(3100);
         },
         [](Tour& t) {
             auto* dialog = popup<game::DialogRegister>("register");
             if (!dialog) return;
             // typeInto doesn't clear a field, so the mismatched repeat has to go before the right
             // one is typed.
             dialog->repeat().setText("");
             typeInto(t, dialog->repeat(), "hoa-sen-9");
             // Fourteen characters go in; the space and the letter a are dropped, and the twelve
             // of +84912345678 remain.
             typeInto(t, dialog->phone(), "+84 91a2345678");
             t.expect(dialog->phone().text() == "+84912345678", "the phone takes a plus sign and digits only");
             t.tap(dialog->registerButton());
             t.wait(1500);
             t.expect(game::MainData::getInstall().ktLogin, "the new account is logged in");
             t.expect(game::ControllDialog::getInstall().shown("register_complete") != nullptr, "and welcomed");
             t.save("welcome");
             // The welcome is taken down so that the next picture shows the name and balance
             // behind it.
             game::ControllDialog::getInstall().removeAll();
             t.wait(100);
             t.save("name-and-balance");
         },
     }});

RegisterStop lobbyStop(
    {"lobby",
     {
         [](Tour& t) {
             startHome(t);
             // The login has to come before the tile is tapped: logged out, a tile asks for a
             // login instead of opening its lobby.
             t.login();
             t.wait(1000);
             auto* tile = showTile(t, "tienlenSolo");
             t.expect(tile != nullptr, "the home screen shows Tiến Lên Solo");
             if (tile) t.tap(*tile);
             t.wait(500);
             auto* lobby = dynamic_cast<game::ScreenLobby*>(game::ControllScreen::getInstall().currentScreen());
             t.expect(lobby && lobby->core() && !lobby->core()->stakes().empty(), "the lobby shows its stakes");
             t.save("stakes");
         },
         [](Tour& t) {
             auto* lobby = dynamic_cast<game::ScreenLobby*>(game::ControllScreen::getInstall().currentScreen());
             if (!lobby || !lobby->core()) return;
             // Set up before the tap, because the tap sends the request that is to be refused.
             t.server().refuseNext("quick_join_room", "err:room_is_full");
             t.tap(lobby->core()->quickJoinButton());
             t.wait(300);
             t.expect(game::ControllDialog::getInstall().shown("toast") != nullptr, "a full room shows its toast");
             // Compares with the pointer taken before the tap, so the very same lobby must still
             // be current, not a new one opened in its place.
             t.expect(game::ControllScreen::getInstall().currentScreen() == lobby, "and leaves the lobby usable");
             t.save("full-room");
         },
         [](Tour& t) {
             auto* lobby = dynamic_cast<game::ScreenLobby*>(game::ControllScreen::getInstall().currentScreen());
             if (!lobby || !lobby->core()) return;
             t.tap(lobby->core()->rulesButton());
             t.wait(500);
             auto* viewer = popups().shown("web_view");
             t.expect(viewer != nullptr, "the rules open in the web viewer");
             t.save("rules");
         },
         // The join-by-number and create-table dialogs have no button in the lobby: their routes open them.
         [](Tour& t) {
             // Closes the rules viewer left open by the step before, so the dialog opens with
             // nothing else over the lobby.
             popups().removeAll();
             popups().addVaoBan();
             t.wait(300);
             auto* dialog = popup<game::LobbyVaoBan>("vao_ban");
             t.expect(dialog != nullptr, "the join-by-number dialog opens");
             if (!dialog) return;
             // Four characters typed, three kept: the a is dropped and 123 remains.
             typeInto(t, dialog->number(), "12a3");
             t.expect(dialog->number().text() == "123", "the table number takes digits only");
             t.save("join-by-number");
             dialog->confirm();
             t.wait(500);
             // Asks by kind and leaves the dialog pointer alone, since the dialog may no longer
             // exist after its confirm.
             t.expect(!popups().shown("vao_ban"), "its confirm closes it");
         },
         [](Tour& t) {
             popups().removeAll();
             popups().addCreateTableLobby();
             t.wait(300);
             auto* dialog = popup<game::LobbyCreateTable>("create_table");
             t.expect(dialog && !dialog->picker().items().empty(), "the create-table dialog lists the stakes");
             if (!dialog) return;
             t.save("create-table");
             // Confirms with whatever stake the picker starts on, as nothing was chosen in it. The
             // longer wait covers the creation of the table and the change of screen.
             dialog->confirm();
             t.wait(1500);
             t.expect(game::MainData::getInstall().nameScreen == "playing_screen", "a new table opens at the stake");
             t.save("created-table");
         },
     }});

RegisterStop guideStop({"guide",
                        {
                            [](Tour& t) {
                                startHome(t);
                                if (auto* core = home()) t.tap(core->guideButton());
                                t.wait(500);
                                auto* guide = popup<game::ScreenDialogHuongDan>("huong_dan");
                                t.expect(guide && !guide->page().document().blocks.empty(), "the guide shows its page");
                                t.save("page");
                            },
                            [](Tour& t) {
                                auto* guide = popup<game::ScreenDialogHuongDan>("huong_dan");
                                if (!guide) return;
                                // A chosen tab is the disabled one, so enabled() being false is
                                // the sign of selection. After the tap on tab 1 the two must have
                                // swapped: 1 disabled, 0 enabled again.
                                t.expect(!guide->tab(0).enabled(), "the first tab is chosen");
                                t.tap(guide->tab(1));
                                t.wait(500);
                                t.expect(!guide->tab(1).enabled() && guide->tab(0).enabled(),
                                         "the second tab takes its place");
                                t.drag({570, 450}, {570, 250});
                                t.wait(300);
                                t.save("questions");
                            },
                        }});

} // namespace
} // namespace tour
