/*
 * Plays a slot machine of five reels and twenty lines through a logged-in client, and checks the
 * screen against the messages the server received. Entering the screen settles the stake and the
 * lines; a spin then sends its request, turns the reels to the result, walks the winning lines and
 * ends the round, after which an auto count may start the next. Tests script the server with fixed
 * deals and refusals, and move time only by pumping, so the waits are chosen to fall just before
 * or after a timed step.
 */
#include "game/ClientFixture.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "game/Config/ConfigNameScreen.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/view/BaseScreen.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllScreen.h"
#include "game/view/minigame/slot/dedaroro/ScreenMiniGameSlotHK.h"
#include "game/view/minigame/slot/dedaroro/SlotHKHelp.h"
#include "game/view/minigame/slot/dedaroro/SlotHKItemHistory.h"
#include "game/view/minigame/slot/dedaroro/SlotHKItemTop.h"
#include "game/view/minigame/slot/dedaroro/SlotHKTopGame.h"

#include <algorithm>
#include <numeric>

using namespace game;

namespace {

// Half open: range(0, 20) gives 0 to 19. The end must not be below the start, because a negative
// difference turns into a huge size.
std::vector<int> range(int from, int to) {
    std::vector<int> out(std::size_t(to - from));
    std::iota(out.begin(), out.end(), from);
    return out;
}

std::vector<int> intsOf(eng::JsonView list) {
    std::vector<int> out;
    list.forEach([&](eng::JsonView v) { out.push_back(v.i32()); });
    return out;
}

/// The client logged in on the Zezuz Azi screen against the stand-in, opened by its game code.
struct DedarOro : ::testing::Test {
    test::ClientFixture client;

    void SetUp() override {
        client.startLayers();
        client.login();
        ControllScreen::getInstall().changeScreenWithGameCode("kimcuong");
        client.pump(300);
        ASSERT_NE(core(), nullptr);
    }
    // Looked up from the current screen on each call, so it gives null once another screen is
    // shown. c() dereferences it unchecked and may be used only while the slot screen is up.
    static SlotDedarOroCore* core() {
        auto* screen = dynamic_cast<ScreenMiniGameSlotHK*>(ControllScreen::getInstall().currentScreen());
        return screen ? screen->core() : nullptr;
    }
    SlotDedarOroCore& c() { return *core(); }
    // Keeps the order of arrival, so the first entry is the oldest message of that method and
    // back() the newest.
    std::vector<eng::JsonView> sent(const std::string& method) const {
        std::vector<eng::JsonView> out;
        for (const auto& m : client.server.received())
            if (eng::JsonView(m)["method"].str() == method) out.emplace_back(m);
        return out;
    }
    // Empty both when no message was sent and when the last one carried an empty list; a test that
    // must tell them apart needs to know that one was sent before.
    std::vector<int> lastLines() const {
        auto all = sent("SlotChoosePaylines");
        return all.empty() ? std::vector<int>{} : intsOf(all.back()["data"]["paylineIndexs"]);
    }
    // Dispatches the trigger on the button itself, without a simulated touch, then pumps so that
    // the request and its answer can pass.
    void press(eng::Button& b, eng::Millis then = 50) {
        b.dispatch(eng::events::TRIGGERED);
        client.pump(then);
    }
    // The grid is JSON text with one array per reel, top to bottom, and gems counted from 1. Calls
    // can be queued, one for each coming deal.
    void fix(const char* grid) { client.server.fixNextDeal("slot2", {{"slotResult", eng::Json::parse(grid)}}); }
    /// Pumps frame by frame until the reels have stopped; gives the time it took.
    eng::Millis untilStopped(eng::Millis limit = 5'000) {
        // Gives up at the limit, so a caller that depends on the stop has to check spinning()
        // afterwards. Reels that never started give 0 at once.
        eng::Millis t = 0;
        while (c().spinning() && t < limit) {
            client.pump(16);
            t += 16;
        }
        return t;
    }
    std::vector<int> shownLines() {
        std::vector<int> out;
        for (int line = 1; line <= 20; ++line)
            if (c().overlay().shown(line)) out.push_back(line);
        return out;
    }
};

TEST_F(DedarOro, EnteringSendsTheStakeAndOnItsAnswerTheLinesAndTheJackpot) {
    EXPECT_EQ(c().stake(), 1000);
    EXPECT_EQ(c().lines(), range(0, 20));
    EXPECT_EQ(c().stakeLabel().text(), "1.000");
    EXPECT_EQ(c().totalLabel().text(), "20.000");
    EXPECT_EQ(c().linesLabel().text(), "20");
    EXPECT_EQ(c().balanceLabel().text(), PlayingLogic::format(MainData::getInstall().player().money));
    EXPECT_EQ(c().jackpotCode(), "SLOT_JACKPOT_CODE_1000");
    for (int line = 1; line <= 20; ++line) EXPECT_TRUE(c().toggle(line).active()) << line;
    EXPECT_TRUE(c().autoButton().visible());
    EXPECT_FALSE(c().stopAutoButton().visible());
    EXPECT_EQ(c().countField().text(), "9999");

    // In order after entering: the stake, the jackpot; then, on the stake's answer, the lines and the
    // jackpot again.
    std::vector<std::string> order;
    // Latches at the first stake message, which leaves the login traffic out of the recorded
    // order.
    bool entered = false;
    for (const auto& m : client.server.received()) {
        const std::string method = eng::JsonView(m)["method"].str();
        entered |= method == "SlotChooseMoneyPerLine";
        if (entered) order.push_back(method);
    }
    // Only the first four are compared, so further messages may follow, but fewer would make the
    // iterator range below invalid.
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 4),
              (std::vector<std::string>{"SlotChooseMoneyPerLine", "get_jackpot_data", "SlotChoosePaylines",
                                        "get_jackpot_data"}));
    EXPECT_EQ(sent("SlotChooseMoneyPerLine")[0]["data"]["moneyPerLine"].i64(), 1000);
    EXPECT_EQ(sent("SlotChooseMoneyPerLine")[0]["data"]["game_code"].str(), "slot2");
    EXPECT_EQ(lastLines(), range(0, 20));
}

