/*
 * Runs the prize dialog through the screen controller and judges it by the texts on its tiles and
 * by the requests that reach the test server. A test opens the dialog, chooses a tile in a grid,
 * then answers the confirm or fills in the purchase form, pumping the client in between so that
 * events and replies are handled. The screens live in a shared controller, so the helpers look up
 * the current dialog, card grid or form on each call instead of keeping it.
 */
#include "game/view/CashierFixture.h"

#include "engine/ui/TextInput.h"
#include "game/controller/ControllLanguage.h"
#include "game/model/MainData.h"
#include "game/view/dialog/DialogTabs.h"
#include "game/view/dialog/TileGrid.h"
#include "game/view/doithuong/DialogDoiThuong.h"
#include "game/view/doithuong/DoiThuongNganHang.h"
#include "game/view/doithuong/DoiThuongTheCao.h"
#include "game/view/doithuong/DoiThuongVatPham.h"
#include "game/view/doithuong/DoiThuongXacThucMuaVatPham.h"
#include "game/view/doithuong/RadioDoiThuong.h"
#include "game/view/screendialognew/cuahang/RadioSms.h"

#include <gtest/gtest.h>

using game::DialogDoiThuong;

struct Prizes : test::CashierFixture {
    DialogDoiThuong& open() {
        game::ControllScreenDialog::getInstall().addDoiThuong();
        client.pump();
        return *prizes();
    }
    static DialogDoiThuong* prizes() {
        return dynamic_cast<DialogDoiThuong*>(game::ControllScreenDialog::getInstall().shown("doi_thuong"));
    }
    // Valid only while the dialog is open on its card panel: with another panel as content the
    // pointer cast gives null.
    static game::TileGrid& cards() { return dynamic_cast<game::DoiThuongTheCao*>(prizes()->content())->grid(); }
    // The reference cast throws when the child is another kind of tile, so a wrong grid fails the
    // test at this call.
    static game::RadioDoiThuong& card(int index) {
        return dynamic_cast<game::RadioDoiThuong&>(*cards().childAt(index));
    }
    static game::DoiThuongXacThucMuaVatPham* form() {
        return dynamic_cast<game::DoiThuongXacThucMuaVatPham*>(
            game::ControllScreenDialog::getInstall().shown("xac_thuc_kh"));
    }
};

// The price is a whole number: 10000 at 1.33333 is 13333.3 and must come out as 13333.
TEST(PrizeCard, IsPricedAtTheFaceValueTimesTheCashOutRate) {
    struct Case {
        std::int64_t value;
        double rate;
        std::int64_t price;
    };
    for (const auto& c : {Case{10000, 1.8, 18000}, Case{50000, 1.8, 90000}, Case{1000000, 1.8, 1800000},
                          Case{20000, 2, 40000}, Case{10000, 1.33333, 13333}})
        EXPECT_EQ(game::DoiThuongTheCao::price(c.value, c.rate), c.price) << c.value << " at " << c.rate;
}

TEST_F(Prizes, OpensOnTheTwentyOneCardsInOrderOfValueThenCarrier) {
    open();
    ASSERT_EQ(cards().numChildren(), 21);
    EXPECT_EQ(card(0).nameLine() + " " + card(0).priceLine() + " " + card(0).getVendor(),
              "Thẻ 10.000đ 18.000VIZ VIETTEL");
    // The checked indexes fit three carriers to a value: 8 is 2 * 3 + 2, the third value with the
    // third carrier.
    EXPECT_EQ(card(8).nameLine() + " " + card(8).priceLine() + " " + card(8).getVendor(),
              "Thẻ 50.000đ 90.000VIZ MOBIFONE");
    EXPECT_EQ(card(20).priceLine(), "1.800.000VIZ");
    EXPECT_EQ(cards().chosenIndex(), -1);
}

TEST_F(Prizes, ARateOfTwoDoublesThePricesAndTheFaceValueStillGoesOut) {
    // The rate is set before the dialog opens, so the cards are built with it. Card 3 then costs
    // 20.000 * 2 = 40.000, while the request must still carry 20000.
    game::MainData::getInstall().perCashout = 2;
    open();
    EXPECT_EQ(card(3).priceLine(), "40.000VIZ");
    cards().group().setSelectedIndex(3);
    answer(true);
    ASSERT_EQ(sent("cash_out_card").size(), 1u);
    EXPECT_EQ(eng::JsonView(sent("cash_out_card")[0])["value"].i64(), 20000);
    // The rate sits in a singleton, so it is put back to the 1.8 that the other price checks count
    // on.
    game::MainData::getInstall().perCashout = 1.8;
}

TEST_F(Prizes, EachConfirmSendsOneCashOutAndShowsTheNoticeWhileCancelSendsNothing) {
    open();
    // The question names the face value 50.000, not the 90.000 VIZ that the card costs.
    const std::string question =
        game::ControllLanguage::fill(game::ControllLanguage::getInstall().getData("1"), {"MOBIFONE", "50.000"});
    for (int i = 0; i < 2; ++i) {
        cards().group().setSelectedIndex(8);
        client.pump();
        EXPECT_NE(client.texts(*game::ControllDialog::getInstall().shown("confirm")).find(question), std::string::npos);
        answer(true);
        EXPECT_EQ(cards().chosenIndex(), -1);
    }
    client.pump(200);
    const auto sends = sent("cash_out_card");
    ASSERT_EQ(sends.size(), 2u);
    EXPECT_EQ(eng::JsonView(sends[0])["card_type"].str(), "MOBIFONE");
    // Comparing the raw JSON also pins the type: the string "50000" would not match.
    EXPECT_EQ(eng::JsonView(sends[0])["value"].raw(), eng::Json(50000));
    EXPECT_NE(game::ControllDialog::getInstall().shown("notice"), nullptr);
    cards().group().setSelectedIndex(0);
    answer(false);
    EXPECT_EQ(sent("cash_out_card").size(), 2u);
    EXPECT_EQ(cards().chosenIndex(), -1);
}

