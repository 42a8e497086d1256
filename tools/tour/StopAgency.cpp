// The agency trading, opened by its game code: the sellers list with its masked accounts, a missing
// contact, the copy of an account and a bank-transfer confirmation behind its captcha; the buyers
// list and a sale of VIZ that lowers the balance; the history of sent and received transfers. Then
// the way to become an agent: the registration form with its bank picker, the transfer tab that an
// agent finds at the next login, a transfer to another player and the conditions popup.
#include "CashierSteps.h"

#include "engine/core/Context.h"
#include "engine/ui/Label.h"
#include "engine/ui/List.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TextInputHost.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/AccountRequests.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllScreen.h"
#include "game/view/dialog/BankPicker.h"
#include "game/view/dialog/DialogTabs.h"
#include "game/view/dialog/TileGrid.h"
#include "game/view/giaodichkim/AgencyDeal.h"
#include "game/view/giaodichkim/DangKyDaiLy.h"
#include "game/view/giaodichkim/DanhSachAgency.h"
#include "game/view/giaodichkim/DialogGiaoDichViz.h"
#include "game/view/giaodichkim/GiaoDichViz.h"
#include "game/view/giaodichkim/HistoryGiaoDichViz.h"
#include "game/view/giaodichkim/ItemAgency.h"

#include <string>

