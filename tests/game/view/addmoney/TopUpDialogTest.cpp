/*
 * Drives the top-up dialog from the choice of its tabs to the messages it sends and the credits it
 * reports. Two table tests call static functions of the dialog and of the exchange panel directly.
 * The others work on a logged-in client: they set the platform and the switches in the MainData
 * singleton, open the dialog, press or push events, and pump the client before they read what was
 * sent. Credits come the other way, as server pushes or replies, and are read back as a notice,
 * page calls or analytics events. Services placed in PlatformServices are locals of a test, so
 * that test takes them out again before it ends.
 */
#include "game/view/addmoney/TopUpFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "game/PlatformServices.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/device/LocalFacebook.h"
#include "game/controller/event/EventGame.h"
#include "game/view/addmoney/DoiVizSangXu.h"
#include "game/view/addmoney/NapInapp.h"
#include "game/view/addmoney/NapNganHangPayTrush88Bank.h"
#include "game/view/addmoney/NapTheCaoVietTel.h"
#include "game/view/dialog/DialogTabs.h"

#include <gtest/gtest.h>

using game::DialogAddMoney;

namespace {

/// A hosting page that records the functions called on it.
class Page final : public platform::PageBridge {
public:
    [[nodiscard]] bool available() const override { return true; }
    // Only the first argument is kept, so a call with 20000 reads "name(20000)" and one without
    // arguments "name()". Returning true tells the caller that the page took the call.
    bool call(const std::string& name, const std::vector<std::string>& args) override {
        calls.push_back(name + "(" + (args.empty() ? "" : args[0]) + ")");
        return true;
    }
    void expose(const std::string&, std::function<void(const std::string&)>) override {}
    [[nodiscard]] std::string query() const override { return ""; }
    [[nodiscard]] std::optional<std::string> setting(const std::string&) const override { return {}; }
    void poll() override {}
    std::vector<std::string> calls;
};

} // namespace

struct TopUp : test::TopUpFixture {
    // Collects the data of each screen event in order of arrival and is not emptied between steps,
    // so a test sees the events of all its rounds together.
    std::vector<eng::Json> screenData;
    // Has to run before the replies it should hear, as earlier events are not replayed. The
    // listener captures this fixture and is registered under the client context's owner.
    void hearScreenData() {
        game::EventGame::getInstall().addListener(client.context.instance<eng::Owner>(),
                                                  game::EventGame::CHANGE_DATA_SCREEN,
                                                  [this](const eng::Event& e) { screenData.push_back(e.data); });
    }
    // Builds the expected notice text from the same language entry as the game, with the markup
    // stripped. The amount is passed already grouped, as "50.000", because fill puts it in as it
    // stands.
    static std::string credited(const char* textId, const char* amount) {
        return game::ControllLanguage::getInstall().getMarkup(textId).fill({amount}).plainText();
    }
};

TEST(TopUpTabs, FollowThePlatformAndTheSwitches) {
    struct Case {
        const char* platform;
        // The rows fill these flags by position, so a new flag must be added at the same place in
        // each row.
        bool upStore, cardPay, inapp, sms, cardOn, smsOn;
        std::vector<int> tabs;
    };
    // The order of the keys counts, since whole vectors are compared. On Android with all switches
    // on the result is 4, 2, 1, 5, 3; with cardOn false, 1 and 5 drop out and 4, 2, 3 remain. With
    // upStore true on Android only 4 can remain, and without inapp not even that.
    const Case cases[] = {
        {"desktop", true, false, true, true, true, true, {4, 2, 5, 3}},
        {"web", true, false, true, false, false, false, {4, 2, 5}}, // the server's switches hide nothing here
        {"and", true, true, true, true, true, true, {4}},           // store review
        {"and", true, true, false, true, true, true, {}},
        {"and", false, true, true, true, true, true, {4, 2, 1, 5, 3}},
        {"and", false, true, true, true, false, true, {4, 2, 3}}, // card top-up switched off by the server
        {"ios", false, true, false, true, true, false, {2, 1, 5}},
        {"and", false, false, true, true, true, true, {4}}, // card payments not allowed
    };
    for (const auto& c : cases) {
        test::ClientFixture client;
        auto& data = game::MainData::getInstall();
        // Each row assigns every switch it lists, so nothing carries over from the row before.
        // Unlike the fixture's platform(), this leaves isMobile alone: the expected tabs have to
        // follow from flatform.
        data.flatform = c.platform;
        data.upStore = c.upStore;
        data.ktLogin = true;
        data.setIsCardPayOn(c.cardPay);
        data.isShowInapp = c.inapp;
        data.isShowNapSms = c.sms;
        data.isCardChargeOn = c.cardOn;
        data.isSmsChargeOn = c.smsOn;
        EXPECT_EQ(DialogAddMoney::offeredTabs(data), c.tabs) << c.platform << " upStore " << c.upStore;
    }
}

