/*
 * Follows the slot with the pick-a-board bonus, where the order and timing of server pushes decide
 * what the player sees. A bonus opens a pick dialog over the reels, a tap or auto mode sends the
 * choice, and the result status is held back until the reveal has been seen. Tests therefore pump
 * to just before and just after each wait, counting the 50 ms that press() adds. The listener in
 * HoodClient records when a status gets through to the views, which is later than its arrival when
 * it was held.
 */
#include "game/view/slotgame/SlotClient.h"

#include "game/controller/event/EventGame.h"
#include "game/controller/game/minigame/ControllSlotRiDaRovorIvevOd.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/slotgame/ridarovorivevod/RiDaRovorIvevOdCore.h"
#include "game/view/slotgame/ridarovorivevod/RiDaRovorIvevOdItemSlot.h"
#include "game/view/slotgame/ridarovorivevod/RiDaRovorIvevOdMiniGame.h"

#include <algorithm>
#include <set>

using namespace game;

namespace {

constexpr const char* kGrid = "[[1,6,2],[3,6,4],[5,6,1],[2,6,3],[4,1,5]]";

/// The client on the Vo Va Zadad Uzuz Ar screen, against the stand-in's "slotax1to5".
struct HoodClient : SlotClient {
    eng::Owner owner;
    /// The status pushes that reached the views, by the time they did.
    std::vector<eng::Millis> statusesAt;

