/*
 * Follows a player from the login, register and reset dialogs to the logged-in top bar, and back
 * out again on a lost link. A dialog checks its fields, closes and sends its request; pumping lets
 * the server answer, after which the player data and the current room are asked for and the top
 * bar changes form. MainData carries the login flag and the game waiting for a login, while
 * UserData keeps what outlives a session. Several checks depend on looking before the pump, to see
 * what happens at once, and again after it.
 */
#include "game/view/EntryFixture.h"

#include "games/Lobby.h"

#include "engine/ui/Button.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/model/MainData.h"
#include "game/model/UserData.h"
#include "game/view/ControlTopMenu.h"
#include "game/view/ControllLoading.h"
#include "game/view/ControllScreen.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/home/SelectGameCore.h"
#include "game/view/lobby/ScreenLobby.h"
#include "game/view/login/DialogLogin.h"
#include "game/view/login/DialogRegister.h"
#include "game/view/login/ResetMatKhau.h"
#include "game/view/topmenu/TopMenu.h"
#include "game/view/topmenu/TopMenuInfoNew.h"

#include <gtest/gtest.h>

using game::MainData;

namespace {

game::ControllScreenDialog& dialogLayer() { return game::ControllScreenDialog::getInstall(); }
// Casting to a reference makes a bar of the wrong type throw here instead of giving a null pointer
// to the caller.
game::TopMenu& topBar() { return dynamic_cast<game::TopMenu&>(*game::ControlTopMenu::getInstall().topMenu()); }
// Expected toasts are looked up by id, so these checks hold when the wording of a text changes.
std::string loginText(const char* id) { return game::ControllLanguage::getInstall().getData(id); }

// Look the dialog up again after each close: a login takes the old one away, and a reference to it
// must not be used afterwards.
game::DialogLogin& openLoginDialog() {
    dialogLayer().addLogin();
    return dynamic_cast<game::DialogLogin&>(*dialogLayer().shown("login"));
}

} // namespace

TEST(LoginRoad, AWrongPasswordToastsAndTheNextTryLogsInAndRemembersOnlyTheName) {
    test::EntryFixture client;
    auto& login = openLoginDialog();
    login.userName().setText("demo");
    login.password().setText("not-it");
    // This try goes through the button's event and the next calls pressLogin directly; both must
    // lead down the same road.
    login.loginButton().dispatch(eng::events::TRIGGERED);
    EXPECT_EQ(dialogLayer().shown("login"), nullptr); // closed before the request goes
    EXPECT_TRUE(game::ControllLoading::getInstall().isLoading());
    client.pump(200);
    EXPECT_FALSE(MainData::getInstall().ktLogin);
    EXPECT_FALSE(game::ControllLoading::getInstall().isLoading()); // the refused road hides the overlay
    EXPECT_NE(client.toast(), "");
    EXPECT_EQ(topBar().formName(), game::TopMenu::LOGIN);

    auto& again = openLoginDialog();
    EXPECT_EQ(again.userName().text(), ""); // nothing was remembered
    again.userName().setText("demo");
    again.password().setText("demo1234");
    again.pressLogin();
    client.pump(300);
    // One request belongs to the refused try and one to this one. The later requests below count 1
    // each, so the refused try never got as far as them.
    EXPECT_EQ(client.received("auth"), 2); // the link stayed open: sent at once
    EXPECT_TRUE(MainData::getInstall().ktLogin);
    EXPECT_EQ(topBar().formName(), game::TopMenu::INFO);
    auto& info = dynamic_cast<game::TopMenuInfoNew&>(*topBar().form());
    EXPECT_EQ(info.name(), "Người Chơi Thử");
    EXPECT_EQ(info.money(), "50.000.000");
    EXPECT_EQ(client.received("get_player_data"), 1);
    EXPECT_EQ(client.received("get_current_room"), 1);
    EXPECT_EQ(client.received("GetMyAgencyInfo"), 1);
    EXPECT_EQ(game::UserData::load(game::UserData::USER_NAME).value_or(""), "demo");
    EXPECT_FALSE(game::UserData::load(game::UserData::PASS_WORK).has_value()); // never in the plain store
    // The log is searched as well as the store, since a logged request would also give the
    // password away.
    for (const auto& line : client.logLines) EXPECT_EQ(line.find("demo1234"), std::string::npos) << line;
}

TEST(LoginRoad, ALaterStepRefusedStopsTheRoadAndHidesTheOverlay) {
    // Each step gets a fresh client, so the first refusal cannot affect the second round. The
    // step's name is printed with a failure to tell the rounds apart.
    for (const char* step : {"get_player_data", "get_current_room"}) {
        test::EntryFixture client;
        client.server.refuseNext(step, "err:request_timeout");
        auto& login = openLoginDialog();
        login.userName().setText("demo");
        login.password().setText("demo1234");
        login.pressLogin();
        client.pump(300);
        // The password was accepted before the step failed, so the login flag stays set; only the
        // rest of the road is dropped, and the overlay must not be left covering the screen.
        EXPECT_TRUE(MainData::getInstall().ktLogin) << step;
        EXPECT_FALSE(game::ControllLoading::getInstall().isLoading()) << step;
        EXPECT_NE(client.toast(), "") << step;
    }
}

