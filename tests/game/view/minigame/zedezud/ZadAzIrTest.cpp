#include "game/ClientFixture.h"

#include "engine/core/Context.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Config/ConfigGameCode.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/view/ControllMiniGame.h"
#include "game/view/ControllScreen.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/dialog/DialogTabs.h"
#include "game/view/minigame/zedezud/ScreenMiniGameZadAzIr.h"
#include "game/view/minigame/zedezud/ZadAzIrAvatarDoiThu.h"
#include "game/view/minigame/zedezud/ZadAzIrCore.h"
#include "game/view/minigame/zedezud/ZadAzIrItemChuoi.h"
#include "game/view/minigame/zedezud/ZadAzIrMenuAuto.h"
#include "game/view/minigame/zedezud/ZadAzIrResult.h"
#include "game/view/minigame/zedezud/ZadAzIrThongBao.h"
#include "game/view/minigame/zedezud/ZadAzIrTop.h"
#include "game/view/minigame/zedezud/ZadAzIrWinLose.h"
#include "game/view/widget/SlotHKMoneyWin.h"

#include <algorithm>
#include <tuple>

using namespace game;

namespace {
// These are the positions of the hand buttons, as handButton() takes them.
constexpr int kRock = 0, kPaper = 1, kScissors = 2;
// The id of the other side in pushed matches. It has to differ from the player's own id, since the
// result names both sides by id.
constexpr std::int64_t kBot = 7'000'001;
} // namespace

/// The client logged in against the stand-in, with the Der Er Ez window opened by its game code.
struct DerErEz : ::testing::Test {
    test::ClientFixture client;

    void SetUp() override {
        client.startLayers();
        client.login();
    }
    static ScreenMiniGameZadAzIr* window() {
        return dynamic_cast<ScreenMiniGameZadAzIr*>(ControllMiniGame::getInstall().window(ConfigGameCode::OAN_TU_TI));
    }
    // Removes an open window first and pumps, so that the new one starts with no state from the
    // case before. The core is built only after the atlas has loaded, which the 200 ms cover. The
    // returned reference belongs to the new window, and one from an earlier call must not be used
    // after this.
    ZadAzIrCore& open() {
        ControllMiniGame::getInstall().removeWindow(ConfigGameCode::OAN_TU_TI);
        client.pump();
        ControllMiniGame::getInstall()._showZadAzIr();
        client.pump(200);
        EXPECT_TRUE(window() && window()->core());
        return *window()->core();
    }
    // The log only grows, so its size now is the index of the next message. Take it just before
    // the action to be checked.
    [[nodiscard]] std::size_t mark() const { return client.server.received().size(); }
    /// The methods that the client sent since `from`, leaving out the jackpot poll.
    [[nodiscard]] std::vector<std::string> sentSince(std::size_t from) const {
        std::vector<std::string> out;
        const auto& all = client.server.received();
        for (std::size_t i = from; i < all.size(); ++i) {
            std::string method = eng::JsonView(all[i])["method"].str();
            // The poll runs on its own timer, so its messages would land in the exact lists
            // compared by the tests at unrelated moments.
            if (method != "get_jackpot_data") out.push_back(method);
        }
        return out;
    }
    // Searches from the newest message back and gives an empty value when the method was never
    // sent, which then fails a comparison with real data.
    [[nodiscard]] eng::Json lastData(std::string_view method) const {
        const auto& all = client.server.received();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (eng::JsonView(*it)["method"].str() == method) return (*it)["data"];
        return {};
    }
    // The message carries no callId, so it arrives as one that the server sends by itself and not
    // as the answer to a request.
    void push(std::string_view method, eng::Json data) { client.push({{"method", method}, {"data", std::move(data)}}); }
    static std::int64_t me() { return MainData::getInstall().player().player_id; }
    static std::string text(std::string_view id) { return ControllLanguage::getInstall().getData(id); }
    static std::string notice(const ZadAzIrCore& c) { return c.notice().label().text(); }
    // The chosen stake is recognised by its disabled button, since it cannot be tapped again. The
    // result is -1 when all three are enabled, as with 10,000, which has no button.
    static int chosenStake(const ZadAzIrCore& c) {
        for (int i = 0; i < 3; ++i)
            if (!c.stakeButton(i).enabled()) return i;
        return -1;
    }
};

