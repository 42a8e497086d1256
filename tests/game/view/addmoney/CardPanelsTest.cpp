/*
 * Plays a player topping up with prepaid cards, against a test shop that answers the client's
 * requests. The cases open a panel through its tab, fill in serial, code and captcha, confirm, and
 * then compare the messages sent, the toast, the balance and the inputs. The Viettel panel has a
 * second step: its reply opens another dialog with a picture to answer, and the later cases follow
 * that dialog through renewal, closing and late decoding. Counts of sent messages add up over a
 * case, so they are compared with a baseline or with zero.
 */
#include "game/view/addmoney/TopUpFixture.h"

#include "games/Shop.h"
#include "games/TopUp.h"

#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "game/PlatformServices.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/server/ClientToServer.h"
#include "game/view/ControllLoading.h"
#include "game/view/addmoney/DialogPurchaseMoneyStep2.h"
#include "game/view/addmoney/ItemMenhGia.h"
#include "game/view/addmoney/NapTheCao.h"
#include "game/view/addmoney/NapTheCaoVietTel.h"
#include "game/view/dialog/CaptchaField.h"
#include "game/view/dialog/DialogTabs.h"
#include "game/view/dialog/TileGrid.h"

#include <gtest/gtest.h>

using game::DialogAddMoney;
using game::DialogPurchaseMoneyStep2;

struct CardPanels : test::TopUpFixture {
    test::Opener device;
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the device pointer is set and
        // cleared while the base's client is up. The switches below are in place before a case
        // opens the dialog.
        TopUpFixture::SetUp();
        game::PlatformServices::getInstall().device = &device;
        platform("and");
        data().upStore = false;
        data().setIsCardPayOn(true);
    }
    void TearDown() override {
        // The singleton points at this fixture's own member, so it must let go before the fixture
        // is destroyed.
        game::PlatformServices::getInstall().device = nullptr;
        TopUpFixture::TearDown();
    }
    // Each call opens the dialog again and picks the tab, so a case that changes the carrier
    // switches calls this afterwards to get tiles built from them. The pump lets the panel's
    // requests be answered.
    game::NapTheCao& carrierPanel() {
        open().tabs().select("1");
        client.pump();
        return panel<game::NapTheCao>();
    }
    game::NapTheCaoVietTel& viettelPanel() {
        open().tabs().select("5");
        client.pump();
        return panel<game::NapTheCaoVietTel>();
    }
    /// The code that the stand-in drew into the panel's captcha, as the player reads it.
    std::string captchaCode(const game::NapTheForm& form) {
        // Looked up by the id of the captcha the form holds now, so it must be called after a
        // renewal has arrived. An unknown id gives an empty answer.
        return standin::Shop::of(client.server)->captchaCode(form.captcha().captchaId()).value_or("");
    }
    // Passing false for the last argument leaves the captcha empty, for cases that type an answer
    // of their own.
    void fill(game::NapTheForm& form, std::string_view serial, std::string_view number, bool answer = true) {
        form.serialInput().setText(serial);
        form.codeInput().setText(number);
        form.captcha().input().setText(answer ? captchaCode(form) : "");
    }
    static std::string texts(const eng::Node& node) { return test::EntryFixture::texts(node); }
    // Joins each tile's name and its visible text, which may differ: the Mobifone tile reads
    // "MOBIFONE/MOBIPHONE|", with the bar that texts() puts after a text.
    static std::vector<std::string> carrierNames(game::NapTheCao& card) {
        std::vector<std::string> names;
        for (int i = 0; i < card.carriers().numChildren(); ++i)
            names.push_back(card.carriers().childAt(i)->name() + "/" + texts(*card.carriers().childAt(i)));
        return names;
    }
    // Null when no such dialog is up, so the cases also use it to check that the step has closed.
    static DialogPurchaseMoneyStep2* step2() {
        return dynamic_cast<DialogPurchaseMoneyStep2*>(game::ControllScreenDialog::getInstall().shown("money_step2"));
    }
    static std::string picture(const std::string& code) {
        return standin::Shop::base64(standin::Shop::captchaPng(code, 3));
    }
};