TEST_F(TopUp, OpensOnItsFirstTabAndATabChosenAgainStartsAfresh) {
    platform("desktop");
    auto& d = open();
    ASSERT_EQ(d.tabs().numTabs(), 4);
    EXPECT_EQ(d.type(), DialogAddMoney::TYPE_NAPINAPP);
    EXPECT_NE(dynamic_cast<game::NapInapp*>(d.content()), nullptr);
    EXPECT_FALSE(d.tabs().tab("4")->enabled()); // the chosen tab takes no second tap
    d.tabs().select("5");
    auto* first = &panel<game::NapTheCaoVietTel>();
    // The typed serial marks this panel. Going to tab 3 and back to 5 must give a new panel whose
    // field is empty, not the old one brought back.
    first->serialInput().setText("123456789");
    d.tabs().select("3");
    d.tabs().select("5");
    auto& again = panel<game::NapTheCaoVietTel>();
    EXPECT_NE(&again, first);
    EXPECT_EQ(again.serialInput().text(), "");
    // The panel starts right below the tab strip, at the strip's height.
    EXPECT_FLOAT_EQ(again.y(), DialogAddMoney::kStripH);
    press(d.backButton());
    // The press alone is not enough for the check: the dialog is looked up after the pump, when
    // both it and the shadow behind it must be gone.
    client.pump();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_FALSE(game::ControllScreenDialog::getInstall().shadowShown(1));
}

TEST_F(TopUp, AllFiveTabsStandWholeBetweenTheBackButtonAndTheRightEdge) {
    platform("and");
    data().upStore = false;
    data().setIsCardPayOn(true);
    // Together with upStore off and card payments allowed, this offers all five tabs, the fullest
    // strip and so the tightest fit.
    data().isShowInapp = data().isShowNapSms = data().isCardChargeOn = data().isSmsChargeOn = true;
    auto& d = open();
    ASSERT_EQ(d.tabs().numTabs(), 5);
    // All three rectangles are taken in the dialog's coordinates, so they compare directly.
    // Measuring the first and the last tab is enough to find the two ends of the strip.
    const auto back = d.backButton().boundsIn(&d), first = d.tabs().tabAt(0)->boundsIn(&d),
               last = d.tabs().tabAt(4)->boundsIn(&d);
    EXPECT_GE(first.x, back.x + back.width);
    EXPECT_LE(last.x + last.width, DialogAddMoney::kWidth);
}

TEST_F(TopUp, APhoneWithoutStorePacksOpensOnItsFirstOfferedTabAndInReviewOnNothing) {
    platform("and");
    data().upStore = false;
    data().setIsCardPayOn(true);
    // Without store packs key 4 drops out and 2 leads the list, so the bank panel is the one that
    // opens.
    data().isShowInapp = false;
    EXPECT_NE(dynamic_cast<game::NapNganHangPayTrush88Bank*>(open().content()), nullptr);
    // The switch is changed with the first dialog still open; the second open() must yield a
    // dialog that follows the new value. With no tab offered there is no panel either, so
    // content() is null and callers must allow for that.
    data().upStore = true;
    auto& review = open();
    EXPECT_EQ(review.tabs().numTabs(), 0);
    EXPECT_EQ(review.content(), nullptr);
}

