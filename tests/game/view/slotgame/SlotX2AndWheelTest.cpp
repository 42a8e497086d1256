#include "game/ClientFixture.h"

#include "games/Shop.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllMiniGame.h"
#include "game/view/dialog/CaptchaField.h"
#include "game/view/dialog/DialogConfirm.h"
#include "game/view/slotgame/slotx2tamba/SlotX2Tamba.h"
#include "game/view/slotgame/vongquaytamba/ScreenMiniGameVongquayTamba.h"
#include "game/view/slotgame/vongquaytamba/VongQuayTambaButton.h"
#include "game/view/slotgame/vongquaytamba/VongQuayTambaCore.h"
#include "game/view/slotgame/vongquaytamba/VongQuayTambaNhanLuotQuay.h"

#include <cmath>

using namespace game;

/// Counts a method among the requests that the stand-in received.
static std::size_t countSent(const test::ClientFixture& client, const std::string& method) {
    // Counts over everything received since the fixture was made, login and opening included, so a
    // test compares with a total or with a count it took earlier.
    std::size_t n = 0;
    for (const auto& m : client.server.received()) n += eng::JsonView(m)["method"].str() == method;
    return n;
}

/// The X2 window open against the stand-in, its state pushes also sent by the test.
struct SlotX2 : ::testing::Test {
    test::ClientFixture client;

    void SetUp() override {
        client.startLayers();
        client.login();
        ControllMiniGame::getInstall()._showSlotX2();
        client.pump(300);
        // A fatal failure in SetUp keeps the test body from running, so the tests use panel()
        // without checking it for null.
        ASSERT_NE(panel(), nullptr);
    }
    static SlotX2Tamba* panel() {
        // Looked up anew on each call; null when the window is not open or is of another class.
        auto* w = dynamic_cast<ScreenMiniGameSlotX2Tamba*>(ControllMiniGame::getInstall().window("slotxxx"));
        return w ? w->panel() : nullptr;
    }
    void phase2(std::int64_t money, eng::Json level, const std::string& drawn = "") {
        eng::Json data = {{"phase", "PHASE_2_CHOOSE_GO_ON"}, {"currentXxxMoney", money}, {"phase3result", drawn}};
        // A null level leaves the key out of the message, which is not the same as level 0:
        // without it the dots do not change.
        if (!level.is_null()) data["currentXxxLevel"] = level;
        client.push({{"method", "SlotxxxUpdateMatchStatus"}, {"data", data}});
    }
    void press(eng::Button& b) {
        b.dispatch(eng::events::TRIGGERED);
        client.pump(50);
    }
};

TEST_F(SlotX2, OpeningAsksForTheGameThenSendsTheFixedFirstStake) {
    std::vector<std::string> methods;
    for (const auto& m : client.server.received()) methods.push_back(eng::JsonView(m)["method"].str());
    const auto info = std::find(methods.begin(), methods.end(), "SlotxxxGetMatchInfo");
    const auto stake = std::find(methods.begin(), methods.end(), "SlotxxxChooseMoneyPerLine");
    ASSERT_NE(stake, methods.end());
    // If the first request were missing, `info` would be the end iterator and this would fail, so
    // it needs no check of its own.
    EXPECT_LT(info, stake);
    EXPECT_EQ(panel()->stepper().arrBet(), (std::vector<std::int64_t>{100, 1000, 10000}));
    EXPECT_EQ(panel()->currentWinLabel().text(), "0");
}

// Played in a window: the balance stayed at what it was when the window opened, spin after spin.
TEST_F(SlotX2, TheBalanceFollowsThePlayer) {
    const std::int64_t before = MainData::getInstall().player().money;
    EXPECT_EQ(panel()->balanceLabel().text(), PlayingLogic::format(before));
    client.push({{"method", "player_data_change"}, {"data", {{"currency", {{"money", before - 100}}}}}});
    // Read without pumping: the label must already have changed when the push returns.
    EXPECT_EQ(panel()->balanceLabel().text(), PlayingLogic::format(before - 100));
}