TEST_F(CardPanels, TheCarrierTilesFollowTheSwitchesAndMobiphoneSendsMobifone) {
    struct Case {
        bool vt, vn, mb;
        std::vector<std::string> tiles;
        const char* firstWire;
    };
    for (const auto& c :
         {Case{true, true, true, {"VIETTEL/VIETTEL|", "VINAPHONE/VINAPHONE|", "MOBIFONE/MOBIPHONE|"}, "VT"},
          Case{false, true, true, {"VINAPHONE/VINAPHONE|", "MOBIFONE/MOBIPHONE|"}, "VP"},
          Case{false, false, true, {"MOBIFONE/MOBIPHONE|"}, "MB"}}) {
        data().isVTCard = c.vt;
        data().isVNCard = c.vn;
        data().isMBCard = c.mb;
        auto& card = carrierPanel();
        EXPECT_EQ(carrierNames(card), c.tiles);
        EXPECT_EQ(card.vendor(), ""); // none chosen on showing
        // Index 0 is the first tile shown, not a fixed carrier. With Viettel switched off it is
        // Vinaphone, and the message must carry "VP".
        card.carriers().group().setSelectedIndex(0);
        fill(card, "VT20261229", "112345678901");
        press(card.confirmButton());
        client.pump();
        ASSERT_FALSE(sent("purchase_money").empty());
        // Messages from earlier rounds are still in the log, so the last one is read.
        EXPECT_EQ(eng::JsonView(sent("purchase_money").back())["vendor"].str(), c.firstWire);
    }
}

TEST_F(CardPanels, TheCarrierCardChecksSerialCodeCarrierAndAnswerInThatOrder) {
    data().isVTCard = data().isVNCard = data().isMBCard = false; // no tile at all: the carrier check stops it
    auto& card = carrierPanel();
    EXPECT_EQ(card.carriers().numChildren(), 0);
    struct Case {
        const char *serial, *code, *answer, *text;
    };
    // Each row gets one field further. With nothing typed the serial is reported, with a serial
    // the code, and with both the carrier. The last two rows differ only in the answer and get the
    // same text, so the carrier is checked before the captcha.
    for (const auto& c : {Case{"", "", "", "298"}, Case{"A1", "", "x", "296"}, Case{"A1", "B2", "", "297"},
                          Case{"A1", "B2", "x", "297"}}) {
        card.serialInput().setText(c.serial);
        card.codeInput().setText(c.code);
        card.captcha().input().setText(c.answer);
        card._confirm();
        EXPECT_EQ(client.toast(), text(c.text) + "|") << c.serial << "|" << c.code << "|" << c.answer;
    }
    EXPECT_EQ(count("purchase_money"), 0);
    // The third character is the one under test: a hyphen, a space and a dot.
    for (const char* bad : {"12-34", "12 34", "ab.c"}) EXPECT_FALSE(card.serialInput().allows(char32_t(bad[2]))) << bad;
    EXPECT_TRUE(card.codeInput().allows(U'Z') && card.codeInput().allows(U'7'));
    ASSERT_EQ(card.rows().size(), 8u);
    EXPECT_EQ(card.rows().front()->value() + card.rows().front()->receive(), "10K10K");
    // The bonus stands between value and receive in this sum, so "500K500K" also proves that it is
    // empty.
    EXPECT_EQ(card.rows().back()->value() + card.rows().back()->bonus() + card.rows().back()->receive(), "500K500K");
}

TEST_F(CardPanels, ACreditedCardEmptiesItsInputsARefusedOneKeepsThemAndBothRenewTheCaptcha) {
    auto& card = carrierPanel();
    card.carriers().group().setSelectedIndex(2);
    const auto before = data().player().money;
    fill(card, "MB88776655", "312345678901");
    // Read after the panel has its first captcha, so each later difference is one renewal.
    const int captchas = count("createCaptcha");
    press(card.confirmButton());
    client.pump();
    EXPECT_EQ(data().player().money, before + 30000);
    EXPECT_EQ(card.serialInput().text() + card.codeInput().text(), "");
    EXPECT_EQ(count("createCaptcha"), captchas + 1);
    // The same card again, first without an answer and then with a wrong one. The refusal must
    // leave the typed serial for another try, and the balance stays at the single credit of 30000.
    fill(card, "MB88776655", "312345678901", false);
    card.captcha().input().setText("0000"); // wrong
    press(card.confirmButton());
    client.pump();
    EXPECT_EQ(card.serialInput().text(), "MB88776655");
    EXPECT_EQ(count("createCaptcha"), captchas + 2);
    EXPECT_EQ(data().player().money, before + 30000);
}

TEST_F(CardPanels, APaymentSiteOpensOnlyAsAWebAddressAndLeavesTheInputsAsTyped) {
    auto& card = carrierPanel();
    card.serialInput().setText("S1");
    // One reply per address, and only the https one may reach the device. The serial typed before
    // shows that such a reply doesn't empty the form, as a credited card does.
    for (const char* site : {"https://pay.example/continue?id=1", "javascript:alert(1)", "file:///etc/passwd"})
        reply("137", true, {{"UrlToPaymentSite", site}});
    EXPECT_EQ(device.opened, (std::vector<std::string>{"https://pay.example/continue?id=1"}));
    EXPECT_EQ(card.serialInput().text(), "S1");
}