TEST_F(TopUp, TheControllerSendsTheCardWithItsCarrierCodeAndKeepsItOutOfTheLog) {
    platform("desktop");
    open();
    auto& bus = game::EventGame::getInstall();
    // The event is pushed straight onto the bus, so this covers the controller without the card
    // panel or its own checks.
    bus.PushEvent(game::EventGame::ADD_MONEY_WITH_CARD, {{"seri", "SERIAL77"},
                                                         {"mathe", "CODE9911"},
                                                         {"vendor", "MOBIFONE"},
                                                         {"captchaId", "c1"},
                                                         {"captchaDigits", "0042"}});
    // Five billion does not fit in 32 bits, so any narrowing on the way to the message would
    // change the number.
    bus.PushEvent(game::EventGame::CHANGE_VIZ_TO_XU, {{"value", std::int64_t(5000000000)}});
    client.pump();
    const auto cards = sent("purchase_money");
    ASSERT_EQ(cards.size(), 1u);
    const eng::JsonView card(cards[0]);
    // Joining the fields lets one comparison cover six of them. MOBIFONE goes out as MB, and the
    // captcha digits stay text, so the zeros of "0042" survive.
    EXPECT_EQ(card["serial_code"].str() + card["card_number"].str() + card["vendor"].str() + card["captchaId"].str() +
                  card["captchaDigits"].str() + card["purchase_type"].str(),
              "SERIAL77CODE9911MBc10042c2cPayCard");
    ASSERT_EQ(sent("purchase_test_money").size(), 1u);
    EXPECT_EQ(eng::JsonView(sent("purchase_test_money")[0])["chip"].i64(), 5000000000); // 64-bit, exact
    // The search runs after the pump, so lines logged while sending are covered too.
    for (const auto& line : client.logLines) {
        EXPECT_EQ(line.find("SERIAL77"), std::string::npos) << line;
        EXPECT_EQ(line.find("CODE9911"), std::string::npos) << line;
    }
}

TEST_F(TopUp, AnSmsCreditIsToldAndOnAPhoneCountedTwiceWhileTheDialogShows) {
    game::LocalFacebook facebook;
    // The service holds a plain pointer to a local, which is why the last line of the test sets it
    // back to null.
    game::PlatformServices::getInstall().facebook = &facebook;
    platform("and");
    open();
    client.push({{"method", "SmsCharge"}, {"data", eng::Json::object()}}); // no amount: nothing
    EXPECT_EQ(notice(), "");
    client.push({{"method", "SmsCharge"}, {"data", {{"moneyValue", 50000}}}});
    EXPECT_NE(notice().find(credited("5", "50.000")), std::string::npos);
    // One credit raises two events, both with the bare number 50000, while the notice shows it
    // grouped as "50.000".
    EXPECT_EQ(facebook.events, (std::vector<std::string>{"addMoneySMSMobile=50000", "fb_mobile_purchase=50000"}));
    // Takes the first notice away, so that the empty notice() further down can only speak for the
    // second push.
    game::ControllDialog::getInstall().removeAll();
    press(dialog()->backButton());
    client.pump();
    client.push({{"method", "SmsCharge"}, {"data", {{"moneyValue", 20000}}}});
    EXPECT_EQ(notice(), ""); // closed: nobody tells
    EXPECT_EQ(facebook.events.size(), 2u);
    game::PlatformServices::getInstall().facebook = nullptr;
}