    // Repeats the first steps of the base SetUp instead of calling it, since that would open Vu Va
    // Dar first. The listener is added after the screen is open, so statuses passed on during the
    // opening are not recorded.
    void SetUp() override {
        client.startLayers();
        client.login();
        open(ConfigNameScreen::SLOT_ZUVUZ);
        EventGame::getInstall().addListener(owner, EventGame::CHANGE_DATA_SCREEN, [this](const eng::Event& e) {
            if (e.view()["type"].str() == "SlotUpdateMatchStatus") statusesAt.push_back(client.context.clock().now());
        });
    }
    // Null while no pick is shown, so tests use it to tell whether the dialog is open; it is asked
    // again after time has passed.
    static RiDaRovorIvevOdMiniGame* pick() {
        return dynamic_cast<RiDaRovorIvevOdMiniGame*>(ControllScreenDialog::getInstall().shown("mini_game_zuvuz"));
    }
    // The multiplier, 1 to 5, decides which icon the chosen place reveals. The press has already
    // used 50 ms when this returns.
    void spinWithBonus(int multiplier) {
        client.server.fixNextDeal(
            "slotax1to5", {{"slotResult", eng::Json::parse(kGrid)}, {"bonus", true}, {"multiplier", multiplier}});
        press(panel()->spinButton());
    }
    // Sends a bonus status over the newest link, whether or not a spin is running.
    void push(const eng::Json& data) {
        client.server.pushRaw(client.server.links().back(),
                              {{"method", "Ag1RandomX1to5UpdateAgStatus"}, {"data", data}});
        client.pump(20);
    }
};

// Unlike a spin button, the stake stays usable while the reels turn: three steps up from 25 reach
// 250, or 5'000 over twenty lines. Each kind of request carries its own fixed callId.
TEST_F(HoodClient, ItsStakeChangesDuringASpinForTheNextOne) {
    ASSERT_EQ(sent("Slotax1to5ChooseMoneyPerLine").size(), 1u);
    EXPECT_EQ(sent("Slotax1to5ChooseMoneyPerLine")[0]["callId"].str(), "144");
    ASSERT_EQ(sent("Slotax1to5ChoosePaylines").size(), 1u);
    EXPECT_EQ(sent("Slotax1to5ChoosePaylines")[0]["callId"].str(), "146");
    client.server.fixNextDeal("slotax1to5", {{"slotResult", eng::Json::parse(kGrid)}, {"bonus", false}});
    press(panel()->spinButton());
    ASSERT_EQ(sent("Slotax1to5Spin").size(), 1u);
    EXPECT_EQ(sent("Slotax1to5Spin")[0]["callId"].str(), "145");
    for (int i = 0; i < 3; ++i) press(panel()->betUpButton());
    EXPECT_TRUE(panel()->ktPlay());
    EXPECT_EQ(panel()->currentBet(), 250);
    EXPECT_EQ(panel()->totalBet(), 5'000);
    EXPECT_EQ(panel()->jackpotCode(), "SLOTAX1TO5_JACKPOT_CODE_MEDIUM");
    EXPECT_EQ(sent("Slotax1to5ChooseMoneyPerLine").back()["data"]["moneyPerLine"].i64(), 250);
    // Without a bonus both phases reach the reels at once.
    client.pump(3'000);
    ASSERT_EQ(statusesAt.size(), 2u);
    EXPECT_EQ(panel()->reels().list_wheels()[2]->get(1), 5);
    EXPECT_TRUE(dynamic_cast<RiDaRovorIvevOdItemSlot&>(panel()->reels().cell(0, 1)).playing());
}

// From the press, the dialog is due after 0.3 + 3.2 = 3.5 s. The checks fall at 3.35 s, when it
// must be closed, and at 3.65 s, when it must be open.
TEST_F(HoodClient, ABonusOpensItsPickRevealsTheTappedBoardAndTheResultComesAfter) {
    spinWithBonus(3);
    client.pump(3'300); // the bonus starts 0.3 s after the symbols; the pick opens 3.2 s later
    EXPECT_EQ(pick(), nullptr);
    client.pump(300);
    ASSERT_NE(pick(), nullptr);
    EXPECT_FALSE(pick()->autoPick());
    client.pump(5'000); // without auto-spin the pick waits
    EXPECT_TRUE(sent("Slotax1to5Choose").empty());
    EXPECT_TRUE(panel()->ktPlay());

    // Both taps go out before any time is pumped, so both requests are sent before a reveal can
    // hide the boards.
    pick()->board("bo_song").dispatch(eng::events::TRIGGERED);
    pick()->board("dong_co").dispatch(eng::events::TRIGGERED); // the last tap counts
    client.pump(100);
    ASSERT_EQ(sent("Slotax1to5Choose").size(), 2u);
    EXPECT_EQ(sent("Slotax1to5Choose")[0]["callId"].str(), "147");
    auto* d = pick();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->board("dong_co").visible());
    EXPECT_EQ(d->item("dong_co").icon(), "CBQKDX3");
    EXPECT_TRUE(d->item("dong_co").background().visible());
    // The four places not chosen show the other multipliers, marked with a final t. Their order is
    // not fixed, so they are compared as a set.
    std::set<std::string> others;
    for (auto place : {"bia_rung", "bo_song", "loi_mon", "vuon_hoa"}) {
        others.insert(d->item(place).icon());
        EXPECT_FALSE(d->item(place).background().visible()) << place;
    }
    EXPECT_EQ(others, (std::set<std::string>{"CBQKDX1t", "CBQKDX2t", "CBQKDX4t", "CBQKDX5t"}));

    // The winnings came 0.3 s after the reveal; they reach the reels 2 s after they came.
    const std::size_t before = statusesAt.size();
    // About 2 s after the taps the dialog has closed, but the winnings are due only at 0.3 + 2 =
    // 2.3 s; the next 500 ms pass that point.
    client.pump(1'900);
    EXPECT_EQ(pick(), nullptr);
    EXPECT_EQ(statusesAt.size(), before);
    client.pump(500);
    EXPECT_EQ(statusesAt.size(), before + 1);
    EXPECT_NE(panel()->winLabel().text(), "0");
}

TEST_F(HoodClient, InAutoModeTheBonusRunsToItsEndWithoutATap) {
    spinWithBonus(5);
    // Called directly because press() would add another 50 ms to the timing below.
    panel()->_clickAuto(); // on while the spin runs: no second spin yet
    client.pump(3'600);
    ASSERT_NE(pick(), nullptr);
    EXPECT_TRUE(pick()->autoPick());
    // The dialog is due at 3.5 s and 3.65 s have passed. This brings its age to 1.95 s, just short
    // of the 2 s wait, and the following 200 ms pass it.
    client.pump(1'800); // it opened about 0.1 s ago; the pick goes 2 s after it opened
    EXPECT_TRUE(sent("Slotax1to5Choose").empty());
    client.pump(200);
    ASSERT_EQ(sent("Slotax1to5Choose").size(), 1u);
    client.pump(100);
    auto* d = pick();
    ASSERT_NE(d, nullptr);
    int chosen = 0;
    for (auto place : {"bia_rung", "bo_song", "dong_co", "loi_mon", "vuon_hoa"})
        chosen += d->item(place).icon() == "CBQKDX5";
    EXPECT_EQ(chosen, 1); // a place drawn at random shows the server's multiplier
    client.pump(6'000);
    EXPECT_EQ(sent("Slotax1to5Spin").size(), 2u); // the next spin followed the result
    // Switches auto mode off again so that it starts no further spin.
    panel()->_clickAuto();
}

// A missing result, 7 and 0 all lie outside the multipliers 1 to 5. The board then stays covered,
// but the dialog must still close within about 2 s, or it would block the screen.
TEST_F(HoodClient, AResultNoBoardCanShowRevealsNothingAndThePickStillCloses) {
    for (const eng::Json& status : {eng::Json{{"isFinished", true}}, eng::Json{{"isFinished", true}, {"result", 7}},
                                    eng::Json{{"isFinished", true}, {"result", 0}}}) {
        ControllScreenDialog::getInstall().addMiniGameZUVUZ();
        client.pump(50);
        ASSERT_NE(pick(), nullptr);
        push(status);
        EXPECT_TRUE(pick()->board("loi_mon").visible()) << status.dump();
        EXPECT_FALSE(pick()->item("loi_mon").visible()) << status.dump();
        client.pump(1'950);
        EXPECT_EQ(pick(), nullptr) << status.dump();
    }
}

TEST_F(HoodClient, AStatusWithoutIsFinishedCountsAsAFinishedBonus) {
    auto& controller = dynamic_cast<ControllSlotRiDaRovorIvevOd&>(
        *dynamic_cast<ScreenSlot20*>(ControllScreen::getInstall().currentScreen())->controller());
    // With no isFinished in the data, the bonus counts as over, and the result status that follows
    // is held for 2 s: still absent after 1.9 s, passed on by 2.1 s.
    push({{"result", 2}});
    EXPECT_TRUE(controller.ktEndMiniGame());
    client.server.pushRaw(client.server.links().back(),
                          {{"method", "SlotUpdateMatchStatus"}, {"data", {{"Phase", "PHASE_4_RESULT"}}}});
    client.pump(1'900);
    EXPECT_TRUE(statusesAt.empty());
    client.pump(200);
    EXPECT_EQ(statusesAt.size(), 1u);
    press(panel()->spinButton()); // a new spin passes its status on at once again
    EXPECT_FALSE(controller.ktEndMiniGame());
}

// Leaves several waits pending at once: a bonus that would open its pick and a result that is
// being held. One second is shorter than both the 3.2 s opening and the 2 s hold, so neither has
// run out when the screen changes, and the 6 s after it outlast both.
TEST_F(HoodClient, TheWaitsEndWithTheScreen) {
    push({{"isFinished", false}});
    push({{"isFinished", true}, {"result", 4}});
    client.server.pushRaw(client.server.links().back(),
                          {{"method", "SlotUpdateMatchStatus"}, {"data", {{"Phase", "PHASE_4_RESULT"}}}});
    push({{"isFinished", false}});
    client.pump(1'000);
    ControllScreen::getInstall().changeScreen(ConfigNameScreen::SELECT_GAME);
    client.pump(6'000);
    EXPECT_EQ(pick(), nullptr); // no bonus over the home screen
    EXPECT_TRUE(statusesAt.empty());
}

} // namespace
