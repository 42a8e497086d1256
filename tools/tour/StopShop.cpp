// The cashier: the shop's four tabs from the top bar (the packs as Android, the items with their
// pictures, the agents, a gift code by Enter), the prize exchange opened by its game code (the cards,
// a confirmed card and the server's notice, the goods and their delivery form's checks), and the
// bonus-point exchange with its captcha.
#include "CashierSteps.h"

#include "games/Shop.h"

#include "engine/ui/Button.h"
#include "engine/ui/Radio.h"
#include "engine/ui/TextInput.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllScreen.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/dialog/CaptchaField.h"
#include "game/view/dialog/DialogTabs.h"
#include "game/view/dialog/TileGrid.h"
#include "game/view/doithuong/DialogDoiThuong.h"
#include "game/view/doithuong/DoiThuongNganHang.h"
#include "game/view/doithuong/DoiThuongTheCao.h"
#include "game/view/doithuong/DoiThuongVatPham.h"
#include "game/view/doithuong/DoiThuongXacThucMuaVatPham.h"
#include "game/view/doithuong/RadioDoiThuong.h"
#include "game/view/screendialognew/cuahang/RadioSms.h"
#include "game/view/screendialognew/cuahang/ScreenCuaHangItemDoiXu.h"
#include "game/view/screendialognew/cuahang/ScreenDialogCuaHang.h"
#include "game/view/thongtincanhan/DialogDoiTichLuy.h"
#include "platform/Window.h"

