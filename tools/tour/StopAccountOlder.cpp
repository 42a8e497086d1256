// The older personal-info dialog, opened as the popup layer opens it: the profile, a change of
// password that the next login takes, a gift code, the phone tab with its OTP entry, both
// histories, and an agent's bank-details form behind its captcha.
#include "CashierSteps.h"

#include "games/Shop.h"

#include "engine/ui/Label.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/ToggleButton.h"
#include "game/controller/event/EventGame.h"
#include "game/model/MainData.h"
#include "game/view/dialog/BankPicker.h"
#include "game/view/dialog/CaptchaField.h"
#include "game/view/dialog/DialogTabs.h"
#include "game/view/thongtincanhan/AccountTabs.h"
#include "game/view/thongtincanhan/DialogThongTinCaNhan.h"
#include "game/view/thongtincanhan/LichSuGiaoDich.h"

namespace tour {
namespace {

using game::DialogThongTinCaNhan;

// Drives one dialog through its tabs in a single login, checking the shown tab, the client's
// player data and the server's accounts. The steps share the open dialog, so their order matters:
// each closes the notice or popup it raised before the next goes on, and the last turns the player
// into an agent, which the first step needs him not to be. Helpers look the dialog and its current
// tab up at the time of the call and give null when it is absent or another tab shows.
DialogThongTinCaNhan* older() { return shownPopup<DialogThongTinCaNhan>("info_user"); }
// Casts whatever tab the dialog currently holds, so a non-null result also proves that the tab of
// type T is the open one. Call it after openOlderTab, not before.
template <class T>
T* tab() {
    return older() ? dynamic_cast<T*>(older()->content()) : nullptr;
}
// A type without a menu entry leaves the current tab open; the caller finds out when tab() gives
// null for the class it expects.
void openOlderTab(Tour& t, int type) {
    if (auto* d = older(); d && d->entry(type)) t.tap(*d->entry(type));
    t.wait(400);
}
// The field is used for the tap alone, which chooses where the typing goes. Nothing here touches
// it afterwards, when the tab may have been built again.
void fillOlder(Tour& t, eng::TextInput& field, std::string_view text) {
    t.tap(field);
    t.type(text);
}

RegisterStop accountOlder(
    {"account-older",
     {
         [](Tour& t) {
             t.start();
             t.wait(2000);
             t.login();
             t.wait(800);
             game::ControllScreenDialog::getInstall().addInfoUser();
             t.wait(400);
             auto* d = older();
             t.expect(d && d->groupMenu().numChildren() == 5, "the desktop menu offers the five tabs");
             auto* profile = tab<game::HoSoCaNhan>();
             // The missing edit button is the mark of a player without bank details; the last step
             // gives him some and expects the button.
             t.expect(profile && profile->nameLine().text().ends_with("demo") && !profile->editButton(),
                      "the profile shows the player, without bank lines for a player who is no agent");
             t.save("profile");
         },
         [](Tour& t) {
             openOlderTab(t, DialogThongTinCaNhan::TYPE_MATKHAU);
             // A change of the player while a tap waits builds the tab again, so it is looked up anew
             // for each use.
             auto form = [] { return tab<game::DoiMatKhau>(); };
             // Ends the step here with a failure, since the rest has no form to fill.
             if (!form()) return t.expect(false, "the password tab opens");
             fillOlder(t, form()->txtPassWordOld(), "demo1234");
             if (form()) fillOlder(t, form()->txtPassWordNew(), "moi12345");
             if (form()) fillOlder(t, form()->txtRePassWordNew(), "moi12345");
             t.save("password-form");
             if (form()) t.tap(form()->confirm());
             t.wait(500);
             t.expect(game::ControllDialog::getInstall().shown("notice") != nullptr, "the change is confirmed");
             // The form is looked up again after the answer, so the check reads the inputs now on
             // the screen.
             t.expect(form() && form()->txtPassWordOld().text().empty() && form()->txtRePassWordNew().text().empty(),
                      "and the inputs are emptied");
             t.expect(t.server().accounts().find("demo") && t.server().accounts().find("demo")->password == "moi12345",
                      "the next login takes it");
             t.save("password-changed");
             // The gift-code step also waits for a notice, so one left open here would let that
             // check pass without any answer to the code.
             closeNotice(t);
         },
         [](Tour& t) {
             openOlderTab(t, DialogThongTinCaNhan::TYPE_GIFTCODE);
             auto* gift = tab<game::Giftcode>();
             if (!gift) return t.expect(false, "the gift-code tab opens");
             fillOlder(t, gift->txtGiftCode(), "NIMBO2026");
             t.save("gift-code-form");
             t.tap(gift->confirm());
             t.wait(500);
             t.expect(game::ControllDialog::getInstall().shown("notice") != nullptr, "the gift code is redeemed");
             t.save("gift-code");
             closeNotice(t);
         },
         [](Tour& t) {
             openOlderTab(t, DialogThongTinCaNhan::TYPE_XACTHUCSDT);
             auto* phone = tab<game::XacThucSoDT>();
             if (!phone) return t.expect(false, "the phone tab opens");
             // The letter in the middle must vanish while the plus sign stays, even away from the
             // front: 09a8+7 becomes 098+7.
             fillOlder(t, phone->txtSDT(), "09a8+7");
             t.expect(phone->txtSDT().text() == "098+7", "the phone input takes digits and + only");
             t.save("phone");
             t.tap(phone->otpButton());
             t.wait(300);
             t.expect(shownPopup<game::XacNhanOTP>("xac_nhan_otp") != nullptr,
                      "the OTP button leads to the code entry");
             t.save("otp");
             // The code entry is closed through its own CLOSE event, without entering a code, so
             // that it does not lie over the dialog when the next step taps the menu.
             if (auto* otp = shownPopup<game::XacNhanOTP>("xac_nhan_otp")) otp->dispatch(game::BaseScreen::CLOSE);
             t.wait(200);
         },
         [](Tour& t) {
             openOlderTab(t, DialogThongTinCaNhan::TYPE_LICHSU_GD);
             auto* history = tab<game::LichSuGiaoDich>();
             t.expect(history && history->title() && history->groupHistory().numChildren() > 0,
                      "the purchases show their first page under the header");
             t.save("purchases");
             // These are the history's own inner tabs, separate from the dialog's menu entries
             // that openOlderTab taps.
             if (history && history->tabs().tab("1")) t.tap(*history->tabs().tab("1"));
             t.wait(400);
             t.expect(history && history->groupHistory().numChildren() == 3 && history->title(),
                      "the payments show theirs");
             t.save("payments");
         },
         [](Tour& t) {
             // The player's agency record, as the login reads it for a registered agent.
             auto& player = game::MainData::getInstall().player();
             // Written straight into the client's model, with no request to the server, so the
             // details last for this run's player data alone.
             player.bank_name = "Vietcombank";
             player.bank_account_number = "0451000123456";
             player.bank_account__name = "NGUYEN VAN DEMO";
             player.bank_address = "12 Lê Lợi, Hà Nội";
             // Sent after all four fields are set, because listeners rebuild their views from the
             // player data at this moment.
             game::EventGame::getInstall().PushEvent(game::EventGame::CHANGE_INFO_PLAYER);
             t.wait(200);
             openOlderTab(t, DialogThongTinCaNhan::TYPE_HOSO);
             auto* profile = tab<game::HoSoCaNhan>();
             // The mask keeps the length and the last three digits: the 13 digits of 0451000123456
             // become ten stars and 456.
             t.expect(profile && profile->accountLine() && profile->accountLine()->text().ends_with("**********456"),
                      "an agent's account number shows masked");
             t.save("agent-profile");
             if (profile && profile->editButton()) t.tap(*profile->editButton());
             t.wait(500);
             auto* form = shownPopup<game::DoiThongTinNganHang>("dttnh");
             // The holder's name comes from the player data set above, which shows that the form
             // is filled from it. The run ends with the form open and nothing submitted.
             t.expect(form && form->holder().text() == "NGUYEN VAN DEMO", "the bank form starts with the details");
             t.save("bank-form");
         },
     }});

} // namespace
} // namespace tour