TEST_F(DerErEz, TheGameCodeOpensAReadyTableThatPlaysTheServersMatchesToTheEnd) {
    ControllScreen::getInstall().changeScreenWithGameCode("zadazir");
    client.pump(200);
    ASSERT_TRUE(window() && window()->core());
    ZadAzIrCore& c = *window()->core();
    EXPECT_TRUE(c.handsShown());
    EXPECT_EQ(notice(c), text("14"));
    EXPECT_TRUE(eng::Context::current().clock().hasTweensOf(&c.notice().label())) << "the line blinks";
    EXPECT_EQ(c.text(ZadAzIrCore::AutoCaption), text("187"));
    EXPECT_EQ(lastData("ZadazirChooseRule"), (eng::Json{{"RequirementMoney", 1000}}));
    const auto& all = client.server.received();
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const eng::Json& m) {
        return m["method"] == "ZadazirGetUserInfo" && m["callId"] == "126";
    })) << "the user info goes under the request table's callId";

    // A win against the stand-in's scissors: both hands, the title, the streak and the payment.
    const std::int64_t before = MainData::getInstall().player().money;
    // The deal has to be fixed before the hand is tapped, because the tap starts the search. With
    // a wait of 1000, the pump of 1200 stops after the opponent is found and before the result is
    // out.
    client.server.fixNextDeal("zadazir", {{"hand", "ACTION_HAND_SCISSORS"}, {"wait", 1000}, {"streak", -3}});
    client.headless.tap(c.handButton(kRock));
    client.pump(1200);
    EXPECT_EQ(notice(c), text("15"));
    // A streak below zero is a run of losses and is written as "0-" and its length: -3 reads
    // "0-3", and the loss that follows makes it "0-4". A run of wins is the bare number.
    EXPECT_EQ(c.text(ZadAzIrCore::OpponentStreak), "0-3");
    client.pump(1000);
    EXPECT_EQ(c.title().shown(), "OTTTitleWin");
    EXPECT_EQ(c.ownHand().shown(), "OTTIconTay1");
    EXPECT_EQ(c.opponentHand().shown(), "OTTIconKeo2");
    EXPECT_EQ(c.text(ZadAzIrCore::OwnStreak), "1");
    EXPECT_EQ(c.text(ZadAzIrCore::OpponentStreak), "0-4");
    EXPECT_EQ(MainData::getInstall().player().money, before + 900);
    EXPECT_EQ(c.text(ZadAzIrCore::Balance), PlayingLogic::format(before + 900));
    EXPECT_TRUE(c.resetPending());
    // The result stays for two seconds and the reset then brings the hands back. The extra 100 ms
    // put the check past that timer.
    client.pump(2100);
    EXPECT_TRUE(c.handsShown());
    EXPECT_FALSE(c.title().visible() || c.opponentStreakShown() || c.maskShown());
}

TEST_F(DerErEz, TheUserInfoSetsTheStakeAndSendsItBack) {
    struct Case {
        eng::Json money;
        int chosen;
        std::int64_t sent;
    };
    // In this order: the stand-in reports the stake that the table sent it last.
    for (const Case& k : std::vector<Case>{{0, 0, 1000}, {nullptr, 0, 1000}, {2000, 1, 2000}, {10'000, -1, 10'000}}) {
        ZadAzIrCore& c = open();
        push("ZadazirUserInfo", {{"streak", -3}, {"nPlayer", 1200}, {"RequirementMoney", k.money}});
        EXPECT_EQ(chosenStake(c), k.chosen) << k.money.dump();
        EXPECT_EQ(lastData("ZadazirChooseRule"), (eng::Json{{"RequirementMoney", k.sent}})) << k.money.dump();
        EXPECT_EQ(c.text(ZadAzIrCore::OwnStreak), "0-3");
        EXPECT_EQ(c.text(ZadAzIrCore::Players), "1.200");
    }

    // A search that the server still holds is stopped, after the stake went back.
    ZadAzIrCore& c = open();
    // The flag is set by hand instead of by tapping a hand, so that the two messages counted below
    // come from the push alone.
    c.ktFindMatch = true;
    const std::size_t from = mark();
    push("ZadazirUserInfo", {{"isFindingMatch", true}});
    EXPECT_EQ(sentSince(from), (std::vector<std::string>{"ZadazirChooseRule", "ZadazirStopFindingMatch"}));
    EXPECT_FALSE(c.ktFindMatch);
    EXPECT_EQ(notice(c), text("14"));
    EXPECT_TRUE(c.handsShown());
}

