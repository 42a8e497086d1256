/*
 * Drives the older betting panel at three depths: its keypad alone, the panel on a stage without a
 * window, and the whole window opened from the mini game layer after a login. The panel tests hand
 * messages to the client's dispatcher, move the clock with pump and read the outcome from labels,
 * flags and log lines. Order and elapsed time matter throughout, because requests, shakes,
 * countdown ticks and resets all run on that clock. The window test instead counts the requests
 * its server received.
 */
#include "game/ClientFixture.h"

#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "game/controller/server/ClientToServer.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllMiniGame.h"
#include "game/view/minigame/vevido/ScreenMiniGameVevIdo.h"
#include "game/view/minigame/vevido/VevIdoBanPhimAo.h"
#include "game/view/minigame/vevido/VevIdoBat.h"
#include "game/view/minigame/vevido/VevIdoChat.h"
#include "game/view/minigame/vevido/VevIdoCore.h"
#include "game/view/minigame/vevido/VevIdoCountDownTime.h"
#include "game/view/minigame/vevido/VevIdoInputMoney.h"
#include "game/view/widget/SlotHKMoneyWin.h"

#include <string>

using namespace game;

namespace {
/// Visible, and so are all its ancestors.
bool shown(const eng::Node& node) {
    // Walks up to the root because a key on the hidden keypad page can still have its own flag
    // set; only a hidden ancestor tells that it is out of sight.
    for (const eng::Node* n = &node; n; n = n->parent())
        if (!n->visible()) return false;
    return true;
}

// Indexes 0, 3, 6 and so on are Xỉu and the rest Tài, so a test can tell from a row's first
// entries which record the row starts at.
eng::Json records(int count) {
    eng::Json out = eng::Json::array();
    for (int i = 0; i < count; ++i) out.push_back(i % 3 ? "SELECTION_TAI|[4 4 4]" : "SELECTION_XIU|[1 2 3]");
    return out;
}
} // namespace

/// The keypad alone: what each key announces, and its two pages.
TEST(BetKeypad, AnnouncesEachKeyAndSwitchesPagesWithoutAWord) {
    eng::Context context;
    eng::Headless headless{1136, 640};
    auto pad = headless.stage().addChild<VevIdoBanPhimAo>();
    std::vector<eng::Json> heard;
    eng::Owner owner;
    // The type is captured by value, so each listener labels its entries with its own event, and
    // one list keeps the order across all three.
    for (auto type : {VevIdoBanPhimAo::DATA, VevIdoBanPhimAo::CANCLE, VevIdoBanPhimAo::COMPLETE})
        pad->addListener(owner, type, [&heard, type](const eng::Event& e) {
            heard.push_back({{"event", std::string(type)}, {"data", e.data}});
        });
    EXPECT_FALSE(pad->numberShown());
    EXPECT_TRUE(shown(pad->otherButton()) && shown(pad->chip(8)));
    EXPECT_FALSE(shown(pad->chipButton()) || shown(pad->key("0")));
    // A chip announces a whole amount as a number under type 1, here 100000. The keys announce
    // their own name as text under type 0, so the receiver can tell an amount from a keystroke.
    headless.tap(pad->chip(4));
    headless.tap(pad->otherButton());
    EXPECT_TRUE(pad->numberShown());
    EXPECT_FALSE(shown(pad->otherButton()) || shown(pad->chip(0)));
    EXPECT_TRUE(shown(pad->chipButton()) && shown(pad->key("1000")) && shown(pad->key("back")));
    EXPECT_TRUE(shown(pad->cancelButton()) && shown(pad->acceptButton()));
    // The keypad does no arithmetic: "back" and "1000" go out as they are, and editing the amount
    // is left to whoever listens.
    for (const char* key : {"7", "back", "1000"}) headless.tap(pad->key(key));
    headless.tap(pad->chipButton());
    EXPECT_FALSE(pad->numberShown());
    headless.tap(pad->cancelButton());
    headless.tap(pad->acceptButton());
    // The whole list is compared, so an event sent by either page switch, or a missing or
    // reordered one, fails the test.
    const std::vector<eng::Json> expected = {
        {{"event", "sendDataBanPhim"}, {"data", {{"type", 1}, {"value", 100000}}}},
        {{"event", "sendDataBanPhim"}, {"data", {{"type", 0}, {"value", "7"}}}},
        {{"event", "sendDataBanPhim"}, {"data", {{"type", 0}, {"value", "back"}}}},
        {{"event", "sendDataBanPhim"}, {"data", {{"type", 0}, {"value", "1000"}}}},
        {{"event", "cancle_banphim"}, {"data", nullptr}},
        {{"event", "complete_banphim"}, {"data", nullptr}},
    };
    EXPECT_EQ(heard, expected);
    EXPECT_TRUE(pad->visible()) << "the keypad neither hides nor resets itself";
}

