/*
 * Drives a betting popup through a logged-in client and checks both what it shows and what it
 * sends. A test taps a door, enters an amount on the keypad and confirms; pumping the client then
 * carries the request and its reply before totals, captions and balance are read. Bets are taken
 * from the messages the server received, so an empty list proves that a refusal stayed local. The
 * balance lives in the shared MainData, which some tests overwrite to reach the limits.
 */
#include "game/ClientFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ToggleButton.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/minigame/dudoanketqua/ScreenDuDoanZ23.h"
#include "game/view/minigame/vevido/VevIdoBanPhimAo.h"

using namespace game;

/// The prediction popup over the logged-in client, against the stand-in's three doors.
struct Prediction : ::testing::Test {
    test::ClientFixture client;
    // Borrowed from ControllScreenDialog; treat it as dead once the popup has been closed.
    ScreenDuDoanZ23* popup = nullptr;

    void SetUp() override {
        client.startLayers();
        client.login();
        ControllScreenDialog::getInstall().addDuDoan();
        popup = dynamic_cast<ScreenDuDoanZ23*>(ControllScreenDialog::getInstall().shown("du_doan"));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use popup
        // without checking it.
        ASSERT_NE(popup, nullptr);
        client.pump();
    }
    [[nodiscard]] std::vector<eng::Json> bets() const {
        std::vector<eng::Json> out;
        for (const auto& m : client.server.received())
            if (eng::JsonView(m)["method"].str() == "bet_z23_game") out.push_back(m["data"]);
        return out;
    }
    void tap(eng::Button& button) { client.headless.tap(button); }
    void keys(std::initializer_list<const char*> values) {
        for (const char* v : values) tap(popup->keypad().key(v));
    }
    /// What the error toast says, or empty when none shows.
    static std::string toast() {
        auto* shown = ControllDialog::getInstall().shown("toast");
        return shown ? labelText(*shown) : std::string();
    }
    static std::string labelText(const eng::Node& node) {
        // A label ends the descent; other nodes join their children's texts in order with no
        // separator, so an exact match needs the message to be the only text in the toast.
        if (auto* label = dynamic_cast<const eng::Label*>(&node)) return label->text();
        std::string out;
        for (const auto& child : node.children()) out += labelText(*child);
        return out;
    }
};

TEST_F(Prediction, ShowsTheServersDoorsAndTakesAGoodStakeTypedOnTheKeypad) {
    EXPECT_EQ(popup->total(0), "187.450.000");
    EXPECT_EQ(popup->total(1), "62.300.000");
    EXPECT_EQ(popup->total(2), "95.120.000");
    EXPECT_EQ(popup->players(), "Số người tham gia : 1.286");
    EXPECT_FALSE(popup->keypad().visible()) << "hidden until a door is chosen";
    EXPECT_EQ(popup->doorCaption(2), "UZ Thắng");

    const std::int64_t before = MainData::getInstall().player().money;
    tap(popup->doorButton(1));
    EXPECT_EQ(popup->chooseDoor, "HOA");
    ASSERT_TRUE(popup->keypad().visible());
    tap(popup->keypad().otherButton());
    // A 5 followed by the three-zeros key makes 5000.
    keys({"5", "1000"});
    EXPECT_EQ(popup->doorCaption(1), "5.000") << "the chosen door shows the amount";
    EXPECT_EQ(popup->doorCaption(0), "VN Thắng");
    tap(popup->keypad().acceptButton());
    client.pump();
    ASSERT_EQ(bets().size(), 1u);
    EXPECT_EQ(bets()[0], (eng::Json{{"door", "HOA"}, {"money", 5000}}));
    // The stake is added to its own door only: 62.300.000 + 5.000 = 62.305.000.
    EXPECT_EQ(popup->total(1), "62.305.000");
    EXPECT_EQ(popup->total(0), "187.450.000");
    EXPECT_EQ(popup->players(), "Số người tham gia : 1.287");
    EXPECT_EQ(MainData::getInstall().player().money, before - 5000);
    EXPECT_FALSE(popup->keypad().visible());
    EXPECT_EQ(popup->doorCaption(1), "Hòa");
    EXPECT_TRUE(popup->chooseDoor.empty());

    // The keypad reopens on the page it was left on.
    tap(popup->doorButton(0));
    EXPECT_TRUE(popup->keypad().numberShown());
}