TEST_F(SlotX2, TheDoubleUpShowsTheAmountTheLevelAndTheDrawnCard) {
    phase2(100, nullptr);
    EXPECT_TRUE(panel()->bigAndSmall().visible());
    EXPECT_FALSE(panel()->spinButton().enabled());
    EXPECT_EQ(panel()->currentWinLabel().text(), "100");
    EXPECT_FALSE(panel()->floatingWin().visible());  // the first offer floats nothing
    EXPECT_EQ(panel()->dot(0), "SlotX2IconCongDon"); // no level given: the dots stay as they are

    panel()->bigAndSmall().bigButton().dispatch(eng::events::TRIGGERED);
    // Both choices close in the same call as the press, before the request is even delivered, so
    // one offer cannot be answered twice.
    EXPECT_FALSE(panel()->bigAndSmall().bigButton().enabled());
    EXPECT_FALSE(panel()->bigAndSmall().smallButton().enabled());
    client.pump(50);
    EXPECT_EQ(countSent(client, "SlotxxxSelectBig"), 1u);

    phase2(200, 1, "Th");
    // The drawn card "Th" is shown as suit h and rank 10.
    EXPECT_EQ(panel()->bigAndSmall().cardShown(), "h 10");
    EXPECT_TRUE(panel()->floatingWin().visible());
    // Level 1 lights dot 0 only, so a level is the number of lit dots counted from the first.
    EXPECT_EQ(panel()->dot(0), "SlotX2Dot2");
    EXPECT_EQ(panel()->dot(1), "SlotX2Dot1");
    // The drawn card is turned face down again after about a second, ready for the next guess.
    client.pump(1'050);
    EXPECT_EQ(panel()->bigAndSmall().cardShown(), "CardDown");

    // Level 0 puts the lit dots out again, and level 12 lights no more than level 8 does.
    for (auto [level, lit] : std::vector<std::pair<int, int>>{{0, 0}, {8, 8}, {12, 8}}) {
        phase2(400, level);
        int shown = 0;
        for (int k = 0; k < SlotX2Tamba::DOTS; ++k) shown += panel()->dot(k) == "SlotX2Dot2";
        EXPECT_EQ(shown, lit) << "level " << level;
    }
    press(panel()->bigAndSmall().takeButton());
    // Taking the win does not lock its button, unlike a guess: two presses send two requests.
    press(panel()->bigAndSmall().takeButton());
    EXPECT_EQ(countSent(client, "SlotxxxStopPlaying"), 2u);
}

TEST_F(SlotX2, ARefusedGuessOpensTheChoiceAgain) {
    phase2(100, 0);
    // Has to be set before the press, since it applies to the next request of that method.
    client.server.refuseNext("SlotxxxSelectSmall", "Không có ván đang chờ");
    press(panel()->bigAndSmall().smallButton());
    client.pump(100);
    EXPECT_TRUE(panel()->bigAndSmall().smallButton().enabled());
    EXPECT_TRUE(panel()->bigAndSmall().bigButton().enabled());
}

TEST_F(SlotX2, AutoModeTakesEveryWinAndTheResetFreesThePanel) {
    press(panel()->autoButton());
    EXPECT_TRUE(panel()->ktAuto());
    // Switching auto on starts a spin by itself; the spin button was not pressed.
    EXPECT_EQ(countSent(client, "SlotxxxSpin"), 1u);
    phase2(100, 0);
    // The win is taken within the push itself: no pump comes between the offer and the request,
    // and the choice never stays open.
    EXPECT_EQ(countSent(client, "SlotxxxStopPlaying"), 1u);
    EXPECT_FALSE(panel()->bigAndSmall().visible());
    press(panel()->autoButton());
    // A PHASE_4_RESULT with nothing won is enough to end the round: the panel is no longer
    // playing, its spin button works and the level is hidden.
    client.push({{"method", "SlotxxxUpdateMatchStatus"}, {"data", {{"phase", "PHASE_4_RESULT"}, {"sumWonMoney", 0}}}});
    EXPECT_FALSE(panel()->ktPlay());
    EXPECT_TRUE(panel()->spinButton().enabled());
    EXPECT_FALSE(panel()->levelShown());
}

/// Whether a label of the subtree reads `text`.
static bool shows(const eng::Node& node, const std::string& text) {
    if (auto* label = dynamic_cast<const eng::Label*>(&node); label && label->text() == text) return true;
    for (const auto& child : node.children())
        if (shows(*child, text)) return true;
    return false;
}

/// The wheel's window open, the account holding spins.
struct Wheel : ::testing::Test {
    test::ClientFixture client;

    void SetUp() override {
        client.startLayers();
        client.login();
        // Granted before the window opens. The sector test alone uses 24 spins, twelve sectors at
        // two settings, and the purchase and claim tests count on from 100.
        client.server.accounts().byId(MainData::getInstall().player().player_id)->wheel2Spins = 100;
        ControllMiniGame::getInstall()._showVongQuay();
        client.pump(300);
        ASSERT_NE(core(), nullptr);
    }
    static VongQuayTambaCore* core() {
        auto* w = dynamic_cast<ScreenMiniGameVongquayTamba*>(ControllMiniGame::getInstall().window("wheel2"));
        return w ? w->core() : nullptr;
    }
};

TEST_F(Wheel, EverySectorRestsInsideItsWindowWhateverTheDeceleration) {
    for (int sector = 0; sector < 12; ++sector) {
        for (int k : {2, 9}) {
            client.server.fixNextDeal("wheel2", {{"sector", sector}});
            core()->spinButton().dispatch(eng::events::TRIGGERED);
            // Written after the press and before time moves, so that the spin under way runs with
            // the test's value, 0.02 or 0.09.
            core()->plus = k * 0.01;
            client.pump(50);
            EXPECT_TRUE(core()->ktQuay);
            // The frame limit, 64 s of simulated time, ends the test if the wheel never comes to
            // rest.
            for (int frames = 0; core()->ktQuay && frames < 4000; ++frames) client.pump(16);
            // `angel` grows over several turns, so only the part within one turn tells the sector.
            const double a = std::fmod(core()->angel, 360.0);
            // Sectors are 30 degrees wide and the wheel must rest in the middle third: for sector
            // 3, between 100 and 110.
            EXPECT_TRUE(a > 30 * sector + 10 && a < 30 * sector + 20) << "sector " << sector << " k " << k << ": " << a;
            EXPECT_TRUE(core()->spinButton().enabled());
        }
    }
}

TEST_F(Wheel, TheSlowdownWaitsASecondAfterTheResultAndATapDuringASpinDoesNothing) {
    core()->spinButton().dispatch(eng::events::TRIGGERED);
    client.pump(900);
    EXPECT_FALSE(core()->ktKetQua);
    EXPECT_DOUBLE_EQ(core()->speed, VongQuayTambaCore::START_SPEED);
    // Calls the handler directly, past the button, so the handler itself has to ignore a tap
    // during a spin.
    core()->_clickQuay();
    EXPECT_EQ(countSent(client, "Wheel2Spin"), 1u);
    // 1.1 s after the press; at 0.9 s the wheel was still at its starting speed.
    client.pump(200);
    EXPECT_TRUE(core()->ktKetQua);
}

TEST_F(Wheel, ARefusedSpinPutsTheWheelHome) {
    client.server.refuseNext("Wheel2Spin", "Bạn đã hết lượt quay");
    core()->spinButton().dispatch(eng::events::TRIGGERED);
    client.pump(100);
    EXPECT_FALSE(core()->ktQuay);
    EXPECT_EQ(core()->angel, 0);
    EXPECT_EQ(core()->wheel().rotation(), 0);
    EXPECT_FALSE(core()->effect().isPlaying());
    EXPECT_TRUE(core()->spinButton().enabled());
}

TEST_F(Wheel, APackageIsBoughtOnlyOnceConfirmed) {
    VongQuayTambaButton button;
    button.setData({{"title", "MUA 50"}, {"money", 92500}, {"nSpin", 50}});
    EXPECT_EQ(button.priceLine().text(), "92.500");
    // The first data only checks the price format, with a dot between thousands; setData() then
    // replaces it with the package that is bought.
    button.setData({{"title", "MUA 5"}, {"money", 9750}, {"nSpin", 5}});
    core()->_clickPrice(button);
    auto* confirm = dynamic_cast<DialogConfirm*>(ControllDialog::getInstall().shown("confirm"));
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(shows(*confirm, "Bạn có chắc chắn MUA 5 lượt quay?"));
    confirm->dispatch(DialogConfirm::CANCLE);
    client.pump();
    EXPECT_EQ(countSent(client, "exchange_wheel2_spin"), 0u);
    // Cancelling sent nothing, so the question is asked again from the start, and this time
    // accepted.
    core()->_clickPrice(button);
    ControllDialog::getInstall().shown("confirm")->dispatch(DialogConfirm::OK);
    client.pump();
    ASSERT_EQ(countSent(client, "exchange_wheel2_spin"), 1u);
    // The 100 spins given in SetUp plus the 5 bought.
    EXPECT_EQ(client.server.accounts().byId(MainData::getInstall().player().player_id)->wheel2Spins, 105);
}

TEST_F(Wheel, TheClaimIsRefusedForAWrongAnswerAndGrantedForTheRightOne) {
    ControllDialog::getInstall().addGetFreeWheel();
    client.pump(100);
    auto* claim =
        dynamic_cast<VongQuayTambaNhanLuotQuay*>(ControllDialog::getInstall().shown(ControllDialog::FREE_WHEEL));
    ASSERT_NE(claim, nullptr);
    EXPECT_TRUE(claim->btnXacNhan().enabled());
    // An empty answer goes out as it is; the server refuses it and a new picture comes.
    const std::string first = claim->captcha().captchaId();
    claim->btnXacNhan().dispatch(eng::events::TRIGGERED);
    EXPECT_FALSE(claim->btnXacNhan().enabled());
    client.pump(100);
    EXPECT_EQ(countSent(client, "Wheel2ReceiveFreeSpin"), 1u);
    EXPECT_NE(claim->captcha().captchaId(), first);
    EXPECT_TRUE(claim->btnXacNhan().enabled());

    auto* shop = dynamic_cast<standin::Shop*>(client.server.game("shop"));
    ASSERT_NE(shop, nullptr);
    claim->captcha().input().setText(shop->captchaCode(claim->captcha().captchaId()).value_or(""));
    // Taken just before the claim, so that only the reload which the claim causes is counted.
    const auto histories = countSent(client, "Wheel2GetHistory");
    claim->btnXacNhan().dispatch(eng::events::TRIGGERED);
    client.pump(200);
    EXPECT_EQ(ControllDialog::getInstall().shown(ControllDialog::FREE_WHEEL), nullptr);
    EXPECT_NE(ControllDialog::getInstall().shown("toast"), nullptr);
    EXPECT_EQ(countSent(client, "Wheel2GetHistory"), histories + 1);
    EXPECT_NE(core(), nullptr);
    EXPECT_EQ(client.server.accounts().byId(MainData::getInstall().player().player_id)->wheel2Spins, 101);
}