/// The panel on the stage without a link: its records are handed to it as the server would.
struct OlderPanel : ::testing::Test {
    test::ClientFixture client;
    eng::Ref<VevIdoCore> core;

    void SetUp() override {
        client.startLayers();
        // The tests rely on both values: 30'000 is the cap for a typed stake, and 77 is the key
        // under which the player's own bets are looked up in myBetInfo.
        MainData::getInstall().player().money = 30'000;
        MainData::getInstall().player().player_id = 77;
        core = client.headless.stage().addChild<VevIdoCore>();
    }
    // Takes the panel off the stage while the client still exists. The members are destroyed after
    // this, core before client, as they are declared the other way round.
    void TearDown() override { core->removeFromParent(); }
    // Pumping 0 processes the message without advancing the clock, so the timing tests can add up
    // their own pumps exactly.
    void push(const eng::Json& message) {
        ClientToServer::getInstall().dispatch(ClientToServer::DATA, message);
        client.pump(0);
    }
    void record(const eng::Json& data) { push({{"method", "VevidoUpdateMatchInfoForAll"}, {"data", data}}); }
    // The keys sit on the number page, so callers open it with otherButton first.
    void keys(std::initializer_list<const char*> values) {
        for (const char* v : values) client.headless.tap(core->keypad().key(v));
    }
};