TEST_F(Prediction, RefusesASmallStakeOrNoneAndEndsTheEntryEveryTime) {
    struct Case {
        const char* what;
        std::vector<const char*> keys;
        const char* toast;
    };
    // An amount of 0 and no amount at all are different: the zeros key on an empty entry counts as
    // 0 and earns the toast, while an entry left empty closes silently.
    const std::vector<Case> cases = {
        {"500 is below 1.000", {"5", "0", "0"}, "Không được cược nhỏ hơn 1.000."},
        {"three zeros on nothing is 0", {"1000"}, "Không được cược nhỏ hơn 1.000."},
        {"nothing typed", {}, ""},
        {"back on nothing", {"back"}, ""},
    };
    // Turns to the number page once for all cases, since the keypad keeps its page. Door 2 is then
    // already chosen when the first case taps it, and the keypad must still be open.
    tap(popup->doorButton(2));
    tap(popup->keypad().otherButton());
    for (const auto& c : cases) {
        // Clears the toast of the case before; the silent cases would otherwise read an old
        // message.
        ControllDialog::getInstall().removeAll();
        tap(popup->doorButton(2));
        ASSERT_TRUE(popup->keypad().visible()) << c.what;
        for (const char* k : c.keys) tap(popup->keypad().key(k));
        tap(popup->keypad().acceptButton());
        client.pump();
        EXPECT_EQ(toast(), c.toast) << c.what;
        EXPECT_FALSE(popup->keypad().visible()) << c.what;
        EXPECT_FALSE(popup->doorButton(2).selected()) << c.what;
        EXPECT_EQ(popup->doorCaption(2), "UZ Thắng") << c.what;
    }
    EXPECT_TRUE(bets().empty());
}

TEST_F(Prediction, CapsAtTheBalanceAndStartsAfreshOnAnotherDoor) {
    MainData::getInstall().player().money = 700'000;
    tap(popup->doorButton(0));
    tap(popup->keypad().chip(8)); // 10.000.000
    EXPECT_EQ(popup->doorCaption(0), "700.000") << "the chip gives the whole balance";
    // Choosing another door drops the 700.000 already entered instead of carrying it over.
    tap(popup->doorButton(2));
    EXPECT_EQ(popup->doorCaption(0), "VN Thắng");
    EXPECT_EQ(popup->doorCaption(2), "UZ Thắng");
    EXPECT_TRUE(popup->moneyBet.empty());
    EXPECT_EQ(popup->chooseDoor, "THUA");
    tap(popup->keypad().cancelButton());
    EXPECT_FALSE(popup->keypad().visible());
    EXPECT_TRUE(popup->chooseDoor.empty());

    // A stake the balance no longer covers when confirmed is refused here.
    tap(popup->doorButton(0));
    tap(popup->keypad().chip(0));
    // The cap was applied when the chip was tapped, so lowering the balance afterwards reaches the
    // separate check made on confirming.
    MainData::getInstall().player().money = 500;
    tap(popup->keypad().acceptButton());
    EXPECT_EQ(toast(), "Không được cược lớn hơn số tiền bạn đang có.");
    EXPECT_TRUE(bets().empty());
}

TEST_F(Prediction, TakesOnlyTheTotalsThatABetReplyCarries) {
    // The reply names one door and the player count; doors it leaves out keep their totals rather
    // than falling to 0.
    client.push({{"callId", "150"}, {"success", true}, {"data", {{"HOA", 1234}, {"tongsonguoi", 9}}}});
    EXPECT_EQ(popup->total(0), "187.450.000");
    EXPECT_EQ(popup->total(1), "1.234");
    EXPECT_EQ(popup->total(2), "95.120.000");
    EXPECT_EQ(popup->players(), "Số người tham gia : 9");
    // Refusals, pushes and damaged replies change nothing.
    client.push({{"callId", "149"}, {"success", false}, {"error", {{"message", "x"}}}});
    client.push({{"method", "get_z23_game"}, {"data", {{"thang", 1}}}});
    client.push({{"callId", "150"}, {"success", true}, {"data", "oops"}});
    EXPECT_EQ(popup->total(0), "187.450.000");
    EXPECT_EQ(popup->total(1), "1.234");

    tap(popup->closeButton());
    client.pump();
    EXPECT_EQ(ControllScreenDialog::getInstall().shown("du_doan"), nullptr);
    // Closing must take away the shadow as well as the popup.
    EXPECT_FALSE(ControllScreenDialog::getInstall().shadowShown(1));
}