TEST_F(DedarOro, AQuickToggleSwitchesItsLineAndSendsTheWholeList) {
    eng::Owner watcher;
    int announced = 0;
    c().toggle(5).addListener(watcher, "change_status", [&](const eng::Event&) { ++announced; });
    press(c().toggle(5).button());
    EXPECT_EQ(announced, 1) << "a tap announces its change once";
    // Toggle 5 is index 4, so 0 to 3 and 5 to 19 remain: 19 lines at 1000 each make the total
    // 19.000.
    std::vector<int> without = range(0, 4);
    for (int i = 5; i < 20; ++i) without.push_back(i);
    EXPECT_EQ(lastLines(), without);
    EXPECT_EQ(c().totalLabel().text(), "19.000");
    EXPECT_EQ(c().linesLabel().text(), "19");
    EXPECT_FALSE(c().toggle(5).active());

    press(c().toggle(5).button());
    without.push_back(4); // the line switched on again goes last
    EXPECT_EQ(lastLines(), without);
    EXPECT_EQ(c().totalLabel().text(), "20.000");
}

TEST_F(DedarOro, TheLineChooserAnnouncesTheMarkedTilesInTileOrder) {
    struct Case {
        const char* name;
        void (*mark)(SlotHKChooseDong&);
        std::vector<int> lines;
    };
    // Odd and even refer to the tile numbers, which start at 1, so the odd tiles give the even
    // indices. Captureless lambdas convert to the plain function pointer in Case.
    const Case cases[] = {
        {"odd",
         [](SlotHKChooseDong& d) { d.oddButton().dispatch(eng::events::TRIGGERED); },
         {0, 2, 4, 6, 8, 10, 12, 14, 16, 18}},
        {"even",
         [](SlotHKChooseDong& d) { d.evenButton().dispatch(eng::events::TRIGGERED); },
         {1, 3, 5, 7, 9, 11, 13, 15, 17, 19}},
        {"taps after none",
         [](SlotHKChooseDong& d) {
             d.noneButton().dispatch(eng::events::TRIGGERED);
             // Tile 12 is tapped before tile 3, yet index 2 must come before 11: the chooser reads
             // its tiles in order, unlike a quick toggle, which appends.
             d.tile(12).button().dispatch(eng::events::TRIGGERED);
             d.tile(3).button().dispatch(eng::events::TRIGGERED);
         },
         {2, 11}},
        {"all", [](SlotHKChooseDong& d) { d.allButton().dispatch(eng::events::TRIGGERED); }, range(0, 20)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        press(c().linesButton());
        ASSERT_TRUE(c().lineChooser().visible());
        k.mark(c().lineChooser());
        press(c().lineChooser().confirmButton(), 200);
        EXPECT_FALSE(c().lineChooser().visible());
        EXPECT_EQ(c().lines(), k.lines);
        EXPECT_EQ(lastLines(), k.lines);
        EXPECT_EQ(c().totalLabel().text(), PlayingLogic::format(1000 * std::int64_t(k.lines.size())));
        // A toggle must be active exactly when its index occurs once in the list, which also
        // catches toggles left over from the case before.
        for (int line = 1; line <= 20; ++line)
            EXPECT_EQ(c().toggle(line).active(), std::count(k.lines.begin(), k.lines.end(), line - 1) == 1) << line;
    }

    // A tap outside the panel sends the list just as confirm does, also when nothing changed.
    const std::size_t before = sent("SlotChoosePaylines").size();
    press(c().linesButton());
    press(c().lineChooser().outside());
    EXPECT_EQ(sent("SlotChoosePaylines").size(), before + 1);
    EXPECT_FALSE(c().lineChooser().visible());
}

TEST_F(DedarOro, ALineChoiceTheServerRefusesGoesBackToTheLastAcceptedOne) {
    press(c().linesButton());
    c().lineChooser().oddButton().dispatch(eng::events::TRIGGERED);
    press(c().lineChooser().confirmButton(), 200);
    ASSERT_EQ(c().lines().size(), 10u);

    // The stand-in takes no empty list of lines: the chooser's empty choice is sent and refused.
    press(c().linesButton());
    c().lineChooser().noneButton().dispatch(eng::events::TRIGGERED);
    press(c().lineChooser().confirmButton(), 200);
    // Earlier choices were sent with lines in them, so an empty result here means that the empty
    // list itself went out.
    EXPECT_TRUE(lastLines().empty());
    // The refusal restores the ten odd tiles and not the twenty lines held on entering, and the
    // total follows: 10 times 1000.
    EXPECT_EQ(c().lines(), (std::vector<int>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18}));
    EXPECT_EQ(c().totalLabel().text(), "10.000");
    EXPECT_TRUE(c().toggle(1).active());
    EXPECT_FALSE(c().toggle(2).active());
}