// The confirm can still be answered after the dialog that raised it has closed, so a yes has to
// check that its dialog is still there before it sends.
TEST_F(Prizes, AConfirmAfterTheDialogClosedSendsNothing) {
    auto& dialog = open();
    cards().group().setSelectedIndex(0);
    client.pump();
    dialog.dispatch(game::BaseScreen::CLOSE);
    client.pump();
    answer(true);
    EXPECT_EQ(sent("cash_out_card").size(), 0u);
}

TEST_F(Prizes, GoodsShowTheirDiscountedPriceAndTheFormChecksItsFieldsInOrder) {
    auto& dialog = open();
    dialog.tabs().select("2");
    client.pump(300);
    auto& goods = dynamic_cast<game::DoiThuongVatPham*>(dialog.content())->grid();
    ASSERT_EQ(goods.numChildren(), 8);
    auto& ring = dynamic_cast<game::RadioDoiThuong&>(*goods.childAt(7)); // 100.000 less a fifth
    EXPECT_EQ(ring.priceLine(), "80.000VIZ");
    EXPECT_EQ(dynamic_cast<game::RadioDoiThuong&>(*goods.childAt(1)).priceLine(), "800.000VIZ");
    goods.group().setSelectedIndex(7);
    client.pump();
    EXPECT_EQ(goods.chosenIndex(), -1); // chosen again at will
    ASSERT_NE(form(), nullptr);
    EXPECT_NE(client.texts(*form()).find("Nhẫn vàng - Giá: 80.000 VIZ"), std::string::npos);
    auto& language = game::ControllLanguage::getInstall();
    form()->_clickXacNhan();
    EXPECT_EQ(client.toast(), language.getData("26") + "|");
    form()->nameInput().setText("An");
    form()->_clickXacNhan();
    EXPECT_EQ(client.toast(), language.getData("27") + "|");
    form()->phoneInput().setText("+84 abc");
    form()->_clickXacNhan();
    EXPECT_EQ(client.toast(), language.getData("28") + "|");
    EXPECT_EQ(count("BuyShopItem"), 0);
    // A single space passes, and so did the letters in the phone number: the form only asks
    // whether a field is empty, and sends the texts untrimmed.
    form()->addressInput().setText(" ");
    // Just one request is refused. The form survives that, so the second press sends the same
    // fields again without retyping, which makes two requests in all.
    client.server.refuseNext("BuyShopItem", "err:not_enough_money");
    form()->_clickXacNhan();
    client.pump();
    ASSERT_NE(form(), nullptr); // refused: it stays with its texts
    form()->_clickXacNhan();
    client.pump();
    const auto buys = sent("BuyShopItem");
    ASSERT_EQ(buys.size(), 2u);
    const eng::JsonView buy(buys[1]);
    // The request carries the item's own id, here 8, not its tile index 7.
    EXPECT_EQ(buy["item_id"].i64(), 8);
    EXPECT_EQ(buy["buyer_name"].str() + "|" + buy["buyer_phone"].str() + "|" + buy["buyer_address"].str(),
              "An|+84 abc| ");
    EXPECT_EQ(form(), nullptr); // granted: told and closed
    goods.group().setSelectedIndex(7);
    client.pump();
    ASSERT_NE(form(), nullptr);
    EXPECT_EQ(form()->nameInput().text(), ""); // a fresh form
}

TEST_F(Prizes, TheBankPanelOffersItsAmountsAndSendsNothing) {
    auto& dialog = open();
    // The content is read with no pump in between, so the panel must be built within this call.
    dialog.setIndex(DialogDoiThuong::TYPE_NGANHANG);
    auto& bank = dynamic_cast<game::DoiThuongNganHang&>(*dialog.content());
    ASSERT_EQ(bank.amounts().numChildren(), 7);
    auto line = [&](int i) {
        auto& tile = dynamic_cast<game::RadioSms&>(*bank.amounts().childAt(i));
        return tile.menhGia() + " / " + tile.money();
    };
    // VIZ are 1.25 times the VNĐ: 100.000 gives 125.000, and 10.000.000 gives 12.500.000.
    EXPECT_EQ(line(0), "100.000 VNĐ / 125.000 VIZ");
    EXPECT_EQ(line(6), "10.000.000 VNĐ / 12.500.000 VIZ");
    bank.banks().group().setSelectedIndex(1);
    bank.banks().group().setSelectedIndex(4);
    // Unlike a card or an item, a chosen bank stays chosen, and a later choice replaces it.
    EXPECT_EQ(bank.banks().chosenIndex(), 4);
    // Counts requests of whatever method, so the check below does not depend on a request's name.
    const auto before = client.server.received().size();
    press(bank.confirmButton());
    client.pump();
    EXPECT_EQ(client.server.received().size(), before);
    dialog.tabs().select("2");
    client.pump(300);
    dialog.tabs().select("0");
    EXPECT_EQ(cards().chosenIndex(), -1); // a fresh card grid
}
