/*
 * Drives the shop dialog through a connected test client and checks what it shows and what it
 * sends. A test picks a tab or uses a control, client.pump lets the answers and timers run, and
 * then the widgets or the recorded requests are read. Tab "0" holds the in-app packs, "1" the
 * items, "2" rows with phone numbers and "3" the gift code. The item list is fetched when its tab
 * shows and is still empty, so the order in which tabs are chosen decides how many requests go
 * out.
 */
#include "game/view/CashierFixture.h"

#include "engine/ui/TextInput.h"
#include "game/PlatformServices.h"
#include "game/controller/device/LocalBilling.h"
#include "game/controller/http/ControllHttpServer.h"
#include "game/model/MainData.h"
#include "game/view/dialog/ColumnRow.h"
#include "game/view/dialog/DialogTabs.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/dialog/TileGrid.h"
#include "game/view/screendialognew/cuahang/RadioSms.h"
#include "game/view/screendialognew/cuahang/ScreenCuaHangItemDaiLy.h"
#include "game/view/screendialognew/cuahang/ScreenCuaHangItemDoiXu.h"
#include "game/view/screendialognew/cuahang/ScreenDialogCuaHang.h"

#include <gtest/gtest.h>

using game::ScreenDialogCuaHang;

// shop() looks the dialog up by name on each call, so it follows a reopened dialog. open() and
// choose() use the result without a null check and need the dialog to be showing.
struct ShopDialog : test::CashierFixture {
    ScreenDialogCuaHang& open() {
        game::ControllScreenDialog::getInstall().addScreenCuaHang();
        client.pump();
        return *shop();
    }
    static ScreenDialogCuaHang* shop() {
        return dynamic_cast<ScreenDialogCuaHang*>(game::ControllScreenDialog::getInstall().shown("cua_hang"));
    }
    void choose(std::string_view tab) {
        shop()->tabs().select(tab);
        client.pump(300);
    }
    /// The item lists fetched so far, each answer being logged once.
    int itemFetches() const {
        // A refused answer is counted like a good one, so one refusal and one successful retry
        // give 2.
        int n = 0;
        for (const auto& line : client.logLines)
            if (line.find("SendGetShopItems : ") != std::string::npos) ++n;
        return n;
    }
};

TEST_F(ShopDialog, OpensOnFourUnchosenPacksAndOnlyAndroidBuysThem) {
    game::LocalBilling billing;
    game::PlatformServices::getInstall().billing = &billing;
    auto& data = game::MainData::getInstall();
    // The web goes first: if its choice bought something too, the purchase count after the loop
    // would be 2.
    for (const char* platform : {"web", "and"}) {
        data.flatform = platform;
        auto& shop = open();
        ASSERT_EQ(shop.idxTab(), "0");
        auto* grid = shop.grid();
        ASSERT_EQ(grid->numChildren(), 4);
        EXPECT_EQ(grid->chosenIndex(), -1);
        for (int i = 0; i < 4; ++i) { // clear of the panel's rim
            // boundsIn gives the tile's place in the dialog's own coordinates, the same ones the
            // panel constants use.
            const eng::Rect b = grid->childAt(i)->boundsIn(&shop);
            EXPECT_GE(b.y, game::PopupFrame::kLargePanelY + 8) << i;
            EXPECT_LE(b.y + b.height, game::PopupFrame::kLargePanelY + game::PopupFrame::kLargePanelH - 8) << i;
        }
        const auto* last = dynamic_cast<game::RadioSms*>(grid->childAt(3));
        EXPECT_EQ(last->menhGia() + "/" + last->money(), "4 USD/72.000 VIZ");
        grid->group().setSelectedIndex(2);
        client.pump(200);
    }
    const auto purchases = sent("purchase_money");
    ASSERT_EQ(purchases.size(), 1u); // the web's choice bought nothing
    // The receipt is JSON text inside the JSON request, so it is parsed a second time. Index 2,
    // the third pack, has to arrive as "goi3do".
    EXPECT_EQ(eng::JsonView(eng::parseJson(eng::JsonView(purchases[0])["receipt"].str()))["productId"].str(), "goi3do");
    choose("3");
    choose("0"); // a fresh in-app tab: nothing chosen, nothing bought
    EXPECT_EQ(shop()->grid()->chosenIndex(), -1);
    EXPECT_EQ(sent("purchase_money").size(), 1u);
    data.flatform = "desktop";
    // The shared services hold the address of the local billing object, so the pointer is cleared
    // before that object goes out of scope.
    game::PlatformServices::getInstall().billing = nullptr;
}