TEST_F(DedarOro, TheStakePickerChangesTheStakeOnlyWhenItDiffers) {
    press(c().stakeButton());
    EXPECT_TRUE(c().stakePicker().visible());
    // Entering the screen has already sent both messages, so the checks below compare with these
    // counts and not with zero.
    const std::size_t stakes = sent("SlotChooseMoneyPerLine").size(), lines = sent("SlotChoosePaylines").size();
    press(c().stakePicker().button(1)); // 1000, the stake already held
    EXPECT_FALSE(c().stakePicker().visible());
    EXPECT_EQ(sent("SlotChooseMoneyPerLine").size(), stakes);

    press(c().stakeButton());
    press(c().stakePicker().button(2), 200);
    EXPECT_EQ(c().stake(), 10000);
    EXPECT_EQ(c().stakeLabel().text(), "10.000");
    // The stake is per line: 10000 times 20 lines.
    EXPECT_EQ(c().totalLabel().text(), "200.000");
    EXPECT_EQ(c().jackpotCode(), "SLOT_JACKPOT_CODE_10000");
    ASSERT_EQ(sent("SlotChooseMoneyPerLine").size(), stakes + 1);
    EXPECT_EQ(sent("SlotChooseMoneyPerLine").back()["data"]["moneyPerLine"].i64(), 10000);
    EXPECT_EQ(sent("SlotChoosePaylines").size(), lines + 1) << "the lines follow the accepted stake";

    // A refused stake goes back to the one the server holds, and the lines are not sent again.
    client.server.refuseNext("SlotChooseMoneyPerLine", "Mức cược không hợp lệ");
    press(c().stakeButton());
    press(c().stakePicker().button(0), 200);
    EXPECT_EQ(c().stake(), 10000);
    EXPECT_EQ(c().stakeLabel().text(), "10.000");
    EXPECT_EQ(c().jackpotCode(), "SLOT_JACKPOT_CODE_10000");
    EXPECT_EQ(sent("SlotChoosePaylines").size(), lines + 1);
}

