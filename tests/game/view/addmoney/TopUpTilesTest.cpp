/*
 * Checks the top-up panels that offer their amounts as tiles: SMS, bank and store packs. Each test
 * opens the dialog on one tab, picks tiles by setting the selected index of their radio group, and
 * then looks at the composed message, the requests sent and the links opened. A recording device
 * service stands in for the phone, so a link is only noted down. Tests start on the desktop
 * platform, and the one about the SMS composer switches to Android before it opens the dialog.
 */
#include "game/view/addmoney/TopUpFixture.h"

#include "engine/ui/Button.h"
#include "game/PlatformServices.h"
#include "game/view/addmoney/NapInapp.h"
#include "game/view/addmoney/NapNganHangPayTrush88Bank.h"
#include "game/view/addmoney/NapSms.h"
#include "game/view/dialog/DialogTabs.h"
#include "game/view/dialog/TileGrid.h"
#include "game/view/screendialognew/cuahang/RadioSms.h"

#include <gtest/gtest.h>

using game::DialogAddMoney;

struct Tiles : test::TopUpFixture {
    test::Opener device;
    // The base goes first, since it logs the client in and puts the asset store in place.
    void SetUp() override {
        TopUpFixture::SetUp();
        game::PlatformServices::getInstall().device = &device;
        platform("desktop");
    }
    // The service points at a member of this fixture, so it is taken out before the fixture goes
    // away.
    void TearDown() override {
        game::PlatformServices::getInstall().device = nullptr;
        TopUpFixture::TearDown();
    }
    // Selects the tab by its type number written as a string, the form the tab keys have. The cast
    // is to a reference, so a panel of another type throws std::bad_cast instead of giving null.
    template <class Panel>
    Panel& show(int type) {
        open().tabs().select(std::to_string(type));
        client.pump();
        return panel<Panel>();
    }
    // Gives one line for each tile in child order, price first and credit second. Each child of
    // the grid has to be a RadioSms, or the cast throws.
    static std::vector<std::string> lines(game::TileGrid& grid) {
        std::vector<std::string> out;
        for (int i = 0; i < grid.numChildren(); ++i) {
            auto& tile = dynamic_cast<game::RadioSms&>(*grid.childAt(i));
            out.push_back(tile.menhGia() + " / " + tile.money());
        }
        return out;
    }
};

TEST_F(Tiles, TheSmsPanelComposesItsMessageByCarrierAndOffersItAgainAndAgain) {
    data().strSmsViettel = "VT {0} {1}";
    data().strSmsOther = "KHAC {0} {1}";
    auto& sms = show<game::NapSms>(DialogAddMoney::TYPE_NAPSMS);
    // Each credit is two fifths of its price: 5.000 VNĐ gives 2.000 VIZ and 100.000 gives 40.000.
    EXPECT_EQ(lines(sms.amounts()),
              (std::vector<std::string>{"5.000 VNĐ / 2.000 VIZ", "10.000 VNĐ / 4.000 VIZ", "20.000 VNĐ / 8.000 VIZ",
                                        "50.000 VNĐ / 20.000 VIZ", "100.000 VNĐ / 40.000 VIZ"}));
    EXPECT_EQ(sms.mobile() + " " + sms.vendor(), "8798 VIETTEL");
    const std::string id = std::to_string(data().player().player_id);
    // Index 2 is the 20.000 tile. The Viettel message carries the full amount, 20000, while the
    // other carriers' message counts in thousands and carries 20. The player's id fills {1} in
    // both.
    sms.amounts().group().setSelectedIndex(2);
    EXPECT_EQ(sms.strCuPhap(), "VT 20000 " + id);
    EXPECT_EQ(sms.amounts().chosenIndex(), -1); // cleared, so that it can be picked again
    sms.carriers().group().setSelectedIndex(1);
    for (int twice = 0; twice < 2; ++twice) {
        // The old notice goes first, so each round proves that picking the same tile again raises
        // a new one.
        game::ControllDialog::getInstall().removeAll();
        sms.amounts().group().setSelectedIndex(2);
        EXPECT_EQ(sms.strCuPhap(), "KHAC 20 " + id);
        EXPECT_NE(notice().find("KHAC 20 " + id), std::string::npos) << twice; // a notice, no link, off a phone
    }
    EXPECT_EQ(count("purchase_money"), 0); // nothing goes to the server
    EXPECT_TRUE(device.opened.empty());
}

