/*
 * Tests the full window and its companions (chat, bet chooser, daily top and statistics) after a
 * real login, with requests answered by the test server. Taps go in at one end, and the checks
 * look at the messages the server received and the figures that came back. Closing a window
 * destroys it, so the helpers look it up afresh, and weak references show that nothing keeps it
 * alive. The last tests build a row and the statistics picture directly, without any window.
 */
#include "game/ClientFixture.h"

#include "engine/display/Image.h"
#include "engine/ui/Button.h"

#include "engine/ui/TextInput.h"
#include "game/Config/ConfigGameCode.h"
#include "game/controller/event/EventGame.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllLoading.h"
#include "game/view/ControllMiniGame.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/ScreenSize.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoChat.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoChooseMoney.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoCore.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoItemTop.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoScreen.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoSoiCau.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoTop.h"
#include "game/view/minimenu/MiniMenuButton.h"

#include <algorithm>
#include <ctime>

using namespace game;

/// The client logged in against the stand-in, whose Ror Ere matches run on the client's clock.
struct RorEre : ::testing::Test {
    test::ClientFixture client;

    void SetUp() override {
        client.startLayers();
        client.login(true);
    }
    // Null when no window is open or it is of another class. Look it up again after each close,
    // since an old pointer is then dead.
    static VevIdoKavoScreen* window() {
        return dynamic_cast<VevIdoKavoScreen*>(ControllMiniGame::getInstall().window(ConfigGameCode::TAI_XIU));
    }
    static VevIdoKavoChat* chat() {
        return dynamic_cast<VevIdoKavoChat*>(ControllDialog::getInstall().shown(ControllDialog::CHAT_VEVIDO));
    }
    // Returns only the data part of each matching message, in the order received, so both the
    // number of requests and their contents can be checked.
    [[nodiscard]] std::vector<eng::Json> sent(std::string_view method) const {
        std::vector<eng::Json> out;
        for (const auto& m : client.server.received())
            if (eng::JsonView(m)["method"].str() == method) out.push_back(m["data"]);
        return out;
    }
};