TEST_F(CardPanels, TheViettelRatesBuildRowsAndValueButtonsWithNoneChosen) {
    auto& vt = viettelPanel();
    ASSERT_EQ(vt.values().numChildren(), 9); // the stand-in's rates
    EXPECT_EQ(vt.rates().numChildren(), 10); // nine rows and the note
    EXPECT_TRUE(vt.rightArrow().visible());
    EXPECT_FALSE(vt.leftArrow().visible());
    // One press brings the end of the nine values into view, so the arrows swap.
    vt.rightArrow().dispatch(eng::events::TRIGGERED);
    EXPECT_TRUE(vt.leftArrow().visible());
    EXPECT_FALSE(vt.rightArrow().visible());

    // Pushes rates directly in place of the loaded ones, and both lists must be rebuilt rather
    // than extended. In a rate, v is the value, k what the player receives and b the bonus in
    // percent: 10000, 15000 and 50 read "10K 50% 15K", and a bonus of 0 shows no text. The 10K
    // button comes first although it is written second here.
    game::EventGame::getInstall().PushEvent(
        game::EventGame::GetRateCardVTComplete,
        {{"data",
          {{"rate", {{{"v", 10000}, {"k", 15000}, {"b", 50}}, {{"v", 20000}, {"k", 20000}, {"b", 0}}}},
           {"button", {{"20K", 20000}, {"10K", "10000"}}}}}});
    ASSERT_EQ(vt.rates().numChildren(), 2);
    auto& first = dynamic_cast<game::ItemMenhGia&>(*vt.rates().childAt(0));
    auto& second = dynamic_cast<game::ItemMenhGia&>(*vt.rates().childAt(1));
    EXPECT_EQ(first.value() + " " + first.bonus() + " " + first.receive(), "10K 50% 15K");
    EXPECT_EQ(second.bonus(), "");
    ASSERT_EQ(vt.values().numChildren(), 2);
    EXPECT_EQ(texts(*vt.values().childAt(0)), "10K|");
    // -1 means no choice, so a rebuild must not select a value for the player.
    EXPECT_EQ(vt.values().chosenIndex(), -1);
    EXPECT_FALSE(vt.leftArrow().visible() || vt.rightArrow().visible());
    vt.values().group().setSelectedIndex(0);
    EXPECT_EQ(vt.currentMoney(), 10000); // a value sent as text is a number
}

TEST_F(CardPanels, TheViettelCardChecksValueSerialCodeAndAnswerInThatOrder) {
    auto& vt = viettelPanel();
    struct Case {
        int value;
        const char *serial, *code, *answer, *text;
    };
    // Each row leaves exactly one thing out, with the rest filled in, so the toast names that
    // check alone. An index of -1 clears the chosen value.
    for (const auto& c : {Case{-1, "A1", "B2", "x", "300"}, Case{0, "", "B2", "x", "298"},
                          Case{0, "A1", "", "x", "296"}, Case{0, "A1", "B2", "", "280"}}) {
        vt.values().group().setSelectedIndex(c.value);
        vt.serialInput().setText(c.serial);
        vt.codeInput().setText(c.code);
        vt.captcha().input().setText(c.answer);
        vt._confirm();
        EXPECT_EQ(client.toast(), text(c.text) + "|") << c.text;
    }
    EXPECT_EQ(count("loangNgoangPayCard"), 0);
}