TEST_F(DedarOro, ASpinStopsOnTheServersGemsAndWalksTheWinningLines) {
    // Line 1 (the middle row) holds five of gem 3; reel 0 reads 3, 7, 1 from the top.
    fix("[[3,3,1],[1,3,4],[1,3,5],[2,3,1],[4,3,6]]");
    const std::int64_t before = MainData::getInstall().player().money;
    press(c().spinButton());
    EXPECT_TRUE(c().getPlay());
    EXPECT_FALSE(c().spinButton().enabled());
    // A second press while the round is under way must not reach the server.
    press(c().spinButton());
    EXPECT_EQ(sent("SlotSpin").size(), 1u);
    EXPECT_EQ(sent("SlotSpin")[0]["data"]["game_code"].str(), "slot2");
    EXPECT_FALSE(sent("SlotSpin")[0]["data"].has("moneyPerLine")) << "a spin names no stake";

    untilStopped();
    ASSERT_FALSE(c().spinning());
    // The reels count gems from 0 and the server from 1, so each value is one less than in the
    // fixed deal: the column [3,3,1] becomes {2,2,0}.
    const std::array<std::array<int, 3>, 5> grid = {{{2, 2, 0}, {0, 2, 3}, {0, 2, 4}, {1, 2, 0}, {3, 2, 5}}};
    for (int w = 0; w < 5; ++w)
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(c().wheels()[std::size_t(w)]->get(r), grid[std::size_t(w)][std::size_t(r)]);
            auto* image = dynamic_cast<eng::Image*>(&c().cell(w, r).image());
            ASSERT_NE(image, nullptr);
            // Compares texture objects and not names, so it relies on the lookup handing out the
            // same texture for the same name.
            EXPECT_EQ(image->texture().get(),
                      BaseScreen::getTextureByName("SlotGem000" + std::to_string(grid[std::size_t(w)][std::size_t(r)]))
                          .get());
        }
    EXPECT_TRUE(c().spinButton().enabled()) << "the spin button is free while the lines are walked";
    ASSERT_TRUE(c().lastResult());
    const auto& won = c().lastResult()->wonLines;
    ASSERT_FALSE(won.empty());
    // Each won line is a pair of the index, counted from 0, and the money it brought; index 0 is
    // the line the deal was built for.
    EXPECT_TRUE(std::any_of(won.begin(), won.end(), [](const auto& l) { return l.first == 0 && l.second > 0; }));
    EXPECT_TRUE(c().moneyWin().visible());

    // The first line 0.3 s after the stop, every next one 0.7 s later.
    client.pump(250);
    EXPECT_TRUE(shownLines().empty());
    // 250 + 70 = 320 ms, just past the 0.3 s step; the small margin keeps both sides of the
    // boundary tested.
    client.pump(70);
    const int first = won[0].first + 1;
    EXPECT_EQ(shownLines(), std::vector<int>{first});
    EXPECT_TRUE(c().toggle(first).winShown());
    // Gives the row that the line crosses on each reel, 0 being the top. The number comes from a
    // won line, so it is within 1 to 20 and the result can be dereferenced.
    const auto rows = *SlotHKGetDong::getIdxByType(first);
    for (int w = 0; w < 5; ++w)
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(c().cell(w, r).winShown(), r == rows[std::size_t(w)]) << w << r;
            EXPECT_EQ(c().cell(w, r).darkShown(), r != rows[std::size_t(w)]) << w << r;
        }
    // The deal is built for one line, and whether others win too is left to the result, so the
    // second step is checked only if there is one.
    if (won.size() > 1) {
        client.pump(700);
        EXPECT_EQ(shownLines(), std::vector<int>{won[1].first + 1}) << "one line at a time";
        EXPECT_FALSE(c().toggle(first).winShown());
    }
    // The end of the round 0.7 s after the last line: the toggles show their choice again.
    client.pump(eng::Millis(700) * eng::Millis(won.size()));
    // With n won lines the round ends 0.3 + 0.7n s after the stop. The waits add up to at least
    // 320 + 700n ms, so one line is over after 1020 ms against the 1000 needed.
    for (int line = 1; line <= 20; ++line) EXPECT_FALSE(c().toggle(line).winShown()) << line;
    EXPECT_FALSE(c().getPlay());
    // The stake of 20 lines at 1000 is taken once and the whole win added once.
    EXPECT_EQ(MainData::getInstall().player().money, before - 20'000 + c().lastResult()->sumWonMoney);
    EXPECT_EQ(c().balanceLabel().text(), PlayingLogic::format(before - 20'000 + c().lastResult()->sumWonMoney));

    // The next spin drops every look of the last one.
    press(c().spinButton());
    EXPECT_TRUE(shownLines().empty());
    EXPECT_FALSE(c().moneyWin().visible());
    for (int w = 0; w < 5; ++w) EXPECT_FALSE(c().cell(w, 1).winShown() || c().cell(w, 0).darkShown());
}

TEST_F(DedarOro, ASpinDuringTheWalkCutsItShort) {
    fix("[[3,3,1],[1,3,4],[1,3,5],[2,3,1],[4,3,6]]");
    press(c().spinButton());
    untilStopped();
    // 350 ms is past the first step at 0.3 s, so a line is showing when the new spin begins.
    client.pump(350);
    ASSERT_FALSE(shownLines().empty());
    press(c().spinButton());
    EXPECT_TRUE(c().getPlay());
    EXPECT_FALSE(c().spinButton().enabled());
    client.pump(900); // the rest of the old walk would be here
    EXPECT_TRUE(shownLines().empty());
    EXPECT_FALSE(c().spinButton().enabled()) << "disabled until the new spin's reels stop";
}

TEST_F(DedarOro, AnAutoCountSpinsThatManyTimesAndAZeroCountNone) {
    // A zero and an empty field must both leave auto off, without falling back to the default
    // count of 9999.
    for (const char* count : {"0", ""}) {
        c().countField().setText(count);
        press(c().autoButton());
        EXPECT_FALSE(c().getAuto()) << "count '" << count << "'";
        EXPECT_TRUE(sent("SlotSpin").empty());
    }
    // Leaving the field takes its number as the spins left; an empty field counts none.
    c().countField().setText("");
    c().countField().dispatch(eng::events::FOCUS_OUT);
    EXPECT_EQ(c().autoLeft(), 0);
    EXPECT_EQ(c().countField().text(), "0");
    c().countField().setText("07");
    c().countField().dispatch(eng::events::FOCUS_OUT);
    // The text is read as a number and written back, which drops the leading zero.
    EXPECT_EQ(c().autoLeft(), 7);
    EXPECT_EQ(c().countField().text(), "7");

    // A losing grid keeps each round short.
    c().countField().setText("3");
    // One deal more than the count of 3: a mistaken fourth spin would lose as well, stay short and
    // be counted within the 20 s below.
    for (int i = 0; i < 4; ++i) fix("[[1,2,3],[4,5,6],[2,3,4],[5,6,1],[3,4,5]]");
    press(c().autoButton());
    EXPECT_TRUE(c().getAuto());
    EXPECT_TRUE(c().stopAutoButton().visible());
    EXPECT_FALSE(c().autoButton().visible());
    client.pump(20'000);
    EXPECT_EQ(sent("SlotSpin").size(), 3u);
    EXPECT_FALSE(c().getAuto());
    EXPECT_EQ(c().countField().text(), "9999");
    // Once the count has run out, the field and the spins left both return to 9999, ready for the
    // next auto run.
    EXPECT_EQ(c().autoLeft(), 9999);
    EXPECT_TRUE(c().autoButton().visible());
    EXPECT_FALSE(c().stopAutoButton().visible());
}

TEST_F(DedarOro, StopAutoLetsTheSpinUnderWayFinish) {
    // After 300 ms the first spin has been sent and its round is still open, so stopping has
    // something to let finish.
    press(c().autoButton(), 300);
    ASSERT_TRUE(c().getAuto());
    press(c().stopAutoButton());
    EXPECT_FALSE(c().getAuto());
    EXPECT_EQ(c().countField().text(), "9999");
    EXPECT_TRUE(c().autoButton().visible());
    client.pump(20'000);
    // 20 s leaves room for several rounds, so a count of one shows that no later spin was waiting.
    EXPECT_EQ(sent("SlotSpin").size(), 1u);
    EXPECT_FALSE(c().getPlay());
}

TEST_F(DedarOro, ARefusedSpinLeavesTheMachineIdleWithAutoOff) {
    client.server.refuseNext("SlotSpin", "U r playing a slot match");
    // The first auto spin meets the refusal; auto has to end with it, or the machine would go on
    // asking.
    press(c().autoButton(), 200);
    EXPECT_FALSE(c().getPlay());
    EXPECT_FALSE(c().getAuto());
    EXPECT_TRUE(c().spinButton().enabled());
    EXPECT_TRUE(c().autoButton().visible());
    EXPECT_EQ(c().countField().text(), "9999");
    press(c().spinButton(), 3'000);
    EXPECT_EQ(sent("SlotSpin").size(), 2u) << "the machine spins again";
}

TEST_F(DedarOro, AShortBalanceOffersTheShopAndSendsNothing) {
    // One less than the 20.000 that twenty lines at 1000 cost, so this sits right at the edge of
    // the balance check.
    MainData::getInstall().player().money = 19'999;
    c().countField().setText("12");
    press(c().autoButton());
    EXPECT_TRUE(sent("SlotSpin").empty());
    EXPECT_FALSE(c().getAuto());
    EXPECT_TRUE(c().autoButton().visible());
    EXPECT_EQ(c().countField().text(), "12") << "the count field keeps its number";
    EXPECT_NE(ControllDialog::getInstall().shown("nap_tien"), nullptr);

    // With no line chosen a spin costs nothing and goes out.
    press(c().linesButton());
    c().lineChooser().noneButton().dispatch(eng::events::TRIGGERED);
    // Confirm and spin are dispatched with no pump between them. The server refuses an empty list,
    // and once that answer is handled the twenty lines come back and the spin is too dear again.
    c().lineChooser().confirmButton().dispatch(eng::events::TRIGGERED);
    c().spinButton().dispatch(eng::events::TRIGGERED);
    client.pump(50);
    EXPECT_EQ(sent("SlotSpin").size(), 1u);
}

TEST_F(DedarOro, AResultWhileThePageIsAwayTurnsNoReelAndEndsTheRoundLater) {
    std::vector<int> before;
    // Remembers the middle gem of each reel, to show later that the result left the reels as they
    // were.
    for (int w = 0; w < 5; ++w) before.push_back(c().wheels()[std::size_t(w)]->get(1));
    // This flag is how the client knows that the page is away; it is set before the spin so that
    // the result already finds it false.
    MainData::getInstall().ktActive = false;
    c().countField().setText("2");
    fix("[[7,7,7],[7,7,7],[7,7,7],[7,7,7],[7,7,7]]");
    press(c().autoButton(), 200);
    EXPECT_FALSE(c().spinning());
    for (int w = 0; w < 5; ++w) EXPECT_EQ(c().wheels()[std::size_t(w)]->get(1), before[std::size_t(w)]);
    EXPECT_TRUE(shownLines().empty());
    EXPECT_FALSE(c().moneyWin().visible());
    client.pump(3'200);
    // 200 + 3200 = 3400 ms since the press, so the 3.5 s counted from the result cannot have
    // passed yet; the next 400 ms take it to 3800.
    EXPECT_EQ(sent("SlotSpin").size(), 1u);
    client.pump(400);
    EXPECT_EQ(sent("SlotSpin").size(), 2u) << "the next auto spin 3.5 s after the result";
}

TEST_F(DedarOro, TheJackpotCountsToThePotInSeventySevenTicks) {
    // Pushes a jackpot answer holding one pot, under the code that belongs to the stake of 1000
    // held on entering.
    auto pot = [&](std::int64_t value) {
        client.push({{"callId", "45"},
                     {"success", true},
                     {"data", {{"results", {{{"code", "SLOT_JACKPOT_CODE_1000"}, {"value", value}}}}}}});
    };
    pot(770); // below what the label shows: it starts again from 0
    EXPECT_EQ(c().jackpotLabel().text(), "0");
    client.pump(100);
    // One tick of 100 ms adds a seventy-seventh of the pot: 770 / 77 = 10.
    EXPECT_EQ(c().jackpotLabel().text(), "10");
    client.pump(7'600); // 77 ticks of 100 ms since the pot came
    EXPECT_EQ(c().jackpotLabel().text(), "770");
    pot(500); // smaller: from 0 again, a seventy-seventh of 500 a tick
    // 500 / 77 is about 6.49, shown as 6. Both texts are accepted because the label may be read
    // before or after the first tick.
    EXPECT_TRUE(c().jackpotLabel().text() == "0" || c().jackpotLabel().text() == "6") << c().jackpotLabel().text();
}

TEST_F(DedarOro, AnUnreadableResultEndsTheRoundWithoutTurningTheReels) {
    // A full ordinary round comes first, so the damaged results meet a machine that has already
    // played.
    press(c().spinButton());
    untilStopped();
    client.pump(20'000);
    // No time is advanced here, so the damaged results are pushed while this round is still open.
    press(c().spinButton(), 0);
    // Symbols out of range and a missing column cannot be shown as the server meant them.
    client.push({{"method", "SlotResult"},
                 {"data", {{"slotResult", eng::Json::parse("[[1,9,1],[1,1,1],[1,1,1],[1,1,1],[1,1,1]]")}}}});
    client.push({{"method", "SlotResult"}, {"data", {{"slotResult", eng::Json::parse("[[1,1,1],[1,1,1]]")}}}});
    EXPECT_TRUE(client.logged("slot result unreadable"));
    untilStopped();
    client.pump(20'000);
    // A result that cannot be read must still end the round, or the spin button would stay
    // disabled for good.
    EXPECT_FALSE(c().getPlay());
    EXPECT_TRUE(c().spinButton().enabled());
}

TEST_F(DedarOro, PopupsOpenOverThePlayAndCloseOnTheirOwnEvent) {
    press(c().topButton(), 200);
    auto* top = dynamic_cast<SlotTopPlayer*>(c().topPopup());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->type(), SlotTopPlayer::TOP_ZEZUZAZI);
    ASSERT_GT(top->rowCount(), 0);
    EXPECT_NE(dynamic_cast<SlotHKItemTop*>(&top->row(0)), nullptr);
    // The list request spells its key gamecode, while the stake and spin messages use game_code.
    EXPECT_EQ(sent("SlotGetHistory").back()["data"]["gamecode"].str(), "slot2");
    press(c().helpButton());
    ASSERT_NE(c().helpPopup(), nullptr);
    EXPECT_EQ(c().topPopup(), top) << "help and a list can be open together";
    EXPECT_EQ(c().helpPopup()->localBounds().width, SlotHKHelp::WIDTH);

    press(c().historyButton(), 200);
    auto* history = dynamic_cast<SlotTopPlayer*>(c().topPopup());
    ASSERT_NE(history, nullptr);
    // From here the old list is compared by address only and no longer read, as the history has
    // taken its place.
    EXPECT_NE(history, top) << "a history replaces the open list";
    EXPECT_EQ(history->type(), SlotTopPlayer::HISTORY_ZEZUZAZI);

    // At most ten rows, the list's last entry first; an entry that does not parse is skipped.
    eng::Json mine = eng::Json::array();
    // Each entry is a JSON text inside the list, and the seconds run from 10 to 34 so that they
    // keep two digits. Number 20 is broken.
    for (int i = 0; i < 25; ++i)
        mine.push_back(i == 20 ? std::string("{broken")
                               : eng::Json{{"startedTime", "2026-12-29T10:00:" + std::to_string(10 + i) + "+07:00"},
                                           {"username", "<b>demo</b>"},
                                           {"moneyPerLine", 1000},
                                           {"mapPaylineIndexToIsWin", {{"0", true}, {"1", false}}},
                                           {"matchWonType", "MATCH_WON_TYPE_NORMAL"},
                                           {"sumWonMoney", i}}
                                     .dump());
    client.push({{"method", "SlotHistory"}, {"data", {{"last10BigWin", eng::Json::array()}, {"myLast10", mine}}}});
    // The last ten entries are 24 down to 15. The broken number 20 is among them and is not made
    // up for by number 14, so nine rows remain.
    ASSERT_EQ(history->rowCount(), 9);
    EXPECT_NE(dynamic_cast<SlotHKItemHistory*>(&history->row(0)), nullptr);
    // Entry 24: two lines were played at 1000 each, so the stake is 2.000; one of them won, and
    // the win is 24. The time keeps its written hour without the offset.
    EXPECT_EQ(history->row(0).texts(), (std::vector<std::string>{"2026-12-29 10:00:34", "2", "2.000", "1", "24"}));
    // The stripes follow the position in the list: 24 bare, 23 shaded.
    EXPECT_FALSE(history->row(0).bandShown());
    EXPECT_TRUE(history->row(1).bandShown());

    history->dispatch(BaseScreen::CLOSE);
    client.pump();
    EXPECT_EQ(c().topPopup(), nullptr);
    // Closing the list must leave the help open, since the two are held separately.
    ASSERT_NE(c().helpPopup(), nullptr);
    c().helpPopup()->dispatch(BaseScreen::CLOSE);
    client.pump();
    EXPECT_EQ(c().helpPopup(), nullptr);
}

TEST_F(DedarOro, ThePayLineTableAndItsDrawings) {
    // Rows from left to right: middle, top, bottom, top, middle. Numbers outside 1 to 20 give an
    // empty result instead of a line.
    EXPECT_EQ(*SlotHKGetDong::getIdxByType(10), (SlotRules::Line{1, 0, 2, 0, 1}));
    EXPECT_FALSE(SlotHKGetDong::getIdxByType(0));
    EXPECT_FALSE(SlotHKGetDong::getIdxByType(21));
    auto& overlay = c().overlay();
    // Five reels have four gaps, so each line is drawn from four pieces, listed from left to
    // right.
    EXPECT_EQ(overlay.pieces(8),
              (std::vector<std::string>{"SlotNoiXienPhai", "SlotNoiXienTRai", "SlotNoiXienPhai", "SlotNoiXienTRai"}));
    EXPECT_EQ(overlay.pieces(15),
              (std::vector<std::string>{"SlotNoiCheoTrai", "SlotNoiNgang", "SlotNoiNgang", "SlotNoiCheoPhai"}));
    overlay.showDongWithIndex(3);
    overlay.showDongWithIndex(17);
    overlay.showDongWithIndex(21);
    // The overlay itself can show several lines together, so the walk has to hide one before
    // showing the next; number 21 is ignored.
    EXPECT_EQ(shownLines(), (std::vector<int>{3, 17}));
    overlay.hideAll();
    EXPECT_TRUE(shownLines().empty());
}

TEST_F(DedarOro, DarkeningAPulsingCellStopsThePulseAtOnce) {
    SlotHKIcon& cell = c().cell(2, 1);
    cell.showWin();
    client.pump(100);
    // The pulse must be clearly above normal size here, or the reset checked next would prove
    // nothing.
    EXPECT_GT(cell.image().scaleX(), 1.05f);
    cell.showDark();
    // Read without pumping: the size has to return within the call itself and not on the next
    // frame.
    EXPECT_FLOAT_EQ(cell.image().scaleX(), 1);
    EXPECT_TRUE(cell.darkShown());
    EXPECT_FALSE(cell.winShown());
    // A pulse that was only reset and not stopped would change the size again during this time.
    client.pump(500);
    EXPECT_FLOAT_EQ(cell.image().scaleX(), 1);
}

TEST_F(DedarOro, LeavingDuringAutoSpinSendsNoFurtherSpin) {
    press(c().autoButton(), 500);
    ASSERT_EQ(sent("SlotSpin").size(), 1u);
    press(c().closeButton());
    client.pump(300);
    EXPECT_EQ(MainData::getInstall().nameScreen, ConfigNameScreen::SELECT_GAME);
    // Long enough for further auto rounds, had a timer outlived the screen. Only the server's
    // messages are read from here on, because c() needs the slot screen.
    client.pump(20'000);
    EXPECT_EQ(sent("SlotSpin").size(), 1u);
}

TEST_F(DedarOro, ALinkLostWithASpinOnItsWayFreesTheMachine) {
    c().spinButton().dispatch(eng::events::TRIGGERED);
    // The spin was dispatched without pumping, so the link goes down before an answer can be
    // handled and no result will come to end the round.
    client.server.cut(client.socket.link());
    client.pump(500);
    ASSERT_NE(core(), nullptr) << "the screen stays until the player leaves";
    // Losing the link has to close the round by itself, otherwise the button would stay disabled
    // while waiting for a result.
    EXPECT_FALSE(c().getPlay());
    EXPECT_TRUE(c().spinButton().enabled());
    press(c().spinButton());
    EXPECT_FALSE(c().getPlay()) << "a spin with no link goes nowhere";
}

} // namespace