// The first record leaves out NOPlayersOnXiu, which must read 0, and gives 75 seconds, which must
// read 01:15. The later parts reuse the same panel, so what an earlier record left behind is part
// of each check.
TEST_F(OlderPanel, ShowsEachRecordAndAResultItsSumNames) {
    record({{"phase", "PHASE_1_BET"},
            {"remainingBetDuration", 75},
            {"NOPlayersOnTai", 3},
            {"moneyOnTai", 1'250'000},
            {"moneyOnXiu", 40'000},
            {"myBetInfo", {{"77", {{"SELECTION_TAI", 2000}, {"SELECTION_XIU", 0}}}}},
            {"vevidoHistory", records(20)}});
    EXPECT_EQ(core->text(VevIdoCore::Status), "Mời các bài thủ đặt cược.");
    EXPECT_EQ(core->countDown().text(), "01:15");
    EXPECT_EQ(core->text(VevIdoCore::PlayersTai), "3");
    EXPECT_EQ(core->text(VevIdoCore::PlayersXiu), "0");
    EXPECT_EQ(core->text(VevIdoCore::MoneyTai), "1.250.000");
    EXPECT_EQ(core->text(VevIdoCore::StakeTai), "2.000");
    // Indexes 0 to 13 hold finished matches and 14 the "wait" mark, so of 20 records the oldest
    // six drop out.
    const auto row = core->historyRow();
    // Records 7 to 20: the 7th (index 6) is Xỉu, the 8th Tài.
    EXPECT_EQ(row[0], "xiu");
    EXPECT_EQ(row[1], "tai");
    EXPECT_EQ(row[14], "wait");
    client.pump(1000);
    EXPECT_EQ(core->countDown().text(), "01:14");

    // A record without totals or own bets: the totals read 0, the stakes stay.
    record({{"phase", "PHASE_2_REFUND"}, {"myBetInfo", {{"99", {{"SELECTION_TAI", 5}}}}}});
    EXPECT_EQ(core->text(VevIdoCore::Status), "Hệ thống đang cân cửa.");
    EXPECT_EQ(core->text(VevIdoCore::MoneyTai), "0");
    // The record's only bet entry is under 99 and the player is 77, so the 2.000 from the first
    // record stands.
    EXPECT_EQ(core->text(VevIdoCore::StakeTai), "2.000");

    struct Case {
        std::vector<int> dice;
        const char* status;
        VevIdoSide side;
    };
    // The two sums sit on either side of the border: 4+5+2 = 11 is the lowest Tài and 3+3+4 = 10
    // the highest Xỉu.
    for (const Case& c : {Case{{4, 5, 2}, "Tổng điểm 11 - TÀI", VevIdoSide::Tai},
                          Case{{3, 3, 4}, "Tổng điểm 10 - XỈU", VevIdoSide::Xiu}}) {
        // Each case starts from a reset room, since the second one expects the Tài effect of the
        // first to be gone.
        core->resetRoom();
        record({{"phase", "PHASE_3_RESULT"}, {"shakingResult", c.dice}, {"myEndMatchWinningMoney", 3900}});
        EXPECT_EQ(core->text(VevIdoCore::Status), c.status);
        EXPECT_TRUE(core->winEffect(c.side).visible() && core->winEffect(c.side).isPlaying());
        EXPECT_FALSE(core->winEffect(c.side == VevIdoSide::Tai ? VevIdoSide::Xiu : VevIdoSide::Tai).visible());
        EXPECT_TRUE(core->moneyWin().visible());
        EXPECT_EQ(core->bowl().faces()[0], c.dice[0]);
    }
    // The cover takes time to move, so its open position is read only after 300 ms.
    client.pump(300);
    EXPECT_FLOAT_EQ(core->bowl().cover().y(), VevIdoBat::kCoverOpen.y);

    // Damaged results show nothing and arm no reset.
    core->resetRoom();
    // Three kinds of damage: too few faces, a face above 6, and text where an array belongs.
    for (const eng::Json& dice : {eng::Json({1, 2}), eng::Json({1, 7, 2}), eng::Json("4 5 6")})
        record({{"phase", "PHASE_3_RESULT"}, {"shakingResult", dice}});
    // The good results above armed resets due after 4 s and only 300 ms have passed, so a count of
    // 0 also shows that resetRoom drops those still waiting.
    EXPECT_EQ(core->resetsPending(), 0u);
    EXPECT_EQ(core->text(VevIdoCore::Status), "");
}

// Each record restarts one 5 s timer. The records come at 0 and 3 s, so the request is due at 8 s:
// at 7 s there is none, and at 8.1 s it has gone out.
TEST_F(OlderPanel, AsksAgainFiveSecondsAfterTheLastRecordOnly) {
    record({{"phase", "PHASE_1_BET"}});
    client.pump(3000);
    record({{"phase", "PHASE_1_BET"}});
    // Emptied so that a request logged earlier cannot satisfy or spoil the checks below.
    client.logLines.clear();
    client.pump(4000);
    EXPECT_FALSE(client.logged("VevidoGetInfo")) << "the second record put the request off";
    client.pump(1100);
    EXPECT_TRUE(client.logged("VevidoGetInfo"));
    EXPECT_FALSE(core->pollPending()) << "and nothing more until the next record";
    // A start notice carries no state: it sets the bowl shaking but does not arm the poll as a
    // record does.
    push({{"method", "VevidoNotifyStartGame"}, {"data", nullptr}});
    EXPECT_FALSE(core->pollPending());
    EXPECT_TRUE(core->bowl().shaking());
    client.pump(2300);
    EXPECT_FALSE(core->bowl().shaking()) << "a shake lasts 2.2 s";
}

// Runs on one timeline: countdown from 2 at 0 s, results at 1 s, 00:00 at 2 s, empty at 3 s,
// resets at 5 s. A betting record at 3 s is therefore still inside the old round, and one at 5.2 s
// belongs to the new one.
TEST_F(OlderPanel, AResultResetsFourSecondsLaterAndOnlyThenDoesANewCountdownStart) {
    record({{"phase", "PHASE_1_BET"}, {"remainingBetDuration", 2}});
    client.pump(1000);
    record({{"phase", "PHASE_3_RESULT"}, {"shakingResult", {6, 6, 6}}});
    record({{"phase", "PHASE_3_RESULT"}, {"shakingResult", {6, 6, 6}}});
    // Repeated results are not merged here; each arms its own reset, and both must have run before
    // the count is 0 again.
    EXPECT_EQ(core->resetsPending(), 2u);
    EXPECT_EQ(core->bowl().die(0).texture(), BaseScreen::getTexture("VevIdoXucSac6"));
    client.pump(1000);
    EXPECT_EQ(core->countDown().text(), "00:00");
    client.pump(1000);
    EXPECT_EQ(core->countDown().text(), "") << "a tick at 0 empties it";

    record({{"phase", "PHASE_1_BET"}, {"remainingBetDuration", 30}});
    EXPECT_EQ(core->countDown().text(), "") << "the round before the reset";
    client.pump(2200);
    EXPECT_EQ(core->resetsPending(), 0u);
    EXPECT_FALSE(core->ktShowDat);
    record({{"phase", "PHASE_1_BET"}, {"remainingBetDuration", 30}});
    EXPECT_EQ(core->countDown().text(), "00:30");
    EXPECT_EQ(core->historyRow()[0], "") << "no history yet";
    // One record has two faces and the other is a number. Both are left out, so the row holds no
    // match and the "wait" mark moves up to index 0.
    record({{"vevidoHistory", eng::Json::array({"SELECTION_TAI|[1 1]", 5})}});
    EXPECT_EQ(core->historyRow()[0], "wait") << "unreadable records are skipped";
    EXPECT_EQ(core->historyRow()[1], "");
}

// Goes through the keypad by taps alone, so the panel's handling of the announced keys and chips
// is covered along with the buttons. The balance is the 30'000 from SetUp until the last step sets
// it to 0.
TEST_F(OlderPanel, TypesAStakeOnTheKeypadCappedAtTheBalanceAndSendsIt) {
    client.headless.tap(core->betButton(VevIdoSide::Xiu));
    ASSERT_TRUE(core->keypad().visible());
    EXPECT_FALSE(core->keypad().numberShown());
    // The side's own text is emptied while the separate amount label shows the stake being
    // entered.
    EXPECT_EQ(core->text(VevIdoCore::BetXiu), "");
    EXPECT_TRUE(core->amountLabel().visible());
    EXPECT_EQ(core->amountLabel().text(), "0");
    client.headless.tap(core->keypad().otherButton());
    keys({"5", "1000"});
    EXPECT_EQ(core->amountLabel().text(), "5.000");
    // The digit is appended, 5000 * 10 + 2 = 50002, and the result is then lowered to the balance;
    // the key is not refused.
    keys({"2"});
    EXPECT_EQ(core->amountLabel().text(), "30.000") << "50.002 is above the balance";

    // Choosing again starts afresh on the chip page.
    client.headless.tap(core->betButton(VevIdoSide::Tai));
    EXPECT_FALSE(core->keypad().numberShown());
    // Moving to Tài puts the Xỉu text back to "0", so one side at a time is being edited.
    EXPECT_EQ(core->text(VevIdoCore::BetXiu), "0");
    EXPECT_TRUE(core->ktDatTai);
    client.headless.tap(core->keypad().chip(1));
    EXPECT_EQ(core->amountLabel().text(), "5.000");

    // The link is down here, so what is sent is what the link was asked to send.
    client.logLines.clear();
    client.headless.tap(core->keypad().acceptButton());
    EXPECT_TRUE(client.logged("\"method\":\"VevidoAddBet\"")) << "the request goes to the link";
    EXPECT_TRUE(client.logged("\"selection\":\"SELECTION_TAI\""));
    // The label's dots are display only; the request carries the plain number.
    EXPECT_TRUE(client.logged("\"moneyValue\":5000"));
    EXPECT_FALSE(core->keypad().visible());
    EXPECT_EQ(core->text(VevIdoCore::BetTai), "0");

    // Backspace on the starting 0 leaves nothing, and accepting then stakes 0.
    client.headless.tap(core->betButton(VevIdoSide::Tai));
    client.headless.tap(core->keypad().otherButton());
    keys({"back"});
    EXPECT_EQ(core->amountLabel().text(), "0");
    client.logLines.clear();
    client.headless.tap(core->keypad().acceptButton());
    EXPECT_TRUE(client.logged("\"moneyValue\":0"));

    // With nothing to stake the button offers a top-up instead.
    MainData::getInstall().player().money = 0;
    // The balance is looked at when the button is tapped, before the keypad opens, so changing it
    // just before is enough.
    client.headless.tap(core->betButton(VevIdoSide::Tai));
    EXPECT_FALSE(core->keypad().visible());
    EXPECT_NE(ControllDialog::getInstall().shown("nap_tien"), nullptr);
}

TEST_F(OlderPanel, TheChatShowsTheKeptHistoryOnceAndThePushesWhileOpen) {
    // The name ends at the first bar, the text at the second, and the rest is dropped. An entry
    // without a bar and one that is not text are skipped, which leaves two lines of four.
    record({{"ChatHistory", eng::Json::array({"an|xin <b>chào</b>|rest", "nobar", 12, "bình|ok"})}});
    client.headless.tap(core->chatButton());
    VevIdoChat& chat = core->chatWindow();
    ASSERT_TRUE(chat.onStage());
    ASSERT_EQ(chat.lineCount(), 2);
    EXPECT_EQ(chat.line(0), "an :\nxin <b>chào</b>");
    push({{"method", "VevidoChat"}, {"data", {{"senderName", "tý"}, {"message", "hi"}}}});
    // A sender that is not text drops the push, so the count goes from 2 to 3 and not to 4.
    push({{"method", "VevidoChat"}, {"data", {{"senderName", 5}, {"message", "x"}}}});
    EXPECT_EQ(chat.lineCount(), 3);

    client.headless.tap(chat.closeButton());
    // The window leaves the stage during the pump, not necessarily within the tap. The chat
    // reference stays usable, as the panel shows the same object again when it is reopened.
    client.pump(0);
    EXPECT_FALSE(chat.onStage());
    push({{"method", "VevidoChat"}, {"data", {{"senderName", "lost"}, {"message", "gone"}}}});
    client.headless.tap(core->chatButton());
    // Reopening starts from the kept history alone, so the line pushed by "tý" while it was open
    // is gone too.
    EXPECT_EQ(chat.lineCount(), 2) << "the kept history once, and no push from while it was closed";

    client.logLines.clear();
    chat.send();
    EXPECT_FALSE(client.logged("VevidoChat")) << "an empty field sends nothing";
    EXPECT_EQ(chat.lineCount(), 2);
}

// No record is pushed by hand here: the status, history and running poll must all come from the
// server's answer to the panel's own request.
TEST(OlderPanelWindow, OpensFromTheLayerPlaysTheStandinsMatchAndEndsWithItsClose) {
    test::ClientFixture client;
    client.startLayers();
    client.login();
    auto& layer = ControllMiniGame::getInstall();
    layer.addVevIdo();
    client.pump(200);
    auto* window = dynamic_cast<ScreenMiniGameVevIdo*>(layer.window(ScreenMiniGameVevIdo::ATLAS));
    ASSERT_TRUE(window && window->core());
    VevIdoCore& core = *window->core();
    EXPECT_FALSE(core.text(VevIdoCore::Status).empty()) << "the state request is answered";
    EXPECT_EQ(core.historyRow()[14], "wait");
    EXPECT_TRUE(core.pollPending());

    // Counts what reached the server, not what was logged; each comparison adds 0 or 1.
    const auto asked = [&] {
        std::size_t n = 0;
        for (const auto& m : client.server.received()) n += eng::JsonView(m)["method"].str() == "VevidoGetInfo";
        return n;
    };
    // Taken before the close, because window and core point at destroyed objects afterwards and
    // only the weak reference may still be asked.
    eng::WeakRef<ScreenMiniGameVevIdo> gone(window);
    client.headless.tap(core.closeButton());
    client.pump();
    EXPECT_EQ(layer.window(ScreenMiniGameVevIdo::ATLAS), nullptr);
    EXPECT_FALSE(gone.get());
    const std::size_t before = asked();
    // Six times the 5 s poll delay, so a timer that outlived the panel would show.
    client.pump(30'000);
    EXPECT_EQ(asked(), before) << "a closed panel asks nothing more";
}