TEST(LoginRoad, EnterThenATapWithinTheSecondSendsOneLoginAndClosingCancelsTheEnter) {
    test::EntryFixture client;
    int pushes = 0;
    // Counts the event that a press pushes, so a doubled press shows even if only one request were
    // to reach the server.
    game::EventGame::getInstall().addListener(client.context.instance<eng::Owner>(),
                                              game::EventGame::LOGIN_DANG_NHAP_WITH_USER,
                                              [&](const eng::Event&) { ++pushes; });
    auto& login = openLoginDialog();
    login.userName().setText("demo");
    login.password().setText("demo1234");
    // Enter does not press at once but leaves a press pending. The tap 300 ms later takes its
    // place, and the 1500 ms after that give a leftover press time to show up as a second push.
    login.password().dispatch(eng::events::ENTER);
    client.pump(300);
    login.pressLogin();
    client.pump(1500);
    EXPECT_EQ(pushes, 1);

    game::EventGame::getInstall().PushEvent(game::EventGame::CHANG_MENU, {{"menu", "top_menu_login"}});
    auto& second = openLoginDialog();
    second.userName().setText("demo");
    second.password().setText("demo1234");
    second.password().dispatch(eng::events::ENTER);
    // The dialog closes while its Enter is still pending, so the wait below would catch a press
    // that outlived it.
    second.dispatch(game::BaseScreen::CLOSE);
    client.pump(1500);
    EXPECT_EQ(pushes, 1); // the closed dialog's Enter never presses
}

TEST(LoginRoad, EmptyFieldsAreRefusedInOrderAndSpacesPass) {
    test::EntryFixture client;
    auto& login = openLoginDialog();
    // Both fields are empty here, and the name is the one complained about, so it is checked
    // first.
    login.pressLogin();
    EXPECT_NE(client.toast().find(loginText("38")), std::string::npos);
    // Spaces count as text: three of them satisfy the name check, and the complaint moves on to
    // the password. One space there is enough to send the login, which the closed dialog shows.
    login.userName().setText("   ");
    login.pressLogin();
    EXPECT_NE(client.toast().find(loginText("39")), std::string::npos);
    login.password().setText(" ");
    login.pressLogin();
    EXPECT_EQ(dialogLayer().shown("login"), nullptr);
}

TEST(LoginRoad, RegistrationChecksEachFieldThenWelcomesAndShowsNameAndBalance) {
    test::EntryFixture client;
    dialogLayer().addRegister();
    auto& form = dynamic_cast<game::DialogRegister&>(*dialogLayer().shown("register"));
    struct Case {
        const char *user, *pass, *repeat, *phone;
        std::string toast;
    };
    // Each row passes the checks before the one it is meant to fail, which fixes the order as
    // name, password, repeat, phone. In the second row the password and its repeat are equal but
    // empty, and the missing password is what gets reported.
    const Case cases[] = {
        {"", "a", "a", "1", loginText("38")},
        {"lan", "", "", "1", loginText("39")},
        {"lan", "abc123", "", "1", loginText("40")}, // a repeat left empty is a mismatch, not text 39
        {"lan", "abc123", "abc124", "1", loginText("40")},
        {"lan", "abc123", "abc123", "", "Bạn chưa nhập số điện thoại"},
    };
    for (const auto& c : cases) {
        // The same dialog serves every row, so all four fields are set each time and nothing is
        // left over from the row before.
        form.userName().setText(c.user);
        form.password().setText(c.pass);
        form.repeat().setText(c.repeat);
        form.phone().setText(c.phone);
        form.pressRegister();
        EXPECT_NE(client.toast().find(c.toast), std::string::npos) << c.toast;
        // A refused registration keeps the form open, unlike a login that has passed its checks.
        EXPECT_NE(dialogLayer().shown("register"), nullptr);
    }
    form.phone().setText("");
    // Typed text goes to the field in focus, and typing is what is tested here: the space, the
    // letter and the hyphen of "+84 9a1-2" are dropped.
    client.headless.stage().setFocus(&form.phone());
    client.headless.type("+84 9a1-2");
    EXPECT_EQ(form.phone().text(), "+84912"); // a plus sign and digits only
    form.phone().setText("+84912345678");
    form.pressRegister();
    client.pump(300);
    EXPECT_TRUE(MainData::getInstall().ktLogin);
    EXPECT_NE(game::ControllDialog::getInstall().shown("register_complete"), nullptr);
    EXPECT_EQ(game::UserData::load(game::UserData::USER_NAME).value_or(""), "lan");
    auto& info = dynamic_cast<game::TopMenuInfoNew&>(*topBar().form());
    EXPECT_EQ(info.name(), "lan");
    // The server chooses the opening balance, so only its presence is checked.
    EXPECT_FALSE(info.money().empty());
}