namespace tour {
namespace {

using game::DialogGiaoDichViz;

// Gives null while the popup is not up, so callers test the result before using it and a missing
// dialog becomes a failed expectation.
DialogGiaoDichViz* trading() { return shownPopup<DialogGiaoDichViz>("mua_ban"); }

// The sellers tab and the buyers tab share this content type, so callers tell them apart by
// isSeller(). With the history or no content showing, the cast gives null.
game::DanhSachAgency* agentList() {
    return trading() ? dynamic_cast<game::DanhSachAgency*>(trading()->content()) : nullptr;
}

// Row has to match the tab that is up: ItemAgencyBuyer on the sellers list, ItemAgencySeller on
// the buyers list. With the wrong type the cast gives null and the caller's tap is skipped; only
// the expectation after it then shows the failure.
template <class Row>
Row* row(int index) {
    auto* list = agentList();
    return list ? dynamic_cast<Row*>(list->list().rowAt(index)) : nullptr;
}

// Null while one of the agent lists is the content, so it holds only after the TYPE_LICHSU tab has
// been opened.
game::HistoryGiaoDichViz* history() {
    return trading() ? dynamic_cast<game::HistoryGiaoDichViz*>(trading()->content()) : nullptr;
}

// Tabs are keyed by the decimal text of their type number. A tab that is not offered is passed
// over without a tap, but the wait still runs, so the expectation after the call reports the
// missing content.
void openTab(Tour& t, int type, eng::Millis wait = 500) {
    if (auto* d = trading(); d && d->tabs().tab(std::to_string(type))) t.tap(*d->tabs().tab(std::to_string(type)));
    t.wait(wait);
}

/// Every text shown under `node`.
std::string texts(const eng::Node& node) {
    // Walks the tree depth first and ends each label's text with "|", so labels "a" and "b" give
    // "a|b|". The mark keeps neighbouring texts from running together into a false match.
    std::string out;
    if (auto* label = dynamic_cast<const eng::Label*>(&node)) out += label->text() + "|";
    for (int i = 0; i < node.numChildren(); ++i) out += texts(*node.childAt(i));
    return out;
}

// With no toast up the result is empty, so a search in it finds nothing and the expectation fails
// instead of reading a missing view.
std::string toast() {
    auto* view = game::ControllDialog::getInstall().shown("toast");
    return view ? texts(*view) : std::string();
}

// Kept apart from enterTrading because the agents stop opens the trading a second time, after its
// own logout and login, without starting the client again.
void openTrading(Tour& t) {
    game::ControllScreen::getInstall().changeScreenWithGameCode("mua_ban");
    t.wait(600);
}

/// Starts the client, logs the ready account in and opens the trading.
void enterTrading(Tour& t) {
    // The waits let the client come up before the login and the login finish before the dialog is
    // asked for.
    t.start();
    t.wait(2000);
    t.login();
    t.wait(1000);
    openTrading(t);
}

// The steps share one session and build on each other: only the first logs in, a form opened by
// one step is confirmed by the next, and the sale made late in the stop is the row that the
// history step looks for. Moving or dropping a step breaks those after it.
RegisterStop muaBan(
    {"mua_ban",
     {
         [](Tour& t) {
             enterTrading(t);
             auto* list = agentList();
             // The list is tested inside the expectation, so a dialog that failed to open is
             // reported instead of dereferenced.
             t.expect(list && list->isSeller() && list->agencies().size() == 3,
                      "the trading opens on the three selling agents");
             auto* first = row<game::ItemAgencyBuyer>(0);
             t.expect(first && first->nameLine() == "NGUYỄN VĂN AN" && first->moneyLine() == "820.000.000",
                      "a row shows the agent and its VIZ");
             // The whole number has 13 digits, 0451000123456, so ten stars stand before the last
             // three, 456.
             t.expect(first && first->accountLine().text() == "NGUYỄN VĂN AN - **********456",
                      "the account number shows masked but for its last three digits");
             t.save("sellers");
         },
         [](Tour& t) {
             // The third agent is the one whose data has no mail address; the first would not
             // bring up this toast.
             if (auto* third = row<game::ItemAgencyBuyer>(2)) t.tap(third->mailButton());
             t.wait(100);
             t.expect(toast().find("email") != std::string::npos, "an agent without a mail address says so");
             if (auto* first = row<game::ItemAgencyBuyer>(0)) t.tap(first->copyButton());
             t.wait(100);
             // The row shows only the masked form, so this proves that the copy takes the full
             // number and not the label's text.
             t.expect(eng::Context::current().instance<eng::TextInputHost>().clipboard() == "0451000123456",
                      "the copy button puts the whole account number on the clipboard");
             t.save("no-mail");
             t.wait(3000); // the toast goes
         },
         [](Tour& t) {
             if (auto* first = row<game::ItemAgencyBuyer>(0)) t.tap(first->dealButton());
             t.wait(300);
             auto* form = shownPopup<game::XacNhanCKNganHang>("xac_nhan_ck_ngan_hang");
             t.expect(form && form->agency().id == 8000000101, "Xác nhận CK opens the confirmation for its agent");
             // A failed expectation does not end the step, so the step has to leave here before
             // the form is used.
             if (!form) return;
             // Letters are typed on purpose: the field has to drop "abc" and keep "5000", which
             // the next step sees again as "5.000 VIZ" in the message.
             typeIntoField(t, form->vizInput(), "5000abc");
             // The code carries markup characters so that the next step can check their escaping:
             // "<b>" has to arrive as "&lt;b&gt;".
             typeIntoField(t, form->codeInput(), "FT26363<b>01");
             typeIntoField(t, form->captcha().input(), captchaShown(t, form->captcha()));
             t.expect(form->vizInput().text() == "5000", "the VIZ input takes digits only");
             t.save("confirm-form");
         },
         [](Tour& t) {
             // Taken before the tap, so the scan below reads only what the server received from
             // the confirmation on and not messages of earlier steps.
             const int before = int(t.server().received().size());
             if (auto* form = shownPopup<game::XacNhanCKNganHang>("xac_nhan_ck_ngan_hang"))
                 t.tap(form->confirmButton());
             t.wait(400);
             t.expect(!shownPopup<game::XacNhanCKNganHang>("xac_nhan_ck_ngan_hang"), "the confirmation closes at once");
             bool sent = false;
             const auto& received = t.server().received();
             // Other requests may arrive in the same stretch, so they are skipped by method. Each
             // SendMsgToPlayerId overwrites the result, which means that the last one decides;
             // agent, amount and escaped code must all fit in that same message.
             for (auto i = std::size_t(before); i < received.size(); ++i) {
                 const eng::JsonView r(received[i]);
                 if (r["method"].str() != "SendMsgToPlayerId") continue;
                 sent = r["data"]["targetId"].i64() == 8000000101 &&
                        r["data"]["msgContent"].str().find("đã mua 5.000 VIZ") != std::string::npos &&
                        r["data"]["msgContent"].str().find("FT26363&lt;b&gt;01") != std::string::npos;
             }
             t.expect(sent, "the agent is told the VIZ bought and the escaped transaction code");
             t.save("confirmed");
         },
         [](Tour& t) {
             // The content is looked up again after the switch, since the list of the tab before
             // may no longer be the one shown.
             openTab(t, DialogGiaoDichViz::TYPE_DANHSACHMUA);
             auto* list = agentList();
             t.expect(list && !list->isSeller() && list->agencies().size() == 2, "the buyers tab lists two agents");
             t.save("buyers");
             if (auto* first = row<game::ItemAgencySeller>(0)) t.tap(first->dealButton());
             t.wait(300);
             auto* form = shownPopup<game::XacThucCKViz>("xac_thuc_ck_viz");
             t.expect(form && form->agency().id == 8000000104, "the sale opens for its agent");
             if (!form) return;
             // The amount returns twice: as the drop in the balance in the next step and as
             // "20.000" in the history.
             typeIntoField(t, form->vizInput(), "20000");
             typeIntoField(t, form->holderInput(), "Nguyễn Văn Thử");
             typeIntoField(t, form->bankInput(), "VietComBank");
             typeIntoField(t, form->numberInput(), "0011002233");
             typeIntoField(t, form->captcha().input(), captchaShown(t, form->captcha()));
             t.save("sell-form");
         },
         [](Tour& t) {
             // Copied before the tap, because the sale changes the balance in place; the wait
             // after the tap gives the server's answer time to arrive.
             const auto before = game::MainData::getInstall().player().money;
             if (auto* form = shownPopup<game::XacThucCKViz>("xac_thuc_ck_viz")) t.tap(form->confirmButton());
             t.wait(500);
             t.expect(!shownPopup<game::XacThucCKViz>("xac_thuc_ck_viz"), "the sale closes at once");
             t.expect(game::MainData::getInstall().player().money == before - 20000, "the sale takes 20.000 VIZ");
             t.save("sold");
         },
         [](Tour& t) {
             openTab(t, DialogGiaoDichViz::TYPE_LICHSU);
             auto* h = history();
             // The sale of the step before adds one row to the two that the account already has,
             // so the count is three only if that sale went through.
             t.expect(h && h->grid().numChildren() == 3, "the history shows the sale and the two older transfers");
             // The fields of a row are joined by "|". The second is the agent that the sale went
             // to, 8000000104, and the third its 20000 VIZ, grouped.
             t.expect(h && h->rowText(0) == "1001|8000000104|20.000|2026-12-29 09:00:00",
                      "the newest transfer comes first, its time without the offset");
             t.save("history-sent");
             // These are the history's own tabs, inside the content, so openTab(), which looks
             // among the dialog's tabs, cannot reach them.
             if (h && h->tabs().tab("1")) t.tap(*h->tabs().tab("1"));
             t.wait(400);
             t.expect(history() && history()->grid().numChildren() == 3, "the received tab shows three transfers");
             t.save("history-received");
         },
     }});

// The registration is a popup of its own and not the content of the trading dialog, so it is
// looked up by its own name.
game::DangKyDaiLy* registration() { return shownPopup<game::DangKyDaiLy>("dang_ky_dai_ly"); }

// The list is asked for only after the button has opened it. If the list or the row is missing,
// nothing is picked and the choice stays as it was, so callers have to check selectedItem()
// afterwards.
void pickBank(Tour& t, game::BankPicker& picker, int index) {
    t.tap(picker.button());
    t.wait(200);
    if (auto* list = picker.list(); list && list->rowAt(index)) t.tap(*list->rowAt(index));
    t.wait(200);
}

// One player goes through the whole way: the registration sent in the second step makes the third
// step's login find an agent, and only an agent gets the transfer tab that the fourth step relies
// on.
RegisterStop
    agents({"agents",
            {
                [](Tour& t) {
                    enterTrading(t);
                    auto* d = trading();
                    t.expect(d && d->tabs().tab(std::to_string(DialogGiaoDichViz::TYPE_DANGKY)),
                             "a player who is no agent is offered the registration");
                    openTab(t, DialogGiaoDichViz::TYPE_DANGKY, 400);
                    t.expect(registration() != nullptr, "the registration opens above the dialog");
                    // This tab opens a popup instead of filling the dialog, so neither a selected
                    // key nor a content may be left behind it.
                    t.expect(d && d->content() == nullptr && d->tabs().selectedKey().empty(),
                             "and the dialog shows no tab and no content");
                    // Confirmed while still empty: the form has to refuse and stay open, because
                    // the next step fills this same form.
                    if (auto* form = registration()) t.tap(form->confirmButton());
                    t.wait(100);
                    t.save("register-empty");
                    t.wait(3000); // the toast goes
                },
                [](Tour& t) {
                    auto* form = registration();
                    if (!form) return t.expect(false, "the registration is open");
                    typeIntoField(t, form->holderInput(), "NGUYỄN VĂN THỬ");
                    typeIntoField(t, form->numberInput(), "0123456789");
                    typeIntoField(t, form->addressInput(), "5 Tràng Tiền, Hà Nội");
                    // Bound to the picker's own items, so the comparison after the pick reads the
                    // same list that the picker chose from.
                    const auto& banks = form->bankPicker().items();
                    t.expect(banks.size() > 4, "the picker offers the bank list");
                    pickBank(t, form->bankPicker(), 4);
                    // The size is tested again because the expectation above does not stop the
                    // step, and index 4 needs at least five banks.
                    t.expect(banks.size() > 4 && form->bankPicker().selectedItem() == banks[4],
                             "a bank is picked from the list");
                    t.tap(form->agreeCheck());
                    typeIntoField(t, form->captcha().input(), captchaShown(t, form->captcha()));
                    t.save("register-form");
                    t.tap(form->confirmButton());
                    t.wait(400);
                    t.expect(registration() == nullptr, "the registration closes at once");
                },
                [](Tour& t) {
                    // The agency information is read at login: the next one finds an agent. A logout as
                    // the account dialog does it.
                    game::MainData::getInstall().ktLogin = false;
                    // The flag is cleared before the request goes out, so the client already
                    // counts as logged out when the answer comes.
                    game::ClientToServer::getInstall().senData(game::SendLogout::begin());
                    t.wait(1000);
                    t.login();
                    t.wait(800);
                    // This is the holder typed into the registration form, so it proves that the
                    // server kept the registration and not only that the form closed.
                    t.expect(game::MainData::getInstall().player().bank_account__name == "NGUYỄN VĂN THỬ",
                             "the next login reads the agent's bank holder");
                    openTrading(t);
                    auto* d = trading();
                    // The two tabs exclude each other: the first step found the registration on
                    // offer, and now the transfer has to be there and the registration gone.
                    t.expect(d && d->tabs().tab(std::to_string(DialogGiaoDichViz::TYPE_CHUYENKIM)) &&
                                 !d->tabs().tab(std::to_string(DialogGiaoDichViz::TYPE_DANGKY)),
                             "an agent is offered the transfer instead");
                    t.save("agent-tabs");
                    openTab(t, DialogGiaoDichViz::TYPE_CHUYENKIM, 400);
                    auto* form = shownPopup<game::GiaoDichViz>("giao_dich_viz");
                    // The enabled button is taken as the sign that the captcha has come; without
                    // it there would be no code to read and type below.
                    t.expect(form && form->confirmButton().enabled(), "the transfer form opens with its captcha");
                    if (!form) return;
                    typeIntoField(t, form->recipientInput(), "8000000105");
                    typeIntoField(t, form->amountInput(), "150000");
                    typeIntoField(t, form->noteInput(), "Chuyển VIZ cho đại lý Hoa");
                    typeIntoField(t, form->captcha().input(), captchaShown(t, form->captcha()));
                    t.save("transfer-form");
                },
                [](Tour& t) {
                    const auto before = game::MainData::getInstall().player().money;
                    if (auto* form = shownPopup<game::GiaoDichViz>("giao_dich_viz")) t.tap(form->confirmButton());
                    t.wait(500);
                    t.expect(!shownPopup<game::GiaoDichViz>("giao_dich_viz"), "the transfer closes at once");
                    t.expect(game::MainData::getInstall().player().money == before - 150000,
                             "the transfer takes 150.000 VIZ");
                    openTab(t, DialogGiaoDichViz::TYPE_LICHSU);
                    // Only the start of the row is compared, up to the amount 150.000; the time
                    // after it is left open. The recipient is the id typed into the form.
                    t.expect(history() && history()->rowText(0).starts_with("1001|8000000105|150.000|"),
                             "the transfer shows first in the history");
                    t.save("transferred");
                },
                [](Tour& t) {
                    // Opened by a direct call, so this step needs no tab and no form from the
                    // steps before it.
                    game::ControllScreenDialog::getInstall().addDieuKienXacThuc();
                    t.wait(300);
                    t.expect(shownPopup<game::DieuKienXacThuc>("dieu_kien_xac_thuc") != nullptr, "the conditions show");
                    t.save("conditions");
                },
            }});

} // namespace
} // namespace tour