TEST_F(DerErEz, AStakeAboveTheBalanceStartsNoSearch) {
    ZadAzIrCore& c = open();
    client.headless.tap(c.stakeButton(2));
    client.pump();
    EXPECT_EQ(c.currentMoney, 5000);
    EXPECT_EQ(chosenStake(c), 2);
    // One less than the 5000 chosen, so the check is made right at the border. The balance is
    // changed in the shared player data, from which the table must read it when the hand is
    // tapped.
    MainData::getInstall().player().money = 4999;
    const std::size_t from = mark();
    client.headless.tap(c.handButton(kScissors));
    client.pump();
    EXPECT_EQ(notice(c), text("16"));
    EXPECT_TRUE(sentSince(from).empty());
    EXPECT_FALSE(c.handButton(kScissors).enabled()) << "the tapped hand stays chosen";
    EXPECT_FALSE(c.ktFindMatch || c.maskShown());
}

TEST_F(DerErEz, EqualWinningsDrawAndOnlyAWinnerShowsAnAmount) {
    struct Case {
        std::int64_t mine, theirs;
        std::string_view title;
        bool amount;
        float amountY; // over the player's row or the opponent's
    };
    // The winnings alone decide the title. The hands are the same in all three cases and would
    // never draw by themselves, yet 0 against 0 gives the draw title.
    for (const Case& k : std::vector<Case>{{0, 0, "OTTTitleHoa", false, 0},
                                           {1900, 0, "OTTTitleWin", true, 452},
                                           {0, 1900, "OTTTitleThua", true, 70}}) {
        ZadAzIrCore& c = open();
        // The player is the second side here, so the core has to find its own hand, streak and
        // winnings by id. Taking the first side as its own would swap both rows.
        push("ZadazirUpdateMatchStatus", {{"phase", "PHASE_2_RESULT"},
                                          {"p1Id", kBot},
                                          {"p2Id", me()},
                                          {"p1Hand", "ACTION_HAND_PAPER"},
                                          {"p2Hand", ""},
                                          {"p1Streak", 4},
                                          {"p2Streak", -2},
                                          {"p1EndMatchWinningMoney", k.theirs},
                                          {"p2EndMatchWinningMoney", k.mine}});
        EXPECT_EQ(c.title().shown(), k.title);
        EXPECT_EQ(c.moneyWin().visible(), k.amount) << k.title;
        if (k.amount) {
            EXPECT_EQ(c.moneyWin().label().text(), "+1.900");
            EXPECT_FLOAT_EQ(c.moneyWin().y(), k.amountY);
        }
        EXPECT_EQ(c.opponentHand().shown(), "OTTIconBao2");
        EXPECT_EQ(c.ownHand().shown(), "OTTIconKeo1") << "no hand is scissors";
        EXPECT_EQ(c.text(ZadAzIrCore::OwnStreak), "0-2");
        EXPECT_EQ(c.text(ZadAzIrCore::OpponentStreak), "4");
        EXPECT_FALSE(c.handsShown());
        EXPECT_EQ(notice(c), "");
        EXPECT_FALSE(eng::Context::current().clock().hasTweensOf(&c.notice().label())) << "a blank line does not blink";
    }
}