TEST(LoginRoad, AGameAskedForBeforeTheLoginOpensAfterItAndASeatedPlayerGoesBackToTheTable) {
    test::EntryFixture client;
    client.pump(300); // the catalogue arrives
    // Asking for a game while logged out opens the login dialog by itself, which is why the next
    // lines find one already shown.
    game::SelectGameCore::openGame("maubinh");
    EXPECT_EQ(MainData::getInstall().nameScreenAfterLogin, "maubinh");
    auto& login = dynamic_cast<game::DialogLogin&>(*dialogLayer().shown("login"));
    login.userName().setText("demo");
    login.password().setText("demo1234");
    login.pressLogin();
    client.pump(300);
    EXPECT_NE(dynamic_cast<game::ScreenLobby*>(game::ControllScreen::getInstall().currentScreen()), nullptr);
    EXPECT_EQ(MainData::getInstall().currentGameData->game_code, "maubinh");
    // The waiting code is cleared once it has been used, so a later login does not open the same
    // game again.
    EXPECT_EQ(MainData::getInstall().nameScreenAfterLogin, "");

    // Seated at a running table, the next login asks for its game and keeps the pending code.
    auto* lobby = standin::Lobby::of(client.server);
    ASSERT_NE(lobby, nullptr);
    // The seat is taken on the server alone. The client knows nothing of it until it logs in again
    // and asks for its current room.
    ASSERT_TRUE(lobby->seat(MainData::getInstall().player().player_id, "tienlen", 1000));
    game::ClientToServer::getInstall().disconnect();
    client.pump();
    EXPECT_EQ(topBar().formName(), game::TopMenu::LOGIN);
    // A code is left waiting on purpose: the running table must win over it without using it up.
    MainData::getInstall().nameScreenAfterLogin = "cua_hang";
    // The event is pushed without a dialog, since the road starts from the event and not from the
    // form.
    game::EventGame::getInstall().PushEvent(game::EventGame::LOGIN_DANG_NHAP_WITH_USER,
                                            {{"username", "demo"}, {"passwork", "demo1234"}});
    client.pump(300);
    // The count covers both logins, so the first one, with no seat taken, did not ask for a
    // running game.
    EXPECT_EQ(client.received("get_game"), 1);
    EXPECT_EQ(MainData::getInstall().currentRoomData->game_code, "tienlen");
    EXPECT_EQ(MainData::getInstall().nameScreenAfterLogin, "cua_hang");
    EXPECT_EQ(topBar().formName(), game::TopMenu::INFO);
}

TEST(ResetMatKhau, AskesByNameShowsTheAnswerAndEncodesTheSmsLink) {
    test::EntryFixture client;
    dialogLayer().addResetPassWord();
    auto& reset = dynamic_cast<game::ResetMatKhau&>(*dialogLayer().shown("reset_password"));
    reset.pressReset();
    EXPECT_NE(client.toast().find(loginText("38")), std::string::npos);
    // The plus sign, the space, the ampersand and the equals sign all have to be encoded. Left
    // bare, the ampersand would end the body early and the message would lose its "x=1".
    EXPECT_EQ(game::ResetMatKhau::smsLink("+84 8798", "MK demo&x=1"), "sms:%2B84%208798?body=MK%20demo%26x%3D1");
    // An answer closes the dialog and shows its text as a notice on the desktop.
    game::EventGame::getInstall().sendData(
        "148", {{"data", {{"info", "<b>Gửi</b> tin"}, {"smsNumber", "8798"}, {"sms", "MK demo"}}}});
    EXPECT_EQ(dialogLayer().shown("reset_password"), nullptr);
    auto* notice = game::ControllDialog::getInstall().shown("notice");
    ASSERT_NE(notice, nullptr);
    // The tags are still in the visible text, so the server's text is shown as it came and not
    // read as markup.
    EXPECT_NE(test::EntryFixture::texts(*notice).find("<b>Gửi</b> tin"), std::string::npos); // escaped
}

TEST(LoginRoad, AfterARestartTheNameIsFilledInAndMuteIsRememberedButNoFileHoldsThePassword) {
    // Declared outside the block so that it outlives the first client; leaving the block is the
    // restart.
    fakes::Disk disk;
    {
        test::EntryFixture client(&disk);
        auto& login = openLoginDialog();
        login.userName().setText("demo");
        login.password().setText("demo1234");
        login.pressLogin();
        client.pump(300);
        ASSERT_TRUE(MainData::getInstall().ktLogin);
        auto* info = topBar().form();
        auto* sound = info->childByName("sound", true);
        ASSERT_NE(sound, nullptr);
        sound->dispatch(eng::events::TRIGGERED);
        EXPECT_EQ(MainData::getInstall().ktPlaySound, "1");
    }
    // Searched after the first client is gone, so that anything it wrote while closing is covered
    // too.
    for (const auto& [store, values] : disk)
        for (const auto& [key, value] : values) EXPECT_EQ(value.find("demo1234"), std::string::npos) << store << key;
    test::EntryFixture client(&disk);
    // The sound setting is back before any login, so it belongs to the device's store and not to
    // the player's account.
    EXPECT_EQ(MainData::getInstall().ktPlaySound, "1");
    auto& login = openLoginDialog();
    client.pump();
    EXPECT_EQ(login.userName().text(), "demo");
}