TEST_F(RorEre, TheLoginOpensAWindowThatPlaysTheServersMatchAndEndsWithItsClose) {
    // Gives the atlas time to load and the first state answer time to arrive; before that the
    // window has no core to test.
    client.pump(200);
    auto* w = window();
    ASSERT_TRUE(w && w->core());
    EXPECT_EQ(sent("VevidoGetInfo").size(), 1u) << "one state request when the controller starts";
    EXPECT_FALSE(w->core()->ktFirst);
    EXPECT_TRUE(w->core()->ktPlay) << "the stand-in's first match takes bets";
    ASSERT_NE(chat(), nullptr);
    EXPECT_GT(chat()->lineCount(), 0);
    EXPECT_FALSE(w->chooseMoney()->visible());

    // A bet through the chooser reaches the server, and the server's figures come back.
    const std::int64_t before = MainData::getInstall().player().money;
    client.headless.tap(w->core()->box(VevIdoSide::Xiu));
    EXPECT_TRUE(w->chooseMoney()->visible());
    client.headless.tap(w->chooseMoney()->chip(1)); // 2K
    client.headless.tap(w->chooseMoney()->okButton());
    client.pump(200);
    EXPECT_FALSE(w->chooseMoney()->visible());
    // The chooser's amount travels as "money" on the event bus and reaches the server as
    // "moneyValue".
    const auto bets = sent("VevidoAddBet");
    ASSERT_EQ(bets.size(), 1u);
    EXPECT_EQ(eng::JsonView(bets[0])["selection"].str(), "SELECTION_XIU");
    EXPECT_EQ(eng::JsonView(bets[0])["moneyValue"].i64(), 2000);
    EXPECT_EQ(w->core()->text(VevIdoKavoCore::BetXiu), "2.000");
    EXPECT_EQ(MainData::getInstall().player().money, before - 2000);

    // Closed in mid-shake: the window, its chat and its timers go, and nothing more is asked.
    while (!w->core()->ktShowEnd && client.context.clock().now() < 60'000) client.pump(250);
    ASSERT_TRUE(w->core()->ktShowEnd);
    client.pump(500);
    // From the close on, w points at a destroyed window; only this reference may still be asked.
    eng::WeakRef<VevIdoKavoScreen> gone(w);
    client.headless.tap(w->core()->closeButton());
    client.pump();
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(chat(), nullptr);
    EXPECT_FALSE(gone.get()) << "nothing holds a closed window";
    EXPECT_TRUE(ControllMiniGame::getInstall().button().visible());
    const std::size_t asked = sent("VevidoGetInfo").size();
    // Ten times the table's 3 s poll delay, long enough for a leftover timer to fire.
    client.pump(30'000);
    EXPECT_EQ(sent("VevidoGetInfo").size(), asked);

    // Opened again it is a new window, and the chat opens with its first update.
    ControllMiniGame::getInstall()._showVevIdo();
    client.pump(200);
    // Looked up again because the earlier pointer belonged to the closed window.
    ASSERT_TRUE(window() && window()->core());
    EXPECT_NE(chat(), nullptr);
}

// The window exists at once, while its content waits for the atlas. Removing it in between means
// that the end of the load finds no window, yet it must still take the loading overlay down.
TEST_F(RorEre, ClosedWhileItsAtlasLoadsTheWindowBuildsNothingAndTakesTheOverlayDown) {
    ControllMiniGame::getInstall()._showVevIdo();
    auto* w = window();
    ASSERT_NE(w, nullptr);
    ControllMiniGame::getInstall().removeWindow(ConfigGameCode::TAI_XIU);
    // Counted after the removal and compared later, so requests made by the login itself do not
    // matter.
    const std::size_t asked = sent("VevidoGetInfo").size();
    client.pump(500);
    EXPECT_EQ(sent("VevidoGetInfo").size(), asked);
    EXPECT_FALSE(ControllLoading::getInstall().isLoading());
}

TEST_F(RorEre, TheChooserCapsAtTheBalanceAndKeepsItsPage) {
    client.pump(200);
    ASSERT_TRUE(window() && window()->chooseMoney());
    // Safe to hold by reference here because the window stays open for the whole test.
    auto& chooser = *window()->chooseMoney();
    std::vector<std::int64_t> reported;
    eng::Owner owner;
    chooser.addListener(owner, VevIdoKavoChooseMoney::CHANGE_MONEY,
                        [&](const eng::Event& e) { reported.push_back(e.view()["money"].i64()); });
    chooser.setVisible(true);
    MainData::getInstall().player().money = 150'000;
    client.headless.tap(chooser.chip(3)); // 10K
    client.headless.tap(chooser.otherButton());
    EXPECT_TRUE(chooser.keypadShown());
    client.headless.tap(chooser.key(5)); // 5
    // The digit is appended to the chip's amount: 10'000 * 10 + 5 = 100'005, still under the
    // balance of 150'000.
    EXPECT_EQ(chooser.currentMoney(), 100'005);
    client.headless.tap(chooser.backButton());
    client.headless.tap(chooser.chip(3));
    // Tapping the chip that is already chosen is no change, even though the keypad has altered the
    // amount since, so listeners hear nothing.
    EXPECT_EQ(reported, (std::vector<std::int64_t>{10'000, 100'005})) << "a chosen chip reports nothing again";
    EXPECT_EQ(chooser.chipSelected(), 3) << "and stays chosen";
    MainData::getInstall().player().money = 12'000;
    client.headless.tap(chooser.chip(4));  // 50K
    client.headless.tap(chooser.chip(11)); // all in
    EXPECT_EQ(reported.back(), 12'000);
    // 50K is lowered to the balance, and all in gives the same figure. Both are reported, since a
    // different chip was chosen each time.
    EXPECT_EQ(reported[reported.size() - 2], 12'000);

    client.headless.tap(chooser.otherButton());
    // Clears the amount and the chip but leaves the open page alone, which is why the keypad was
    // opened first.
    chooser.setNoChoose();
    EXPECT_EQ(chooser.currentMoney(), 0);
    EXPECT_EQ(chooser.chipSelected(), -1);
    EXPECT_TRUE(chooser.keypadShown()) << "the page stays";
}

// History and pushes go through the same reading: the name up to the first bar, the text up to the
// second, entries without a bar skipped. Markup stays visible as typed characters and is not
// interpreted.
TEST_F(RorEre, TheChatShowsLinesAsTypedAndSendsWhatWasTyped) {
    ControllDialog::getInstall().addDialogChatVevIdo({"an|xin <b>chào</b>|rest", "nobar", "bình|ok"});
    auto* c = chat();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->lineCount(), 2);
    EXPECT_EQ(c->line(0), "an: xin <b>chào</b>");
    client.push(
        {{"method", "VevidoChat"}, {"data", {{"senderName", "tý"}, {"message", "<font color='#f00'>x</font>"}}}});
    EXPECT_EQ(c->line(c->lineCount() - 1), "tý: <font color='#f00'>x</font>");
    client.push({{"method", "VevidoChat"}, {"data", {{"senderName", 5}}}});

    // Blanks are not the same as empty: three spaces are sent untrimmed. The first send empties
    // the field, so the second adds no message.
    c->field().setText("   ");
    c->send();
    c->send(); // the field is empty now
    client.pump();
    const auto chats = sent("VevidoChat");
    ASSERT_EQ(chats.size(), 1u);
    EXPECT_EQ(eng::JsonView(chats[0])["message"].str(), "   ");
    EXPECT_EQ(eng::JsonView(chats[0])["senderName"].str(), MainData::getInstall().player().display_name);
    EXPECT_EQ(c->field().text(), "");

    const eng::Point at = c->position();
    // Dragged far beyond the left edge, the chat stops where half its width is still on the stage,
    // and its height on the stage does not change.
    client.headless.drag(c->bgChat->localToGlobal({100, 10}),
                         c->bgChat->localToGlobal({100, 10}) + eng::Point{-2000, 0});
    EXPECT_FLOAT_EQ(c->x(), -c->width() / 2) << "kept half on the stage";
    EXPECT_FLOAT_EQ(c->y(), at.y);
}

// Covers a wide, a narrow and the design size. The smaller of the two ratios sets the scale:
// 1024x768 gives 1024/1136 = 0.901 against 768/640 = 1.2, so the chat belongs at about x 45 and y
// 90.
TEST_F(RorEre, AResizeKeepsTheChatBesideTheBowlAtItsPlace) {
    client.pump(200);
    auto* w = window();
    ASSERT_TRUE(w && w->core() && chat());
    struct Size {
        float width, height;
    };
    for (Size size : {Size{1920, 1080}, Size{1024, 768}, Size{1136, 640}}) {
        // Stage, screen size and both scales are set before the event goes out, because the
        // listeners lay themselves out from these values.
        client.headless.stage().setStageSize(size.width, size.height);
        ScreenSize::getInstall() = {size.width, size.height};
        auto& data = MainData::getInstall();
        data.scaleMin = std::min(size.width / 1136, size.height / 640);
        data.scaleMax = std::max(size.width / 1136, size.height / 640);
        EventGame::getInstall().PushEvent(EventGame::RESIZE);
        client.pump(300); // the window follows 0.2 s after the resize
        const auto scale = float(data.scaleMin);
        // Both rectangles are measured in the same frame, so the chat's right edge can be compared
        // with the bowl's left edge.
        const eng::Rect talk = chat()->boundsIn(nullptr), bowl = w->core()->bowl().boundsIn(nullptr);
        EXPECT_FLOAT_EQ(chat()->scaleX(), scale) << size.width;
        EXPECT_NEAR(chat()->x(), 50 * scale, 0.01) << size.width << ": where it opens, at the new scale";
        EXPECT_NEAR(chat()->y(), 100 * scale, 0.01) << size.width;
        EXPECT_LT(talk.x + talk.width, bowl.x) << size.width << ": the chat leaves the bowl in sight";
    }
}

TEST_F(RorEre, TheDailyTopStepsByTheCalendarAndWaitsForItsAnswer) {
    // Noon of 5 March 2026 in UTC: the same day in every zone within eleven hours of it.
    client.context.setCalendar([] { return std::int64_t(1'772'712'000'000); });
    ControllScreenDialog::getInstall().addTopVevIdoKavo();
    auto* top = dynamic_cast<VevIdoKavoTop*>(ControllScreenDialog::getInstall().shown("top_vevido"));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->currentDate, "2026-03-05");
    // The list opens on today, and there is no later day to step to.
    EXPECT_FALSE(top->forwardShown());
    client.pump();
    ASSERT_GE(top->rowCount(), 3);
    // The band alternates by rank: rows 1 and 3 go without, row 2 has it.
    EXPECT_FALSE(top->row(0).bandShown());
    EXPECT_TRUE(top->row(1).bandShown());
    EXPECT_FALSE(top->row(2).bandShown());
    EXPECT_EQ(top->row(0).texts()[0], "1");

    top->back();
    // The arrows are locked until the answer comes, so the date moves back one day and not two.
    top->back(); // before the answer: ignored
    EXPECT_EQ(top->currentDate, "2026-03-04");
    EXPECT_TRUE(top->forwardShown());
    client.pump();
    top->forward();
    client.pump();
    EXPECT_FALSE(top->forwardShown());
    top->forward(); // today is the last day
    top->chooseOrder(false);
    top->chooseOrder(true); // the tabs do not wait
    client.pump();
    auto asked = sent("TopVevido");
    // Five requests: the opening, one back, one forward and two for the tabs. The second back and
    // the forward at today sent nothing, and the two tab requests went out without waiting for
    // each other.
    ASSERT_EQ(asked.size(), 5u);
    EXPECT_EQ(asked[0], (eng::Json{{"TopDate", "2026-03-05"}, {"IsDesc", true}}));
    EXPECT_EQ(asked[1]["TopDate"], "2026-03-04");
    EXPECT_EQ(asked[3]["IsDesc"], false);
    EXPECT_FALSE(top->winnersTab().enabled()) << "the winners are chosen again";
    EXPECT_TRUE(top->losersTab().enabled());

    // A refused answer frees the arrows and keeps the rows.
    const int rows = top->rowCount();
    // The failure path must unlock the arrows as well, or one refusal would leave the list stuck
    // on its day.
    client.server.refuseNext("TopVevido", "busy");
    top->back();
    client.pump();
    EXPECT_FALSE(top->ktLoad);
    EXPECT_EQ(top->rowCount(), rows);

    // Stepping back from the first day of a year has to change month and year, not just the day
    // number.
    EXPECT_EQ(VevIdoKavoTop::dayAt(1'767'268'800'000, -1).text(), "2025-12-31"); // 1 January 2026, noon UTC
}

TEST(RorEreTopRow, ReadsEachColumnAndLeavesAMissingPrizeEmpty) {
    test::ClientFixture client;
    VevIdoKavoItemTop row;
    // The rank comes from the second argument, not from the data. There is no prize entry, so the
    // seventh column must be empty text.
    row.setData(eng::Json{{"username", "<i>kim</i>"},
                          {"peak_win_streak", 7},
                          {"change_money", -1'500'000},
                          {"start_money", 2'500'000},
                          {"finish_money", 1500}},
                2);
    // The change is printed in full with its sign, while the balances are shortened: 2'500'000
    // becomes 2.5M, and 1500 becomes 1K5 with the hundreds after the letter.
    EXPECT_EQ(row.texts(), (std::array<std::string, 7>{"2", "<i>kim</i>", "7", "-1500000", "2.5M", "1K5", ""}));
    EXPECT_TRUE(row.bandShown());
    VevIdoKavoItemTop header;
    header.setTitle();
    EXPECT_EQ(header.texts()[6], "Giải thưởng");
    EXPECT_FALSE(header.bandShown());
}

TEST(RorEreSoiCau, ShowsTheHistoryItWasHandedAndRebuildsTheSamePicture) {
    test::ClientFixture client;
    // An empty history must build both pages without records to draw, leaving the lists empty and
    // the badges at 0.
    VevIdoKavoSoiCau empty(eng::Json::array());
    EXPECT_TRUE(empty.onSoiCau());
    EXPECT_TRUE(empty.picture().road.empty() && empty.picture().grid.empty());
    EXPECT_EQ(empty.picture().badges, (std::array<int, 4>{0, 0, 0, 0}));
    empty.buildThongKe();
    EXPECT_TRUE(empty.picture().sum.empty());

    eng::Json history = eng::Json::array();
    for (int i = 0; i < 40; ++i)
        history.push_back(i % 4 ? "SELECTION_TAI|[6 5 " + std::to_string(1 + i % 6) + "]" : "SELECTION_XIU|[1 2 3]");
    history.push_back("broken");
    VevIdoKavoSoiCau stats(history);
    // A copy, not a reference, so it still holds the first picture after the pages are rebuilt.
    const auto first = stats.picture();
    EXPECT_EQ(first.grid.size(), 40u);
    // The unreadable 41st entry counts nowhere: the grid has 40 cells, and the two side badges add
    // up to the same 40.
    EXPECT_EQ(first.badges[2] + first.badges[3], 40);
    // The road starts with the newest record. Index 39 is Tài with a third face of 1 + 39 % 6 = 4,
    // so its sum is 6+5+4 = 15 and the entry reads T15.
    EXPECT_EQ(first.road.front(), "T" + std::to_string(11 + 1 + 39 % 6));
    stats.buildThongKe();
    EXPECT_FALSE(stats.onSoiCau());
    // The sum chart stops at 26 points although 40 records are readable.
    EXPECT_EQ(stats.picture().sum.size(), 26u);
    stats.chooseChart(2);
    // Chart 2 shows the second die alone, at index 1; chart 0 shows all three together.
    EXPECT_EQ(stats.picture().diceShown, (std::array<bool, 3>{false, true, false}));
    EXPECT_FALSE(stats.chartTab(2).enabled());
    EXPECT_TRUE(stats.chartTab(0).enabled());
    stats.chooseChart(0);
    EXPECT_EQ(stats.picture().diceShown, (std::array<bool, 3>{true, true, true}));
    stats.buildSoiCau();
    // Going back rebuilds the page from the kept history, so road and grid positions must match
    // the first picture and not pile up on it.
    EXPECT_EQ(stats.picture().road, first.road);
    EXPECT_EQ(stats.picture().gridAt, first.gridAt);
}
