// Der Er Ez, opened by its game code: the stake and the rules, a search that finds the stand-in's
// player, a win, a loss and a draw with the streaks they leave, auto mode until it is switched off, the
// streak ranking that outlives its window, and a window closed during a search, which ends it.
#include "Tour.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/model/MainData.h"
#include "game/view/ControllMiniGame.h"
#include "game/view/ControllScreen.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/dialog/DialogTabs.h"
#include "game/view/minigame/zedezud/ScreenMiniGameZadAzIr.h"
#include "game/view/minigame/zedezud/ZadAzIrCore.h"
#include "game/view/minigame/zedezud/ZadAzIrItemChuoi.h"
#include "game/view/minigame/zedezud/ZadAzIrMenuAuto.h"
#include "game/view/minigame/zedezud/ZadAzIrThongBao.h"
#include "game/view/minigame/zedezud/ZadAzIrTop.h"
#include "game/view/minigame/zedezud/ZadAzIrWinLose.h"
#include "game/view/widget/SlotHKMoneyWin.h"

#include <algorithm>

namespace tour {
namespace {

using game::ZadAzIrCore;
// Indexes for handButton(). The tap on kRock must end in a "ZadazirChooseHandRock" message, so
// these numbers have to follow the order of the core's hand buttons.
constexpr int kRock = 0, kPaper = 1;

// Null when the layer has no window under this key as well as when the window has another type, so
// a null result also serves as the check that the window has closed.
game::ScreenMiniGameZadAzIr* ottWindow() {
    return dynamic_cast<game::ScreenMiniGameZadAzIr*>(game::ControllMiniGame::getInstall().window("zadazir"));
}
// Looked up afresh at each call. A pointer kept across a step or a long wait could outlive the
// window, so the steps ask again and test for null.
ZadAzIrCore* ottTable() { return ottWindow() ? ottWindow()->core() : nullptr; }
std::int64_t ottBalance() { return game::MainData::getInstall().player().money; }
// Checks compare with the language table's own entry for an id, not with a literal, so a reworded
// text doesn't break them.
std::string ottText(std::string_view id) { return game::ControllLanguage::getInstall().getData(id); }
/// The ranking on the popup layer, which holds it directly.
game::ZadAzIrTop* ottRanking() {
    // Searches the popup layer by type and doesn't go through the table, so it still finds the
    // ranking after the window is gone.
    auto& layer = game::ControllScreenDialog::getInstall();
    for (int i = 0; i < layer.numChildren(); ++i)
        if (auto* top = dynamic_cast<game::ZadAzIrTop*>(layer.childAt(i))) return top;
    return nullptr;
}
std::string ottNotice(const ZadAzIrCore& c) { return c.notice().label().text(); }

// Copies the data of each received message with this method, in the order of the record. The last
// element is therefore the newest, and the size before and after an action tells how many messages
// the action caused.
std::vector<eng::Json> ottSent(Tour& t, std::string_view method) {
    std::vector<eng::Json> out;
    for (const auto& m : t.server().received())
        if (eng::JsonView(m)["method"].str() == method) out.push_back(m["data"]);
    return out;
}

/// Plays one hand against the stand-in's player, whose hand is fixed, and waits for the result.
void ottPlay(Tour& t, int hand, const char* theirs) {
    // The deal has to be fixed before the tap, because the tap starts the search that uses it.
    t.server().fixNextDeal("zadazir", {{"hand", theirs}, {"wait", 1500}});
    if (auto* c = ottTable()) t.tap(c->handButton(hand));
    // The search takes 1,500 ms of this and the remaining 1,100 ms bring the result. The win step
    // below reaches the same moment in parts: 300 + 1,400 + 900.
    t.wait(2'600);
}

// The steps run on one login and lean on each other: the 2K stake chosen in the second step sets
// the amounts won in the third, and the streak left by the win is what the loss then ends. Moving
// a step changes the numbers that later ones expect.
RegisterStop zadazir(
    {"zadazir",
     {
         [](Tour& t) {
             t.start();
             t.wait(2'000);
             t.login();
             game::ControllScreen::getInstall().changeScreenWithGameCode("zadazir");
             t.wait(4'600);
             auto* c = ottTable();
             t.expect(c != nullptr, "the game code opens the Der Er Ez window");
             // A failed expect doesn't leave the step, so the pointer needs its own test before it
             // is used.
             if (!c) return;
             t.expect(c->handsShown() && ottNotice(*c) == ottText("14"), "the user info makes the table ready");
             // The chosen stake is the one whose button is disabled; the same sign is read for 2K
             // in the next step.
             t.expect(!c->stakeButton(0).enabled() && c->currentMoney == 1000, "1K is the stake at first");
             const auto rules = ottSent(t, "ZadazirChooseRule");
             t.expect(!rules.empty() && eng::JsonView(rules.back())["RequirementMoney"].i64() == 1000,
                      "the table gives the server its stake");
             t.expect(!c->text(ZadAzIrCore::Jackpot).empty() && c->text(ZadAzIrCore::Jackpot) != "0",
                      "the jackpot climbs to the server's value");
             t.expect(c->text(ZadAzIrCore::AutoCaption) == ottText("187"), "auto mode is off");
             t.save("open");
         },
         [](Tour& t) {
             auto* c = ottTable();
             if (!c) return;
             // This stake stays for the rest of the window's life and is the base of the +3.800
             // below.
             t.tap(c->stakeButton(1));
             t.wait(200);
             // The list still holds the message sent on opening, so the last entry is the one that
             // must carry 2000.
             const auto rules = ottSent(t, "ZadazirChooseRule");
             t.expect(c->currentMoney == 2000 && !c->stakeButton(1).enabled() && c->stakeButton(0).enabled() &&
                          !rules.empty() && eng::JsonView(rules.back())["RequirementMoney"].i64() == 2000,
                      "2K becomes the stake");
             // The point is local to the button, which moves with the rules. It is converted again
             // for the second tap, since the same local point then lies elsewhere on the screen.
             t.tap(c->helpButton().localToGlobal({12, 190}));
             t.wait(400);
             // The exact comparison holds once the slide has ended, so the wait before it must
             // outlast the animation.
             t.expect(c->ktShowHelp && c->helpButton().x() == ZadAzIrCore::kHelpOut, "the rules slide out");
             t.save("help");
             t.tap(c->helpButton().localToGlobal({12, 190}));
             t.wait(400);
             t.expect(!c->ktShowHelp && c->helpButton().x() == ZadAzIrCore::kHelpIn, "and back");
         },
         [](Tour& t) {
             // Taken before the tap, so that the later difference covers both the stake and the
             // winnings.
             const std::int64_t before = ottBalance();
             // Played by hand and not through ottPlay(), because the search and the match have to
             // be checked on the way to the result.
             t.server().fixNextDeal("zadazir", {{"hand", "ACTION_HAND_SCISSORS"}, {"wait", 1500}});
             if (auto* c = ottTable()) t.tap(c->handButton(kRock));
             t.wait(300);
             auto* c = ottTable();
             if (!c) return;
             t.expect(ottNotice(*c) == ottText("181") && c->maskShown() && c->ktFindMatch &&
                          !c->handButton(kRock).enabled(),
                      "rock starts a search");
             t.save("search");
             // Now 1,700 ms after the tap, just past the 1,500 ms search, and before the result
             // replaces the notice.
             t.wait(1'400);
             t.expect(ottNotice(*c) == ottText("15") && c->opponentStreakShown(), "an opponent is found");
             t.expect(!ottSent(t, "ZadazirChooseHandRock").empty(), "the hand goes once the match is made");
             t.save("matched");
             t.wait(900);
             // With 2,000 staked by each side the pot is 4,000; the winner is shown 3,800 of it,
             // which is 200 less.
             t.expect(c->title().shown() == "OTTTitleWin" && c->moneyWin().visible() &&
                          c->moneyWin().label().text() == "+3.800",
                      "rock beats scissors: the win and +3.800");
             t.expect(c->text(ZadAzIrCore::OwnStreak) == "1", "a streak of one");
             // The net gain: 3,800 received less the 2,000 staked is 1,800.
             t.expect(ottBalance() == before + 1'800, "the balance follows the server");
             t.save("win");
         },
         [](Tour& t) {
             t.wait(2'200);
             auto* c = ottTable();
             if (!c) return;
             t.expect(c->handsShown() && !c->title().visible() && ottNotice(*c) == ottText("14"),
                      "2 s later the table is ready again");
             ottPlay(t, kRock, "ACTION_HAND_PAPER");
             // ottPlay() waits, so the table is fetched again before it is read.
             if (!(c = ottTable())) return;
             // The money label shows on a loss too, there with the opponent's winnings; the draw
             // below is the case that leaves it hidden.
             t.expect(c->title().shown() == "OTTTitleThua" && c->moneyWin().visible(),
                      "paper beats rock: the loss, and the opponent's winnings");
             t.expect(c->text(ZadAzIrCore::OwnStreak) == "0-1", "a losing streak shows as 0-1");
             t.save("lose");
             // The table takes the next hand once the result has cleared, about 2 s after it
             // appears.
             t.wait(2'200);
             ottPlay(t, kPaper, "ACTION_HAND_PAPER");
             if (!(c = ottTable())) return;
             t.expect(c->title().shown() == "OTTTitleHoa" && !c->moneyWin().visible(), "paper and paper draw");
             t.save("draw");
         },
         [](Tour& t) {
             t.wait(2'200);
             auto* c = ottTable();
             if (!c) return;
             t.tap(c->autoButton());
             t.wait(200);
             t.expect(c->ktShowAuto && c->menu().visible(), "the auto button opens its menu");
             t.save("auto-menu");
             // Counted before the choice, because choosing random starts the first search at once.
             const std::size_t searches = ottSent(t, "ZadazirFindMatch").size();
             t.tap(c->menu().button(3)); // random
             t.wait(200);
             t.expect(c->ktAuto && !c->menu().visible() && c->text(ZadAzIrCore::AutoCaption) == ottText("186") &&
                          c->ktFindMatch,
                      "random auto play searches at once");
             t.wait(14'000);
             // One search comes from the choice itself, so a second new one is needed to prove
             // that a result leads to another: from 3 before, at least 5 now.
             t.expect(ottSent(t, "ZadazirFindMatch").size() >= searches + 2, "and again after every result");
             t.save("auto");
         },
         [](Tour& t) {
             auto* c = ottTable();
             if (!c) return;
             t.tap(c->autoButton());
             t.wait(200);
             t.tap(c->menu().button(4)); // off
             // Switching off lets the running match finish. The first 6 s cover that, and the
             // count taken after them must not grow during the next 6 s.
             t.wait(6'000);
             const std::size_t searches = ottSent(t, "ZadazirFindMatch").size();
             t.wait(6'000);
             t.expect(!c->ktAuto && c->text(ZadAzIrCore::AutoCaption) == ottText("187") &&
                          ottSent(t, "ZadazirFindMatch").size() == searches && c->handsShown(),
                      "off: the running match ends and no other starts");
         },
         [](Tour& t) {
             auto* c = ottTable();
             if (!c) return;
             t.tap(c->titleButton());
             t.wait(400);
             auto* top = c->top();
             t.expect(top && !top->loadingShown() && top->rowCount() >= 10, "the title strip opens the ranking");
             // Row 1 is read here, so there must be at least two rows.
             if (top && top->rowCount() > 1)
                 t.expect(!top->row(0).shaded() && top->row(1).shaded(), "rows alternate from a bare one");
             t.save("top");
             if (!top) return;
             if (auto* lose = top->tabs().tab(game::ZadAzIrTop::TAB_LOSE)) t.tap(*lose);
             t.wait(400);
             // The flag shows that the tab has switched, and the row count that its own list has
             // arrived.
             t.expect(!top->ktTopWin && top->rowCount() >= 5, "the losing streaks");
             t.save("top-losers");
         },
         [](Tour& t) {
             // The ranking covers the table; the layer takes the window away under it, as it does when the
             // link closes, and the ranking stays and still closes.
             game::ControllMiniGame::getInstall().removeWindow("zadazir");
             t.wait(300);
             // The table that owned top() is gone, so the ranking has to be found through the
             // layer.
             auto* top = ottRanking();
             t.expect(top != nullptr, "the ranking outlives its window");
             t.save("top-alone");
             if (top) t.tap(top->closeButton());
             t.wait(300);
             t.expect(ottRanking() == nullptr, "and still closes");
         },
         [](Tour& t) {
             game::ControllScreen::getInstall().changeScreenWithGameCode("zadazir");
             t.wait(1'500);
             // An 8 s search is still running when the window closes about a second after the tap.
             t.server().fixNextDeal("zadazir", {{"hand", "ACTION_HAND_ROCK"}, {"wait", 8000}});
             if (auto* c = ottTable()) t.tap(c->handButton(kPaper));
             t.wait(1'000);
             const std::size_t stops = ottSent(t, "ZadazirStopFindingMatch").size();
             if (auto* c = ottTable()) t.tap(c->closeButton());
             t.wait(300);
             // Exactly one more stop message: none would leave the search running on the server,
             // two would mean it was ended twice.
             t.expect(ottSent(t, "ZadazirStopFindingMatch").size() == stops + 1, "closing during the search ends it");
             // Marks where the messages sent after the close begin; the stop message lies before
             // it.
             const std::size_t asked = t.server().received().size();
             // Longer than the 8 s search, so a match that was still made would have time to draw
             // a reply.
             t.wait(12'000);
             const auto& all = t.server().received();
             // The jackpot poll is allowed because it doesn't belong to this window. The min keeps
             // the start within the list, and an empty range counts as quiet.
             const bool quiet =
                 std::all_of(all.begin() + std::ptrdiff_t(std::min(asked, all.size())), all.end(),
                             [](const eng::Json& m) { return eng::JsonView(m)["method"].str() == "get_jackpot_data"; });
             t.expect(ottWindow() == nullptr && quiet, "a closed window asks nothing more of the game");
             t.save("closed");
         },
     }});

} // namespace
} // namespace tour