TEST_F(CardPanels, AViettelCardGoesThroughItsSecondStepAndItsAnswerCreditsTheBonus) {
    auto& vt = viettelPanel();
    vt.values().group().setSelectedIndex(3); // 50K, with 10 %
    fill(vt, "VT20261229", "512345678901");
    // Counted before the press, because sending the card spends the captcha and asks for another.
    const int captchas = count("createCaptcha");
    press(vt.confirmButton());
    client.pump();
    ASSERT_EQ(sent("loangNgoangPayCard").size(), 1u);
    EXPECT_EQ(eng::JsonView(sent("loangNgoangPayCard")[0])["money"].i64(), 50000);
    EXPECT_EQ(eng::JsonView(sent("loangNgoangPayCard")[0])["vendor"].str(), "VT");
    EXPECT_EQ(count("createCaptcha"), captchas + 1); // "loadCaptcha": the shop's captcha was spent
    auto* step = step2();
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->pictureShown());
    EXPECT_TRUE(step->confirmButton().enabled());
    const auto before = data().player().money;
    // The answer belongs to this transaction, so it is looked up by the id the dialog carries.
    step->answer().setText(standin::TopUp::of(client.server)->stepCode(step->transactionId()));
    // There is no pump before the next two checks: closing the dialog and raising the loading
    // overlay must happen within the press itself.
    press(step->confirmButton());
    EXPECT_EQ(step2(), nullptr); // closed at once, before the reply
    EXPECT_TRUE(game::ControllLoading::getInstall().isLoading());
    client.pump();
    EXPECT_FALSE(game::ControllLoading::getInstall().isLoading()); // the reply takes the overlay away
    // 50000 plus the 10 % bonus of 5000.
    EXPECT_EQ(data().player().money, before + 55000);
    EXPECT_EQ(count("purchase_money_step2"), 1);

    reply("176", false); // a refused Viettel card brings a new captcha
    EXPECT_EQ(count("createCaptcha"), captchas + 2);
}

TEST_F(CardPanels, TheSecondStepRenewsOnceAtATimeAndAClosedOneSendsAnEmptyAnswer) {
    viettelPanel();
    auto& dialogs = game::ControllScreenDialog::getInstall();
    dialogs.addMoneyStep2(picture("1234"), "GD1");
    client.pump();
    dialogs.addMoneyStep2(picture("5678"), "GD2"); // replaces the first, which sends nothing
    client.pump();
    EXPECT_EQ(count("purchase_money_step2"), 0);
    auto* step = step2();
    ASSERT_TRUE(step && step->transactionId() == "GD2" && step->confirmButton().enabled());
    // The second click must be ignored while the first is waiting. The count below is therefore
    // one click plus the retries: a bound of 3 would give 4 requests.
    step->_clickRefresh();
    step->_clickRefresh();
    EXPECT_FALSE(step->refreshButton().enabled() || step->confirmButton().enabled());
    client.pump(); // the stand-in knows no GD2: it refuses, and the renewal is asked again, a bounded number of times
    EXPECT_EQ(count("purchase_money_new_captcha"), 1 + DialogPurchaseMoneyStep2::kRetryBound);
    // Once the retries are used up the button comes back and the overlay goes, so the player can
    // ask again or close.
    EXPECT_TRUE(step->refreshButton().enabled());
    EXPECT_FALSE(game::ControllLoading::getInstall().isLoading());

    step->_confirm(); // no answer
    EXPECT_EQ(client.toast(), "Bạn chưa nhập captcha|");
    // A typed answer shows that closing doesn't send it: the message goes out with an empty answer
    // and the id of the transaction being given up.
    step->answer().setText("5678");
    press(step->closeButton());
    client.pump();
    EXPECT_EQ(step2(), nullptr);
    ASSERT_EQ(sent("purchase_money_step2").size(), 1u);
    EXPECT_EQ(eng::JsonView(sent("purchase_money_step2")[0])["captchaAnswer"].str(), "");
    EXPECT_EQ(eng::JsonView(sent("purchase_money_step2")[0])["id_giaodich"].str(), "GD2");
}

TEST_F(CardPanels, APictureThatDoesNotLoadLeavesOnlyCloseAndOneDecodedAfterClosingIsDropped) {
    viettelPanel();
    auto& dialogs = game::ControllScreenDialog::getInstall();
    // Valid base64 whose bytes are no picture, so it is the decoding that fails. No renewal is
    // asked for by itself, and closing still sends its one message.
    dialogs.addMoneyStep2(standin::Shop::base64("not a picture at all"), "GD7");
    client.pump();
    auto* step = step2();
    ASSERT_NE(step, nullptr);
    EXPECT_FALSE(step->refreshButton().enabled() || step->confirmButton().enabled());
    EXPECT_EQ(count("purchase_money_new_captcha"), 0);
    press(step->closeButton());
    client.pump();
    EXPECT_EQ(count("purchase_money_step2"), 1);

    pictures.hold = true; // the picture decodes on a later turn
    dialogs.addMoneyStep2(picture("4321"), "GD8");
    // The extra reference keeps the dialog alive after the layer drops it, so it can be examined
    // once the held picture has decoded.
    eng::Ref<DialogPurchaseMoneyStep2> kept(step2());
    press(kept->closeButton()); // before the picture has decoded
    client.pump();
    // The decoding ends after the close, and its result must not be put into the closed dialog.
    pictures.release();
    EXPECT_EQ(kept->picture().icon(), nullptr);
    EXPECT_FALSE(kept->pictureShown());
}