TEST_F(TopUp, ACardCreditCallsThePageOnTheWebAndIsOnlyToldOnTheDesktop) {
    Page page;
    game::PlatformServices::getInstall().page = &page;
    hearScreenData();
    // The page and screenData live through both rounds. The single page call expected below is
    // therefore the web round's, and the desktop round must add none.
    for (const char* where : {"web", "desktop"}) {
        platform(where);
        open();
        reply("137", true, {{"amount", 20000}});
        EXPECT_NE(notice().find(credited("5", "20.000")), std::string::npos) << where;
        // A success without an amount still counts as a success for the screens, but must not call
        // the page again.
        reply("137", true, {{"note", "no amount"}});
        reply("137", false);
        game::ControllDialog::getInstall().removeAll();
    }
    EXPECT_EQ(page.calls, (std::vector<std::string>{"addMoneyCardWeb(20000)"}));
    std::vector<bool> outcomes;
    // Other screen events may arrive as well, so only type 137 is counted. Three replies a round
    // give true, true, false, and each reply must raise the event once, which makes six over two
    // rounds.
    for (const auto& screen : screenData)
        if (eng::JsonView(screen)["type"].str() == "137")
            outcomes.push_back(eng::JsonView(screen)["data"]["kt"].boolean());
    EXPECT_EQ(outcomes, (std::vector<bool>{true, true, false, true, true, false}));
    game::PlatformServices::getInstall().page = nullptr;
}

// The result stays between 0 and the balance. "5000" with 1000 at hand gives 1000, "0012" reads as
// 12 and empty text as 0. A number too long for 64 bits must end at the balance, 7000000000,
// rather than wrap round.
TEST(VizToXu, TheTypedAmountIsBoundedByTheBalance) {
    struct Case {
        const char* typed;
        std::int64_t balance, amount;
    };
    for (const auto& c : {Case{"", 1000, 0}, Case{"12", 1000, 12}, Case{"5000", 1000, 1000}, Case{"0012", 50, 12},
                          Case{"99999999999999999999999", 7000000000, 7000000000}, Case{"1", 0, 0}})
        EXPECT_EQ(game::DoiVizSangXu::amountOf(c.typed, c.balance), c.amount) << c.typed;
}

TEST_F(TopUp, TheExchangePanelPreviewsTheXuAndSendsWhatWasTyped) {
    platform("desktop");
    data().player().money = 1000;
    auto& dialog = open();
    dialog.setIndex(DialogAddMoney::TYPE_KIMSANGXU);
    EXPECT_EQ(dialog.tabs().selectedKey(), ""); // the panel has no tab
    auto& xu = panel<game::DoiVizSangXu>();
    EXPECT_EQ(xu.preview(), "0 XU");
    EXPECT_NE(xu.balance().find("1.000"), std::string::npos);
    // One VIZ gives ten XU: 5000 is first cut to the balance of 1000, which previews 10.000 XU. An
    // emptied field stays empty instead of turning into "0", though the preview says 0 XU.
    for (auto [typed, shown, preview] :
         {std::tuple{"5000", "1000", "10.000 XU"}, std::tuple{"12", "12", "120 XU"}, std::tuple{"", "", "0 XU"}}) {
        xu.input().setText(typed);
        // This handler does the cutting and the preview, so it is called after each setText before
        // the results are read.
        xu._changeInput();
        EXPECT_EQ(xu.input().text(), shown);
        EXPECT_EQ(xu.preview(), preview);
    }
    // The last round left the field empty, so the amount sent is 0 and no success notice follows.
    press(xu.confirmButton());
    client.pump();
    ASSERT_EQ(sent("purchase_test_money").size(), 1u);
    EXPECT_EQ(eng::JsonView(sent("purchase_test_money")[0])["chip"].i64(), 0); // no check of its own
    EXPECT_EQ(notice(), "");

    auto player = data().player();
    player.money = 50000000;
    // The record is copied, changed and set as a whole while the panel is open, and the shown
    // balance must be right at once, without a pump.
    data().setPlayer(player); // the balance follows the record
    EXPECT_NE(xu.balance().find("50.000.000"), std::string::npos);
    xu.input().setText("5000");
    xu._changeInput();
    press(xu.confirmButton());
    client.pump();
    // The notice names the XU received, ten times the 5000 typed.
    EXPECT_NE(notice().find(credited("6", "50.000")), std::string::npos);
    EXPECT_EQ(xu.input().text(), "5000"); // the amount stays
}