TEST_F(Tiles, OnAPhoneTheSmsOfferOpensTheComposerWithTheMessageEncoded) {
    platform("and");
    // On a phone the SMS tab is missing during store review or without card payments, so both
    // switches are set before the dialog opens.
    data().upStore = false;
    data().setIsCardPayOn(true);
    // The & and = would break the link's query if they went in bare, so the template includes them
    // on purpose.
    data().strSmsOther = "NAP {0} {1}&x=1";
    auto& sms = show<game::NapSms>(DialogAddMoney::TYPE_NAPSMS);
    sms.carriers().group().setSelectedIndex(2); // MOBIPHONE
    sms.amounts().group().setSelectedIndex(0);
    auto* offer = game::ControllDialog::getInstall().shown("xac_nhan");
    ASSERT_NE(offer, nullptr);
    // The button is found by its label. texts() ends each text with a bar, hence the "|" in the
    // comparison.
    for (const auto& child : offer->children())
        if (auto* button = dynamic_cast<eng::Button*>(child.get()); button && client.texts(*button) == text("84") + "|")
            press(*button);
    const std::string id = std::to_string(data().player().player_id);
    // The first tile is 5.000, so the message reads "NAP 5", the id and "&x=1". Encoded, a space
    // becomes %20, & becomes %26 and = becomes %3D.
    EXPECT_EQ(device.opened, (std::vector<std::string>{"sms:8798?body=NAP%205%20" + id + "%26x%3D1"}));
}

TEST_F(Tiles, TheBankPanelWantsABankFirstAndSendsEachAmountPickedAfterIt) {
    auto& bank = show<game::NapNganHangPayTrush88Bank>(DialogAddMoney::TYPE_NAPNGANHANG);
    // Amounts run from the largest down, and each of these three credits is 1.2 times its price,
    // as 25.000 to 30.000.
    EXPECT_EQ(lines(bank.amounts()).front(), "5.000.000 VNĐ / 6.000.000 VIZ");
    EXPECT_EQ(lines(bank.amounts()).back(), "25.000 VNĐ / 30.000 VIZ");
    EXPECT_EQ(lines(bank.amounts())[1], "1.000.000 VNĐ / 1.200.000 VIZ");
    ASSERT_EQ(bank.banks().numChildren(), int(eng::JsonView(data().objBankName).raw().size()));
    // An amount picked before a bank only brings the toast. The choice is cleared, so the same
    // tile can be picked again once a bank is chosen, and the pump shows that no request was
    // queued.
    bank.amounts().group().setSelectedIndex(1);
    EXPECT_EQ(client.toast(), "Bạn chưa chọn ngân hàng|");
    EXPECT_EQ(bank.amounts().chosenIndex(), -1);
    client.pump();
    EXPECT_EQ(count("purchase_pay_trust_88bank"), 0);

    bank.banks().group().setSelectedIndex(0);
    // The tile's name carries the bank code, which is what the panel reports and sends.
    const std::string first = bank.banks().childAt(0)->name();
    EXPECT_EQ(bank.bankCode(), first);
    // The bank stays chosen while each amount is cleared after its pick, so two picks make two
    // payments. Index 5 is the 25.000 tile and is sent first.
    for (int amount : {5, 1}) bank.amounts().group().setSelectedIndex(amount);
    client.pump();
    const auto payments = sent("purchase_pay_trust_88bank");
    ASSERT_EQ(payments.size(), 2u);
    EXPECT_EQ(eng::JsonView(payments[0])["amount"].i64(), 25000);
    EXPECT_EQ(eng::JsonView(payments[1])["bank_code"].str(), first);
    EXPECT_EQ(bank.amounts().chosenIndex(), -1);
    ASSERT_EQ(device.opened.size(), 2u); // the gateway's payment site
    EXPECT_TRUE(device.opened[0].starts_with("http://127.0.0.1:2095/thanh-toan?bank="));
}

TEST_F(Tiles, OffAndroidAStorePackIsMarkedAndStartsNothing) {
    auto& packs = show<game::NapInapp>(DialogAddMoney::TYPE_NAPINAPP).packs();
    EXPECT_EQ(lines(packs), (std::vector<std::string>{"1 USD / 18.000 VIZ", "2 USD / 36.000 VIZ", "3 USD / 54.000 VIZ",
                                                      "4 USD / 72.000 VIZ"}));
    EXPECT_EQ(packs.chosenIndex(), -1);
    // Unlike the SMS and bank amounts, the pack keeps its mark after the pick.
    packs.group().setSelectedIndex(2);
    client.pump();
    EXPECT_EQ(packs.chosenIndex(), 2);
    EXPECT_EQ(count("purchase_money"), 0);
}