TEST_F(DerErEz, TheJackpotClimbsInEightEqualStepsAndRestartsBelowTheValueShown) {
    ZadAzIrCore& c = open();
    // Stops the polling, so that from here on only the replies made by this test can change the
    // jackpot. Otherwise a polled value could restart the climb halfway.
    ClientToServer::getInstall().killSendGetJackpot();
    client.pump(4'600);
    EXPECT_EQ(c.currentJackpotMoney, c.totalJackpotMoney) << "the stand-in's value is reached in 4 s";
    // The value shown must be above 8000, or the reply below would not count as a lower one and
    // the climb would not restart from 0.
    ASSERT_GT(c.currentJackpotMoney, 8000);
    auto reply = [&](eng::Json results) {
        client.push({{"callId", "45"}, {"success", true}, {"data", {{"results", std::move(results)}}}});
    };
    reply({{{"code", "ZADAZIR_JACKPOT_CODE"}, {"value", 8000}}});
    EXPECT_EQ(c.text(ZadAzIrCore::Jackpot), "0") << "a lower value starts again from 0";
    std::vector<double> seen{c.currentJackpotMoney};
    // The 300 frames of 16 ms make 4.8 s, enough for a climb of 4 s. Each step lasts about half a
    // second, far longer than a frame, so none can pass unseen. Eight steps of 1000 from 0 give
    // nine values.
    for (int frame = 0; frame < 300; ++frame) {
        client.pump(16);
        if (c.currentJackpotMoney != seen.back()) seen.push_back(c.currentJackpotMoney);
    }
    EXPECT_EQ(seen, (std::vector<double>{0, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000}));
    EXPECT_EQ(c.text(ZadAzIrCore::Jackpot), "8.000");
    reply({{{"code", "OTHER"}, {"value", 1}}});
    client.pump(600);
    EXPECT_EQ(c.totalJackpotMoney, 8000) << "a list without the game's code changes nothing";
}

TEST_F(DerErEz, AutoChosenDuringASearchWaitsForTheResultAndThenPlaysAtOnce) {
    ZadAzIrCore& c = open();
    client.server.fixNextDeal("zadazir", {{"hand", "ACTION_HAND_ROCK"}, {"wait", 1500}});
    client.headless.tap(c.handButton(kPaper));
    client.pump(200);
    ASSERT_TRUE(c.ktFindMatch);
    // The mark comes after the search has begun, so the first ZadazirFindMatch is not in the list.
    // A later one can only come from auto mode.
    const std::size_t from = mark();
    client.headless.tap(c.autoButton());
    EXPECT_TRUE(c.menu().visible());
    client.headless.tap(c.menu().button(3));
    EXPECT_FALSE(c.menu().visible());
    EXPECT_EQ(c.text(ZadAzIrCore::AutoCaption), text("186"));
    // Together with the 200 ms above this makes 2.5 s after the tap: the wait of 1.5 s is over and
    // the result is on screen, but the reset is still to come.
    client.pump(2300);
    EXPECT_EQ(sentSince(from), (std::vector<std::string>{"ZadazirChooseHandPaper"})) << "nothing more until the result";
    EXPECT_EQ(c.title().shown(), "OTTTitleWin");
    client.pump(2100);
    const auto afterReset = sentSince(from);
    ASSERT_FALSE(afterReset.empty());
    EXPECT_EQ(afterReset.back(), "ZadazirFindMatch");
    EXPECT_TRUE(c.ktFindMatch && c.maskShown());
    int chosen = 0;
    // Auto mode picks the hand at random, so the test cannot name it. It counts the disabled
    // buttons instead and expects just one.
    for (int i = 0; i < 3; ++i) chosen += c.handButton(i).enabled() ? 0 : 1;
    EXPECT_EQ(chosen, 1) << "one hand shown chosen";

    // Off: the search under way goes on, and no other follows it.
    client.headless.tap(c.autoButton());
    client.headless.tap(c.menu().button(4));
    EXPECT_FALSE(c.ktAuto);
    EXPECT_EQ(c.text(ZadAzIrCore::AutoCaption), text("187"));
    EXPECT_FALSE(c.menu().button(4).enabled());
    // Long enough for the running match to end, its result to show and the table to reset. A
    // search started by that reset would raise the count to 2.
    client.pump(8'000);
    const auto all = sentSince(from);
    EXPECT_EQ(std::count(all.begin(), all.end(), "ZadazirFindMatch"), 1);
    EXPECT_TRUE(c.handsShown() && !c.maskShown());
}

TEST_F(DerErEz, ClosingEndsTheSearchAndLeavesNothingRunning) {
    struct Case {
        const char* when;
        eng::Millis after; // after the hand tap; negative: no hand tapped
        bool stops;
    };
    for (const Case& k : std::vector<Case>{{"searching", 300, true},
                                           {"matched", 1200, true},
                                           {"ready", -1, false},
                                           {"within 2 s of a result", 2500, false}}) {
        // The window was closed in the case before, so each case needs the new core that open()
        // returns.
        ZadAzIrCore& c = open();
        c.ktAuto = true; // auto mode would search again after the reset
        c.player_auto_choose = "choose_bua";
        if (k.after >= 0) {
            // With a wait of 1000, 300 ms is still searching, 1200 is matched, and 2500 falls
            // after the result but before the reset. Only the first two have a search or match for
            // the server to stop.
            client.server.fixNextDeal("zadazir", {{"hand", "ACTION_HAND_ROCK"}, {"wait", 1000}});
            client.headless.tap(c.handButton(kRock));
            client.pump(k.after);
        }
        const std::size_t from = mark();
        // A weak reference does not keep the window alive, so it empties only if no timer, tween
        // or listener still holds the window after closing.
        eng::WeakRef<ScreenMiniGameZadAzIr> gone(window());
        client.headless.tap(c.closeButton());
        client.pump();
        EXPECT_EQ(window(), nullptr) << k.when;
        EXPECT_FALSE(gone.get()) << k.when << ": nothing holds a closed window";
        EXPECT_EQ(sentSince(from),
                  k.stops ? std::vector<std::string>{"ZadazirStopFindingMatch"} : std::vector<std::string>{})
            << k.when;
        // Outlasts the two-second reset. With auto mode on, a timer that survived the closing
        // would send a new search in this time.
        client.pump(5'000);
        EXPECT_EQ(sentSince(from).size(), k.stops ? 1u : 0u) << k.when << ": nothing is sent afterwards";
    }
}

TEST_F(DerErEz, TheRankingOutlivesItsWindowFillsFromTheTabShownAndEscapesNames) {
    ZadAzIrCore& c = open();
    client.headless.tap(c.titleButton());
    ZadAzIrTop* top = c.top();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->parent(), &ControllScreenDialog::getInstall()) << "straight on the popup layer";
    EXPECT_FLOAT_EQ(top->x(), (1136 - ZadAzIrTop::WIDTH) / 2);
    EXPECT_TRUE(top->loadingShown());
    client.pump();
    EXPECT_FALSE(top->loadingShown());
    ASSERT_GE(top->rowCount(), 3);
    EXPECT_FALSE(top->row(0).shaded());
    EXPECT_TRUE(top->row(1).shaded());
    EXPECT_FALSE(top->row(2).shaded());

    // A tab changed while an answer is outstanding: the answer fills the tab shown when it comes.
    // The stand-in refuses the request, so that the answer is the test's own.
    client.server.refuseNext("ZadazirGetTop", "busy");
    const std::size_t from = mark();
    // Selecting the tab sends the request and raises the veil. The tap on the other tab meets the
    // veil, so the losing tab stays the one shown and no second request goes out.
    top->tabs().select(ZadAzIrTop::TAB_LOSE);
    EXPECT_TRUE(top->loadingShown());
    client.headless.tap(*top->tabs().tab(ZadAzIrTop::TAB_WIN));
    client.pump();
    EXPECT_EQ(sentSince(from), (std::vector<std::string>{"ZadazirGetTop"})) << "the veil takes the tap";
    EXPECT_TRUE(top->loadingShown()) << "a refused request leaves the veil up";
    // The server sends each list as a string of JSON inside the JSON message, so it has to be
    // parsed a second time. The name contains markup, which must come out as plain text.
    const std::string losing = R"([{"PlayerDisplayName":"<font color='#f00'>kẻ xấu</font>","Streak":8}])";
    push("ZadazirTop", {{"topStreak", "[]"}, {"topLosingStreak", losing}});
    ASSERT_EQ(top->rowCount(), 1);
    EXPECT_EQ(top->row(0).name(), "<font color='#f00'>kẻ xấu</font>");
    EXPECT_EQ(top->row(0).streak(), "8");
    push("ZadazirTop", {{"topStreak", "[]"}, {"topLosingStreak", "not a list"}});
    EXPECT_EQ(top->rowCount(), 0) << "the old rows go before the text is read";

    // The window goes; the ranking stays, and its close button still closes it.
    ControllMiniGame::getInstall().removeWindow(ConfigGameCode::OAN_TU_TI);
    client.pump();
    ControllScreenDialog::getInstall().removeAll();
    ASSERT_EQ(top->parent(), &ControllScreenDialog::getInstall()) << "the layer's remove-all leaves it";
    eng::WeakRef<ZadAzIrTop> weak(top);
    client.headless.tap(top->closeButton());
    client.pump();
    EXPECT_FALSE(weak.get());
}

TEST_F(DerErEz, TheWindowCentresItsPanelAgainOnAResizeAndNotBeforeItIsBuilt) {
    // Shows the window without open(), because open() pumps until the core exists. The resize must
    // reach the window while it has none.
    ControllMiniGame::getInstall()._showZadAzIr();
    EventGame::getInstall().PushEvent(EventGame::RESIZE); // the atlas is still loading
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->core(), nullptr);
    client.pump(200);
    ZadAzIrCore& c = *window()->core();
    const eng::Point centred = c.position();
    EXPECT_FLOAT_EQ(centred.x, (1136 - ZadAzIrCore::WIDTH) / 2);
    // The drag starts at a point of the panel without a control and moves the whole window by -150
    // and 40. The panel keeps its place within the window, so the resize has to put the window
    // back to 0 and leave the panel at its centred position.
    client.headless.drag(c.localToGlobal({60, 200}), c.localToGlobal({60, 200}) + eng::Point{-150, 40});
    EXPECT_LT(window()->x(), 0) << "the empty panel drags the window";
    EventGame::getInstall().PushEvent(EventGame::RESIZE);
    EXPECT_FLOAT_EQ(window()->x(), 0);
    EXPECT_EQ(c.position(), centred);
}

TEST_F(DerErEz, TheWidgetsKeepTheirOwnState) {
    open();
    // The opponent flickers the unknown face on odd ticks, and goes on counting after a rest.
    auto avatar = client.headless.stage().addChild<ZadAzIrAvatarDoiThu>();
    EXPECT_EQ(avatar->shown(), "");
    avatar->randomAvatar();
    std::vector<bool> unknown;
    for (int tick = 0; tick < 6; ++tick) {
        client.pump(ZadAzIrAvatarDoiThu::kTickMs);
        unknown.push_back(avatar->shown() == "OTTAvaDoiThu");
    }
    EXPECT_EQ(avatar->idx, 6);
    EXPECT_EQ(unknown, (std::vector<bool>{true, false, true, false, true, false}));
    // Showing a random face stops the ticks but keeps the count. After a second at rest idx is
    // still 6, and starting again makes the next tick the seventh.
    avatar->showRandomAvatar();
    client.pump(1000);
    EXPECT_EQ(avatar->idx, 6);
    avatar->randomAvatar();
    client.pump(ZadAzIrAvatarDoiThu::kTickMs);
    EXPECT_EQ(avatar->shown(), "OTTAvaDoiThu") << "the seventh tick is odd";

    // The auto menu: off starts chosen, and the last choice cannot be chosen again.
    auto menu = client.headless.stage().addChild<ZadAzIrMenuAuto>();
    std::vector<std::string> heard;
    eng::Owner owner;
    for (auto id : ZadAzIrMenuAuto::EVENTS)
        menu->addListener(owner, id, [&heard, id](const eng::Event&) { heard.emplace_back(id); });
    EXPECT_EQ(menu->chosen(), 4);
    // The menu starts with button 4 chosen, so this tap is ignored, as is the second tap on button
    // 3. That leaves one event from three taps.
    client.headless.tap(menu->button(4));
    client.headless.tap(menu->button(3));
    client.headless.tap(menu->button(3));
    EXPECT_EQ(menu->chosen(), 3);
    EXPECT_TRUE(menu->button(4).enabled());
    EXPECT_EQ(heard, (std::vector<std::string>{"choose_random"}));
    menu->removeFromParent();

    // The hand names are matched exactly. Whatever is not the rock or paper name, such as an empty
    // or lower-case string, gets the scissors picture. The last digit of a picture name is 1 for
    // the own side and 2 for the opponent.
    for (const auto& [hand, own, theirs] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"ACTION_HAND_ROCK", "OTTIconTay1", "OTTIconTay2"},
             {"ACTION_HAND_PAPER", "OTTIconBao1", "OTTIconBao2"},
             {"ACTION_HAND_SCISSORS", "OTTIconKeo1", "OTTIconKeo2"},
             {"", "OTTIconKeo1", "OTTIconKeo2"},
             {"action_hand_rock", "OTTIconKeo1", "OTTIconKeo2"}}) {
        EXPECT_EQ(ZadAzIrResult::pictureOf(hand, true), own) << hand;
        EXPECT_EQ(ZadAzIrResult::pictureOf(hand, false), theirs) << hand;
    }
    avatar->removeFromParent();
}
