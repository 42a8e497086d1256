// The top-up dialog, which no control opens: as a phone with card payments allowed, its five tabs;
// a bank payment that leads to the gateway's site; a Viettel card whose value comes from the rates,
// held for a second step whose captcha is renewed and answered; a carrier card behind the shop's
// captcha; the SMS instructions; and the VIZ-to-XU exchange, which has no tab.
#include "CashierSteps.h"
#include "MiniSlotSteps.h"

#include "games/Shop.h"
#include "games/TopUp.h"

#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextInput.h"
#include "game/model/MainData.h"
#include "game/view/ControllLoading.h"
#include "game/view/addmoney/DialogAddMoney.h"
#include "game/view/addmoney/DialogPurchaseMoneyStep2.h"
#include "game/view/addmoney/DoiVizSangXu.h"
#include "game/view/addmoney/NapNganHangPayTrush88Bank.h"
#include "game/view/addmoney/NapSms.h"
#include "game/view/addmoney/NapTheCao.h"
#include "game/view/addmoney/NapTheCaoVietTel.h"
#include "game/view/dialog/CaptchaField.h"
#include "game/view/dialog/DialogTabs.h"
#include "game/view/dialog/TileGrid.h"

namespace tour {
namespace {

// Walks through the top-up dialog panel by panel and checks both the requests sent and the money
// that reaches the player. The lookups here return what is on screen at that moment, or null, so
// the steps test the pointers before tapping and leave it to an expectation to report what is
// missing. Login and dialog from the first step serve all later ones, and the Viettel card runs
// through three steps: held, captcha renewed, answered. Notices and the SMS offer are closed in
// the step that raised them, which leaves the dialog free for the next.
game::DialogAddMoney* topUp() { return shownPopup<game::DialogAddMoney>("add_money"); }
game::DialogPurchaseMoneyStep2* step2() { return shownPopup<game::DialogPurchaseMoneyStep2>("money_step2"); }
// Gives the dialog's content only if it is of the class asked for. With another tab showing, or no
// dialog, the result is null, so a non-null panel also proves that the tab has switched.
template <class Panel>
Panel* panel() {
    auto* d = topUp();
    return d ? dynamic_cast<Panel*>(d->content()) : nullptr;
}

// Tabs are looked up by their type number written as text. When the dialog or the tab is missing
// nothing is tapped, but the wait still runs.
void openTopUpTab(Tour& t, int type, eng::Millis wait = 500) {
    if (auto* d = topUp(); d && d->tabs().tab(std::to_string(type))) t.tap(*d->tabs().tab(std::to_string(type)));
    t.wait(wait);
}

/// The code that the stand-in drew into a card panel's captcha, as the player reads it.
std::string readCaptcha(Tour& t, game::NapTheForm* form) { return form ? captchaShown(t, form->captcha()) : ""; }

// Takes the form by reference, so callers check their panel for null first. The captcha is read at
// the moment it is typed, which makes it the code of the picture now showing.
void fillCard(Tour& t, game::NapTheForm& form, std::string_view serial, std::string_view number) {
    typeIntoField(t, form.serialInput(), serial);
    typeIntoField(t, form.codeInput(), number);
    typeIntoField(t, form.captcha().input(), readCaptcha(t, &form));
}

RegisterStop topUpStop(
    {"top-up",
     {
         [](Tour& t) {
             t.start(true, "and");
             t.wait(2000);
             t.login();
             t.wait(1000);
             // Has to be set before the dialog opens, since the five tabs expected below depend on
             // it.
             game::MainData::getInstall().setIsCardPayOn(true);
             game::ControllScreenDialog::getInstall().addDialogAddMoney();
             t.wait(500);
             auto* d = topUp();
             t.expect(d && d->tabs().numTabs() == 5, "a phone with card payments allowed has all five tabs");
             t.expect(d && d->type() == game::DialogAddMoney::TYPE_NAPINAPP, "it opens on the store packs");
             t.save("inapp");
         },
         [](Tour& t) {
             openTopUpTab(t, game::DialogAddMoney::TYPE_NAPNGANHANG);
             auto* bank = panel<game::NapNganHangPayTrush88Bank>();
             if (bank && bank->amounts().numChildren() > 1) t.tap(*bank->amounts().childAt(1));
             t.wait(200);
             // The counts here are totals, 0 and then 1, not differences, so an earlier step that
             // sent this request would break both checks.
             t.expect(sentCount(t, "purchase_pay_trust_88bank") == 0, "an amount before a bank sends nothing");
             t.save("bank-none");
             t.wait(3000);
             if (bank && bank->banks().numChildren() > 2) t.tap(*bank->banks().childAt(2));
             // The same amount tile as before is tapped again, so the bank chosen just above is
             // what turns no request into one.
             if (bank && bank->amounts().numChildren() > 1) t.tap(*bank->amounts().childAt(1));
             t.wait(400);
             t.expect(sentCount(t, "purchase_pay_trust_88bank") == 1, "a bank and then an amount go to the gateway");
             // An index of -1 means that no tile is marked.
             t.expect(bank && bank->amounts().chosenIndex() == -1, "no amount stays marked");
             t.save("bank");
         },
         [](Tour& t) {
             openTopUpTab(t, game::DialogAddMoney::TYPE_NAPTHE_VT, 800);
             auto* vt = panel<game::NapTheCaoVietTel>();
             // Ten rows are nine rates, one for each value, and the note.
             t.expect(vt && vt->values().numChildren() == 9 && vt->rates().numChildren() == 10,
                      "the rates bring nine values and their rows with the note");
             t.expect(vt && vt->rightArrow().visible() && !vt->leftArrow().visible(), "the strip has a next page");
             t.save("viettel");
             // Nothing has been filled in yet; this tap is there to bring up the form's own check
             // for the picture.
             if (vt) t.tap(vt->confirmButton());
             t.wait(100);
             t.save("viettel-check");
             t.wait(3000); // the toast lies over the confirm button until it goes
         },
         [](Tour& t) {
             auto* vt = panel<game::NapTheCaoVietTel>();
             if (vt && vt->values().numChildren() > 3) t.tap(*vt->values().childAt(3)); // 50K
             if (vt) fillCard(t, *vt, "VT20261229", "512345678901");
             t.save("viettel-filled");
             if (vt) t.tap(vt->confirmButton());
             t.wait(600);
             // The panel must still hold the chosen value while the second step lies over it.
             t.expect(vt && vt->currentMoney() == 50000, "the value 50K is chosen");
             t.expect(step2() != nullptr, "the server holds the card for a second step");
             t.save("step2");
         },
         [](Tour& t) {
             auto* s = step2();
             const std::string before = s ? s->pngImage() : "";
             if (s) t.tap(s->refreshButton());
             t.wait(500);
             // The order of these tests matters: s is used again only after step2() has returned
             // the same pointer, so a window closed meanwhile is not touched. The equal pointer
             // also shows that the picture was renewed in place, not by opening another window.
             t.expect(s && step2() == s && s->pngImage() != before && s->confirmButton().enabled(),
                      "refresh brings a new picture of the transaction");
             t.save("step2-renewed");
         },
         [](Tour& t) {
             auto* s = step2();
             auto* topUpServer = standin::TopUp::of(t.server());
             const auto before = game::MainData::getInstall().player().money;
             // The code is asked for by transaction id and only now, after the refresh, so that it
             // belongs to the renewed picture.
             if (s && topUpServer) typeIntoField(t, s->answer(), topUpServer->stepCode(s->transactionId()));
             if (s) t.tap(s->confirmButton());
             t.wait(600);
             t.expect(step2() == nullptr, "the answer closes the second step");
             t.expect(!game::ControllLoading::getInstall().isLoading(), "its reply takes the busy overlay away");
             // The bonus is counted on the card's value: 50,000 plus 10 %, that is 5,000, makes
             // 55,000.
             t.expect(game::MainData::getInstall().player().money == before + 55000, "50K with 10 % brings 55.000");
             t.expect(game::ControllDialog::getInstall().shown("notice") != nullptr, "the credit is told");
             t.save("step2-credited");
             closeNotice(t);
         },
         [](Tour& t) {
             openTopUpTab(t, game::DialogAddMoney::TYPE_NAPTHE);
             auto* card = panel<game::NapTheCao>();
             if (card && card->carriers().numChildren() == 3) t.tap(*card->carriers().childAt(2)); // MOBIPHONE
             if (card) fillCard(t, *card, "MB88776655", "312345678901");
             // The tile's label and the vendor name are spelt differently, so the panel has to
             // translate one into the other.
             t.expect(card && card->vendor() == "MOBIFONE", "the MOBIPHONE tile stands for MOBIFONE");
             t.save("card");
             // Read anew, because the Viettel card has already raised the balance by 55,000.
             const auto before = game::MainData::getInstall().player().money;
             if (card) t.tap(card->confirmButton());
             t.wait(600);
             t.expect(game::MainData::getInstall().player().money == before + 30000, "a 30.000 card brings 30.000");
             t.expect(card && card->serialInput().text().empty() && card->codeInput().text().empty(),
                      "a credited card empties its inputs");
             t.expect(card && !readCaptcha(t, card).empty(), "and brings a new captcha");
             t.save("card-credited");
             closeNotice(t);
         },
         [](Tour& t) {
             openTopUpTab(t, game::DialogAddMoney::TYPE_NAPSMS);
             auto* sms = panel<game::NapSms>();
             if (sms && sms->carriers().numChildren() > 1) t.tap(*sms->carriers().childAt(1));
             if (sms && sms->amounts().numChildren() > 2) t.tap(*sms->amounts().childAt(2));
             t.wait(300);
             // The spaces on both sides make the amount stand as a word of its own: 20 for 20,000
             // matches, while 20000 or 200 would not.
             t.expect(sms && sms->strCuPhap().find(" 20 ") != std::string::npos,
                      "Vinaphone's message counts the amount in thousands");
             t.expect(game::ControllDialog::getInstall().shown("xac_nhan") != nullptr,
                      "the phone offers to write the SMS");
             t.save("sms");
             // The offer is closed by its event and not through one of its buttons, so it is
             // neither accepted nor declined by a tap.
             if (auto* offer = game::ControllDialog::getInstall().shown("xac_nhan"))
                 offer->dispatch(game::BaseScreen::CLOSE);
             t.wait(200);
         },
         [](Tour& t) {
             // With no tab to tap, the panel is chosen directly by its type.
             if (auto* d = topUp()) d->setIndex(game::DialogAddMoney::TYPE_KIMSANGXU);
             t.wait(300);
             auto* xu = panel<game::DoiVizSangXu>();
             if (xu) typeIntoField(t, xu->input(), "5000");
             // One VIZ gives ten XU, so 5000 becomes 50,000, shown with a dot between the
             // thousands.
             t.expect(xu && xu->preview() == "50.000 XU", "5000 VIZ give 50.000 XU");
             t.save("xu");
             const auto before = game::MainData::getInstall().player().test_money;
             if (xu) t.tap(xu->confirmButton());
             t.wait(500);
             // XU are kept in test_money, apart from the money balance that the card steps check.
             t.expect(game::MainData::getInstall().player().test_money == before + 50000, "the XU arrive");
             t.save("xu-done");
         },
     }});

} // namespace
} // namespace tour