namespace tour {
namespace {

// Gives null both when nothing is shown under the key and when the dialog shown is of another
// type, since the cast of a null pointer is null too. Callers test for it before they touch a tab
// or a tile.
game::ScreenDialogCuaHang* shop() {
    return dynamic_cast<game::ScreenDialogCuaHang*>(game::ControllScreenDialog::getInstall().shown("cua_hang"));
}

// The count is -1 when the shop or its grid is missing, so a check against an expected number
// fails without a null test of its own, and a missing grid stays distinct from an empty one, which
// gives 0.
int tiles(game::ScreenDialogCuaHang* s) { return s && s->grid() ? s->grid()->numChildren() : -1; }

// A tab that isn't there is not tapped, but the wait still runs; the failure then shows in the
// caller's own check of the tiles. Callers pass a longer wait than the default 400 ms for the
// items and the agents.
void openShopTab(Tour& t, std::string_view key, eng::Millis wait = 400) {
    if (auto* s = shop(); s && s->tabs().tab(key)) t.tap(*s->tabs().tab(key));
    t.wait(wait);
}

// The four steps run on one shop dialog that stays open from the first to the last; each of the
// later ones starts from what the step before left on the stage.
RegisterStop cuaHang(
    {"cua_hang",
     {
         [](Tour& t) {
             // The client is started as Android here because the second step relies on it: a tap
             // on a pack must credit the money directly.
             t.start(true, "and");
             t.wait(2000);
             t.login();
             t.wait(1000);
             if (auto* button = t.find("shop")) t.tap(*button);
             t.wait(500);
             auto* s = shop();
             t.expect(s && s->idxTab() == "0" && tiles(s) == 4, "the shop opens on its four store packs");
             // The tile is cast to the pack type so that its price and amount can be read; a tile
             // of another type gives null and fails the check below instead of crashing it.
             auto* first = s && s->grid() ? dynamic_cast<game::RadioSms*>(s->grid()->childAt(0)) : nullptr;
             t.expect(first && first->menhGia() == "1 USD" && first->money() == "18.000 VIZ",
                      "the first pack is 1 USD for 18.000 VIZ");
             t.save("inapp");
         },
         [](Tour& t) {
             // The balance is read before the tap and only the difference is checked, so the step
             // doesn't depend on what the account holds. From 100.000 VIZ, for example, the third
             // pack must lead to 154.000.
             const auto before = game::MainData::getInstall().player().money;
             auto* s = shop();
             if (s && s->grid() && s->grid()->numChildren() > 2) t.tap(*s->grid()->childAt(2));
             t.wait(600);
             t.expect(game::MainData::getInstall().player().money == before + 54000,
                      "as Android the third pack credits 54.000 VIZ");
             t.save("bought");
         },
         [](Tour& t) {
             openShopTab(t, "1", 1500);
             t.expect(tiles(shop()) == 8, "the items tab shows the eight shop items");
             // Starts true and is only ever turned false by a name that doesn't fit. Tiles of
             // another type are passed over and an empty grid leaves it true, so it is the count
             // of eight above that proves there were items to look at.
             bool fit = true;
             if (auto* s = shop(); s && s->grid())
                 for (const auto& tile : s->grid()->children())
                     if (auto* item = dynamic_cast<game::ScreenCuaHangItemDoiXu*>(tile.get())) fit &= item->nameFits();
             t.expect(fit, "every item's name stays inside its card");
             t.save("items");
         },
         [](Tour& t) {
             openShopTab(t, "2", 800);
             t.expect(tiles(shop()) == 7, "the agents tab lists the seven agents");
             t.save("agents");
         },
         [](Tour& t) {
             openShopTab(t, "3");
             auto* s = shop();
             // Typing names no target, so the input has to be tapped first to receive the code.
             if (s && s->giftInput()) t.tap(*s->giftInput());
             t.type("NIMBO2026");
             t.save("code");
             // Read after the typing and right before Enter, as Enter is what redeems the code;
             // the 50.000 VIZ are measured from here.
             const auto before = game::MainData::getInstall().player().money;
             t.key(platform::KeyEnter);
             t.wait(400);
             t.expect(game::ControllDialog::getInstall().shown("notice") != nullptr, "Enter redeems the gift code");
             t.expect(game::MainData::getInstall().player().money == before + 50000, "the code credits 50.000 VIZ");
             t.expect(s && s->giftInput() && s->giftInput()->text().empty(), "the input is cleared");
             t.save("gift");
         },
     }});

game::DialogDoiThuong* prizes() {
    return dynamic_cast<game::DialogDoiThuong*>(game::ControllScreenDialog::getInstall().shown("doi_thuong"));
}
// Finds the grid of whichever content the exchange shows now, cards or goods, and gives null for
// other content such as the bank cash-out. The pointer leads into that content, so the steps ask
// for it again after a change of tab.
game::TileGrid* prizeGrid() {
    auto* d = prizes();
    if (!d) return nullptr;
    if (auto* cards = dynamic_cast<game::DoiThuongTheCao*>(d->content())) return &cards->grid();
    if (auto* goods = dynamic_cast<game::DoiThuongVatPham*>(d->content())) return &goods->grid();
    return nullptr;
}
// Null is an expected answer as well: the purchase step takes it as the sign that the form has
// closed.
game::DoiThuongXacThucMuaVatPham* deliveryForm() {
    return dynamic_cast<game::DoiThuongXacThucMuaVatPham*>(
        game::ControllScreenDialog::getInstall().shown("xac_thuc_kh"));
}

// The order of the steps matters. The confirmation opened by the second is answered by the third,
// and the delivery form opened by the fourth is filled in by the fifth.
RegisterStop doiThuong(
    {"doi_thuong",
     {
         [](Tour& t) {
             t.start();
             t.wait(2000);
             t.login();
             t.wait(1000);
             game::ControllScreen::getInstall().changeScreenWithGameCode("doi_thuong");
             t.wait(500);
             auto* grid = prizeGrid();
             t.expect(grid && grid->numChildren() == 21, "the prize exchange opens on its 21 phone cards");
             auto* first = grid ? dynamic_cast<game::RadioDoiThuong*>(grid->childAt(0)) : nullptr;
             t.expect(first && first->nameLine() == "Thẻ 10.000đ" && first->priceLine() == "18.000VIZ",
                      "the first card is 10.000đ for 18.000VIZ");
             t.save("cards");
         },
         [](Tour& t) {
             t.drag({900, 350}, {300, 350}); // the next page of cards
             t.wait(800);
             auto* grid = prizeGrid();
             t.expect(grid && grid->pageIndex() == 1, "a drag turns to the next page of cards");
             // The index counts over all 21 cards and not within the page, so 8 is the ninth card
             // of the grid. It is tapped only after the drag has turned the page.
             if (grid && grid->numChildren() > 8) t.tap(*grid->childAt(8)); // 50.000đ MOBIFONE
             t.wait(300);
             t.expect(game::ControllDialog::getInstall().shown("confirm") != nullptr, "a card asks to be confirmed");
             t.save("confirm");
         },
         [](Tour& t) {
             // Read while the confirmation is still open, before the answer spends anything. The
             // price follows the rate of the first card: 10.000đ cost 18.000 VIZ, so 50.000đ cost
             // five times that, 90.000.
             const auto before = game::MainData::getInstall().player().money;
             answerOk(t);
             t.wait(500);
             t.expect(game::ControllDialog::getInstall().shown("notice") != nullptr, "the server's notice shows");
             t.expect(game::MainData::getInstall().player().money == before - 90000, "the card costs 90.000 VIZ");
             // An index of -1 stands for no choice. The grid is fetched anew, and a missing grid
             // fails the check too.
             t.expect(prizeGrid() && prizeGrid()->chosenIndex() == -1, "no card stays chosen");
             t.save("notice");
             // The notice is closed by sending it the close event rather than by a tap, so that it
             // is gone before the next step reaches for the tabs.
             if (auto* notice = game::ControllDialog::getInstall().shown("notice"))
                 notice->dispatch(game::BaseScreen::CLOSE);
             t.wait(200);
         },
         [](Tour& t) {
             if (auto* d = prizes(); d && d->tabs().tab("2")) t.tap(*d->tabs().tab("2"));
             t.wait(1500);
             auto* grid = prizeGrid();
             t.expect(grid && grid->numChildren() == 8, "the goods tab shows the eight items");
             t.save("goods");
             if (grid && grid->numChildren() > 1) t.tap(*grid->childAt(1));
             t.wait(300);
             auto* form = deliveryForm();
             t.expect(form != nullptr, "an item opens its delivery form");
             // Confirm is tapped with all the fields still empty, so that the picture shows how
             // the form answers. The next step fills in the same form, which therefore has to stay
             // open.
             if (form) t.tap(form->confirmButton());
             t.wait(100);
             t.save("form-check");
         },
         [](Tour& t) {
             auto* form = deliveryForm();
             const auto before = game::MainData::getInstall().player().money;
             if (form) {
                 // Each pair joins a field's address to its text. The braced list compiles only
                 // while all three pairs have the same type, so the three inputs must share one
                 // class. Each field is tapped before its text, as typing goes to no named field.
                 for (auto [field, text] :
                      {std::pair{&form->nameInput(), "Nguyễn Văn An"}, std::pair{&form->phoneInput(), "0912345678"},
                       std::pair{&form->addressInput(), "12 Hàng Bạc, Hoàn Kiếm, Hà Nội"}}) {
                     t.tap(*field);
                     t.type(text);
                 }
             }
             t.save("form");
             if (auto* f = deliveryForm()) t.tap(f->confirmButton());
             t.wait(400);
             t.expect(deliveryForm() == nullptr, "a granted purchase closes the form");
             t.expect(game::MainData::getInstall().player().money == before - 800000, "the item costs 800.000 VIZ");
             t.save("bought");
         },
         // The bank cash-out has no tab: only its content type builds it.
         [](Tour& t) {
             auto* d = prizes();
             if (!d) return;
             d->setIndex(game::DialogDoiThuong::TYPE_NGANHANG);
             t.wait(300);
             // The content is read after the index is set, since the change of type is what builds
             // the bank view; the cast gives null if anything else is shown.
             auto* bank = dynamic_cast<game::DoiThuongNganHang*>(d->content());
             t.expect(bank && bank->banks().numChildren() > 0 && bank->amounts().numChildren() > 0,
                      "the bank cash-out offers banks and amounts");
             t.save("bank");
         },
     }});

game::DialogDoiTichLuy* bonus() { return shownPopup<game::DialogDoiTichLuy>("doi_tich_luy"); }

/// The code that the stand-in drew into the captcha on show, as the player reads it off the picture.
std::string readCaptcha(Tour& t) {
    auto* d = bonus();
    auto* shop = d ? standin::Shop::of(t.server()) : nullptr;
    auto code = shop ? shop->captchaCode(d->captcha().captchaId()) : std::nullopt;
    return code.value_or("");
}

RegisterStop bonusExchange(
    {"bonus",
     {
         [](Tour& t) {
             t.start();
             t.wait(2000);
             t.login();
             t.wait(1000);
             if (auto* button = t.find("bonus")) t.tap(*button);
             t.wait(300);
             t.expect(bonus() && bonus()->btnXacNhan().enabled() && !readCaptcha(t).empty(),
                      "the captcha's picture arrives and confirm works");
             t.save("captcha");
         },
         [](Tour& t) {
             // Confirms without an answer, to picture the dialog's response; the dialog must
             // remain for the next step.
             if (auto* d = bonus()) t.tap(d->btnXacNhan());
             t.wait(100);
             t.save("empty");
         },
         [](Tour& t) {
             const auto before = game::MainData::getInstall().player().money;
             if (auto* d = bonus()) {
                 // The code is looked up only at the moment of typing, so it belongs to the
                 // picture shown then.
                 t.tap(d->captcha().input());
                 t.type(readCaptcha(t));
                 t.tap(d->btnXacNhan());
             }
             t.wait(400);
             t.expect(game::MainData::getInstall().player().money == before + 10000, "the right code exchanges points");
             t.expect(bonus() != nullptr, "the dialog stays open");
             t.save("granted");
         },
         [](Tour& t) {
             if (auto* d = bonus()) {
                 t.tap(d->captcha().input());
                 t.type("x");
                 t.tap(d->btnXacNhan());
             }
             t.wait(400);
             t.expect(bonus() && bonus()->captcha().answer().empty(), "a refused exchange clears the answer");
             t.expect(!readCaptcha(t).empty(), "and shows a new captcha");
             t.save("refused");
         },
         [](Tour& t) {
             // The id is kept as a string of its own, so it still holds the old value after the
             // renewal. Ids are compared, not codes, because two pictures could carry the same
             // code.
             const std::string before = bonus() ? bonus()->captcha().captchaId() : "";
             if (auto* d = bonus()) t.tap(d->captcha().picture());
             t.wait(300);
             t.expect(bonus() && bonus()->captcha().captchaId() != before, "a tap renews the captcha");
             t.save("renewed");
         },
     }});

} // namespace
} // namespace tour