TEST(ShopItemTile, ShowsTheDiscountedPriceShortAndTheBadgeOnlyWhenDiscounted) {
    test::ClientFixture client;
    struct Case {
        double price, rate;
        const char* shown;
        bool badge;
    };
    // The shown price is price x (1 - rate): 2000000 at 0.25 is 1500000, shown as "1.5M", and
    // 100000 becomes "75K". A rate of 0 leaves the price alone and hides the badge.
    for (const auto& c : {Case{5000, 0, "5K", false}, Case{4500, 0, "4K5", false}, Case{2000000, 0.25, "1.5M", true},
                          Case{100000, 0.25, "75K", true}}) {
        game::ScreenCuaHangItemDoiXu tile;
        // A new tile shows "5.000" until it has data. The first case has the same amount but
        // expects "5K", so the short form must come from setData.
        EXPECT_EQ(tile.price(), "5.000");
        tile.setData({{"name", "Gấu <b>bông</b>"}, {"price", c.price}, {"discount_rate", c.rate}, {"url", ""}});
        EXPECT_EQ(tile.price(), c.shown) << c.price;
        EXPECT_EQ(tile.badgeShown(), c.badge) << c.price;
        EXPECT_EQ(tile.name(), "Gấu <b>bông</b>"); // a name is text, never markup
    }
}

TEST_F(ShopDialog, EachListIsFetchedWhileEmptyAndShownOnceAsTheNewestReplyHasIt) {
    auto& shop = open();
    EXPECT_EQ(itemFetches(), 0); // nothing until its tab shows
    // Only the next request to this path is refused, so the tab's second visit can succeed.
    client.server.refuseNext("/GetShopItems", "down");
    choose("1");
    EXPECT_EQ(shop.grid()->numChildren(), 0);
    choose("0");
    choose("1"); // still empty: asked again
    EXPECT_EQ(itemFetches(), 2);
    EXPECT_EQ(shop.grid()->numChildren(), 8);
    // The second reply brings the same list again. Appending it instead of replacing the tiles
    // would give 16.
    game::ControllHttpServer::getInstall().getShopItem(); // a second reply while the tab shows
    client.pump(300);
    EXPECT_EQ(shop.grid()->numChildren(), 8);
    choose("2");
    ASSERT_EQ(shop.grid()->numChildren(), 7);
    auto* row = dynamic_cast<game::ScreenCuaHangItemDaiLy*>(shop.grid()->childAt(0));
    EXPECT_EQ(row->row().column(2), "+84 912 345 678");
    choose("1"); // kept: no new request
    // The three are the refused fetch, the retry and the direct getShopItem call; coming back to
    // the filled tab adds none.
    EXPECT_EQ(itemFetches(), 3);
    EXPECT_EQ(shop.grid()->numChildren(), 8);
}

TEST_F(ShopDialog, TheGiftCodeTakesThirtyLettersAndDigitsAndIsSentAsTyped) {
    auto& shop = open();
    choose("3");
    auto* input = shop.giftInput();
    ASSERT_NE(input, nullptr);
    shop._sendGiftCode(); // empty: nothing
    EXPECT_EQ(count("use_gift_code"), 0);
    input->focus();
    // The dash, underscore, exclamation mark and space are dropped, which leaves the 11 characters
    // of "NIMBO2026ok". The limit of 30 then has room for 19 of the x's.
    client.headless.stage().textInput("NIMBO-2026_ok! " + std::string(30, 'x'));
    EXPECT_EQ(input->text(), "NIMBO2026ok" + std::string(19, 'x'));
    input->setText("NIMBO2026");
    // Enter must send the code just as a direct _sendGiftCode() call would, and the field is empty
    // again afterwards.
    input->dispatch(eng::events::ENTER);
    client.pump();
    ASSERT_EQ(sent("use_gift_code").size(), 1u);
    EXPECT_EQ(eng::JsonView(sent("use_gift_code")[0])["code"].str(), "NIMBO2026");
    EXPECT_EQ(input->text(), "");
    EXPECT_NE(game::ControllDialog::getInstall().shown("notice"), nullptr);
}

TEST_F(ShopDialog, AGiftReplyAfterTheShopClosedShowsNothing) {
    auto& shop = open();
    choose("3");
    shop.giftInput()->setText("TANTHU");
    shop._sendGiftCode();
    // There is no pump between sending and closing, so the reply is still on its way when the
    // dialog goes. The reference shop is not used after this.
    shop.dispatch(game::BaseScreen::CLOSE); // closed before the reply is delivered
    client.pump();
    EXPECT_EQ(game::ControllDialog::getInstall().shown("notice"), nullptr);
}
