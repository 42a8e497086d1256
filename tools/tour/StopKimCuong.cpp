// Zezuz Azi: the gem slot opened by its game code at 1000 a line on all twenty lines; lines switched off
// and chosen again in the chooser, a stake from the picker, a spin that stops on the server's gems and
// lights its winning lines one by one, an auto count of 3, the ranking, the history and the help, a
// balance too short for a spin, and the way home.
#include "Tour.h"

#include "game/Config/ConfigNameScreen.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllScreen.h"
#include "game/view/minigame/slot/dedaroro/ScreenMiniGameSlotHK.h"
#include "game/view/slotgame/slottop/SlotTopPlayer.h"
#include "platform/Window.h"

#include <algorithm>

namespace tour {
namespace {

// Plays one continuous session of a slot screen against a test server and checks both what the
// screen shows and what the server received. Helpers find the current slot core, tap its controls
// and filter the received requests by method name. The steps build on each other: line and stake
// choices carry over until they are set back for the spins, and the spins made later decide how
// many history rows are expected. Each step fetches the core anew and returns early without one.
// The waits give messages and animations time to finish before the next check.
game::SlotDedarOroCore* core() {
    auto* screen = dynamic_cast<game::ScreenMiniGameSlotHK*>(game::ControllScreen::getInstall().currentScreen());
    return screen ? screen->core() : nullptr;
}

/// Taps a control of the core as a person would.
void press(Tour& t, eng::Node& (*of)(game::SlotDedarOroCore&)) {
    // With no slot on screen the tap is silently dropped, so a missing core only shows up in the
    // step's own checks. The control is looked up at the moment of the tap, which is why callers
    // pass a function and not a node.
    if (auto* c = core()) t.tap(of(*c));
}

/// The requests of `method` that the server received.
std::vector<eng::JsonView> sent(Tour& t, std::string_view method) {
    // Requests keep the order of the server's log, so back() is the latest one. The log also holds
    // earlier steps' requests, hence the comparisons with a count taken beforehand.
    std::vector<eng::JsonView> out;
    for (const auto& m : t.server().received())
        if (eng::JsonView(m)["method"].str() == method) out.emplace_back(m);
    return out;
}

std::vector<int> lastLines(Tour& t) {
    std::vector<int> lines;
    auto all = sent(t, "SlotChoosePaylines");
    if (!all.empty()) all.back()["data"]["paylineIndexs"].forEach([&](eng::JsonView v) { lines.push_back(v.i32()); });
    return lines;
}

/// Line 1 (the middle row) holds five of gem 3, line 2 (the top row) three of gem 1.
constexpr const char* kGrid = "[[1,3,2],[1,3,4],[1,3,5],[2,3,1],[4,3,6]]";

// The lambdas capture nothing; what one step leaves for the next lives in the game and the server.
// Moving or dropping a step therefore changes what the later ones find.
RegisterStop
    kimcuong({"kimcuong",
              {
                  [](Tour& t) {
                      t.start();
                      t.wait(2'000);
                      t.login();
                      game::ControllScreen::getInstall().changeScreenWithGameCode("kimcuong");
                      t.wait(1'500);
                      game::SlotDedarOroCore* c = core();
                      t.expect(c != nullptr, "the game code opens the Zezuz Azi slot");
                      if (!c) return;
                      // Twenty lines at 1000 make 20000, which the label prints with a dot between
                      // the thousands. The labels are compared as exact text, so a change of
                      // number format fails here too.
                      t.expect(c->stake() == 1000 && c->lines().size() == 20 && c->totalLabel().text() == "20.000" &&
                                   c->linesLabel().text() == "20",
                               "it opens at 1000 a line on all twenty lines");
                      t.expect(!sent(t, "SlotChooseMoneyPerLine").empty() && lastLines(t).size() == 20,
                               "the stake and then the lines went to the server");
                      t.wait(7'800);
                      // The pot's exact value isn't fixed by this stop, so the check only asks
                      // that the label has left its empty or zero state.
                      t.expect(c->jackpotLabel().text() != "" && c->jackpotLabel().text() != "0",
                               "the jackpot label has counted up to the pot");
                      t.save("open");
                  },
                  [](Tour& t) {
                      // toggle() is given the line's number counted from one, while the request
                      // carries index 4 for the same line.
                      press(t, [](game::SlotDedarOroCore& k) -> eng::Node& { return k.toggle(5).button(); });
                      t.wait(300);
                      game::SlotDedarOroCore* c = core();
                      if (!c) return;
                      const auto lines = lastLines(t);
                      // The size alone would also pass if some other line had been switched off,
                      // so index 4 must be missing as well.
                      t.expect(lines.size() == 19 && std::find(lines.begin(), lines.end(), 4) == lines.end(),
                               "switching line 5 off sends the other nineteen");
                      t.expect(c->totalLabel().text() == "19.000", "the total follows the lines");
                      press(t, [](game::SlotDedarOroCore& k) -> eng::Node& { return k.linesButton(); });
                      t.wait(300);
                      press(t, [](game::SlotDedarOroCore& k) -> eng::Node& { return k.lineChooser().oddButton(); });
                      t.wait(300);
                      t.expect(c->lineChooser().visible(), "the line chooser opens");
                      t.save("chooser");
                      // The panel's own background, beside its title, is no tap outside the panel.
                      const std::size_t choices = sent(t, "SlotChoosePaylines").size();
                      // The count is taken after the odd button was pressed, so the comparison
                      // covers only what this tap sends. A tap taken as one outside could close
                      // the chooser or send a choice; both are ruled out.
                      t.tap(t.onStage({700, 100}));
                      t.wait(300);
                      t.expect(c->lineChooser().visible() && sent(t, "SlotChoosePaylines").size() == choices,
                               "a tap on the chooser's panel keeps it open");
                      press(t, [](game::SlotDedarOroCore& k) -> eng::Node& { return k.lineChooser().confirmButton(); });
                      t.wait(300);
                      t.expect(!c->lineChooser().visible() && c->lines().size() == 10 &&
                                   lastLines(t) == std::vector<int>({0, 2, 4, 6, 8, 10, 12, 14, 16, 18}),
                               "the odd lines are chosen and sent");
                  },
                  [](Tour& t) {
                      press(t, [](game::SlotDedarOroCore& k) -> eng::Node& { return k.stakeButton(); });
                      t.wait(300);
                      game::SlotDedarOroCore* c = core();
                      if (!c) return;
                      t.expect(c->stakePicker().visible(), "the stake picker opens");
                      t.save("stake");
                      press(t, [](game::SlotDedarOroCore& k) -> eng::Node& { return k.stakePicker().button(2); });
                      t.wait(500);
                      // Relies on the ten odd lines left by the step before: 10 times 10000 is
                      // 100.000. The jackpot code has to change with the stake too.
                      t.expect(c->stake() == 10000 && c->totalLabel().text() == "100.000" &&
                                   c->jackpotCode() == "SLOT_JACKPOT_CODE_10000",
                               "the stake of 10000 costs 100.000 on ten lines");
                      const auto stakes = sent(t, "SlotChooseMoneyPerLine");
                      t.expect(!stakes.empty() && stakes.back()["data"]["moneyPerLine"].i64() == 10000,
                               "the new stake went to the server");
                      // Back to 1000 on all lines for the spins.
                      press(t, [](game::SlotDedarOroCore& k) -> eng::Node& { return k.stakeButton(); });
                      t.wait(200);
                      press(t, [](game::SlotDedarOroCore& k) -> eng::Node& { return k.stakePicker().button(1); });
                      press(t, [](game::SlotDedarOroCore& k) -> eng::Node& { return k.linesButton(); });
                      t.wait(200);
                      press(t, [](game::SlotDedarOroCore& k) -> eng::Node& { return k.lineChooser().allButton(); });
                      press(t, [](game::SlotDedarOroCore& k) -> eng::Node& { return k.lineChooser().confirmButton(); });
                      t.wait(500);
                      t.expect(c->stake() == 1000 && c->lines().size() == 20, "back at 1000 on all lines");
                  },
                  [](Tour& t) {
                      // Must come before the press, since it sets the grid that the next deal will
                      // use. Later spins are not given a grid here.
                      t.server().fixNextDeal("slot2", {{"slotResult", eng::Json::parse(kGrid)}});
                      press(t, [](game::SlotDedarOroCore& k) -> eng::Node& { return k.spinButton(); });
                      t.wait(700);
                      game::SlotDedarOroCore* c = core();
                      if (!c) return;
                      // Checked while the reels are still moving; the disabled button keeps a
                      // second spin from starting meanwhile.
                      t.expect(c->getPlay() && c->spinning() && !c->spinButton().enabled(), "the reels turn");
                      t.save("spinning");
                  },
                  [](Tour& t) {
                      t.wait(2'000);
                      game::SlotDedarOroCore* c = core();
                      if (!c) return;
                      // kGrid lists one reel after another, top to bottom, with gems counted from
                      // one, while the wheels count from zero. Reel 0 is [1,3,2], so its first two
                      // places read 0 and 2; reel 4 is [4,3,6], so its last reads 5.
                      t.expect(!c->spinning() && c->wheels()[0]->get(0) == 0 && c->wheels()[0]->get(1) == 2 &&
                                   c->wheels()[4]->get(2) == 5,
                               "the reels stop on the server's gems");
                      t.wait(450);
                      t.expect(c->lastResult() && !c->lastResult()->wonLines.empty(), "the spin won lines");
                      t.save("win");
                  },
                  [](Tour& t) {
                      // Leaves time for the winning lines of the previous spin to be shown before
                      // auto-spin is started.
                      t.wait(4'000);
                      game::SlotDedarOroCore* c = core();
                      if (!c) return;
                      const std::size_t before = sent(t, "SlotSpin").size();
                      press(t, [](game::SlotDedarOroCore& k) -> eng::Node& { return k.countField(); });
                      // The caret may stand anywhere after the tap. Four deletions in each
                      // direction clear a four-digit count from any position: with the caret in
                      // the middle of 9999, two backspaces and two deletes do the work and the
                      // rest find nothing.
                      for (int i = 0; i < 4; ++i) t.key(platform::KeyBackspace);
                      for (int i = 0; i < 4; ++i) t.key(platform::KeyDelete);
                      t.type("3");
                      press(t, [](game::SlotDedarOroCore& k) -> eng::Node& { return k.autoButton(); });
                      t.wait(600);
                      t.expect(c->getAuto() && c->stopAutoButton().visible(), "auto-spin runs");
                      t.save("auto");
                      // Every winning line of a round is shown for 0.7 s before the next spin.
                      t.wait(40'000);
                      // Equality catches a spin too many as well as one too few, which is why the
                      // wait is long enough for all three rounds.
                      t.expect(sent(t, "SlotSpin").size() == before + 3, "an auto count of 3 spins three times");
                      t.expect(!c->getAuto() && c->countField().text() == "9999" && c->autoButton().visible(),
                               "auto-spin ends with the count back at 9999");
                  },
                  [](Tour& t) {
                      press(t, [](game::SlotDedarOroCore& k) -> eng::Node& { return k.topButton(); });
                      t.wait(500);
                      game::SlotDedarOroCore* c = core();
                      if (!c) return;
                      // The popup is held under its base type. The cast gives null both when
                      // nothing is open and when another kind of popup is, and the checks below
                      // allow for that.
                      auto* top = dynamic_cast<game::SlotTopPlayer*>(c->topPopup());
                      t.expect(top && top->rowCount() > 0, "the ranking lists the big wins");
                      t.save("top");
                      if (top) top->dispatch(game::BaseScreen::CLOSE);
                      t.wait(200);
                      t.expect(c->topPopup() == nullptr, "the ranking closes");
                      press(t, [](game::SlotDedarOroCore& k) -> eng::Node& { return k.historyButton(); });
                      t.wait(500);
                      auto* history = dynamic_cast<game::SlotTopPlayer*>(c->topPopup());
                      // Ranking and history share one class and one accessor, so the type tells
                      // them apart. Four rows are the one spin on the fixed grid plus the three of
                      // auto-spin; another spin added earlier changes this number.
                      t.expect(history && history->type() == game::SlotTopPlayer::HISTORY_ZEZUZAZI &&
                                   history->rowCount() == 4,
                               "the history lists the player's four spins");
                      t.save("history");
                      if (history) history->dispatch(game::BaseScreen::CLOSE);
                      press(t, [](game::SlotDedarOroCore& k) -> eng::Node& { return k.helpButton(); });
                      t.wait(500);
                      t.expect(c->helpPopup() != nullptr && c->topPopup() == nullptr, "the help opens");
                      t.save("help");
                      // Dragging upwards by 350 units scrolls the help to its lower part. The
                      // result is only recorded in the picture, not checked.
                      t.drag(t.onStage({568, 480}), t.onStage({568, 130}));
                      t.wait(600);
                      t.save("help-lines");
                      if (auto* help = c->helpPopup()) help->dispatch(game::BaseScreen::CLOSE);
                      t.wait(200);
                  },
                  [](Tour& t) {
                      // Lowers the balance in the client's own data only. A spin on twenty lines
                      // at 1000 costs 20000, far above 100.
                      game::MainData::getInstall().player().money = 100;
                      press(t, [](game::SlotDedarOroCore& k) -> eng::Node& { return k.spinButton(); });
                      t.wait(400);
                      t.expect(game::ControllDialog::getInstall().shown("nap_tien") != nullptr,
                               "a short balance offers the shop");
                      t.save("short");
                  },
                  [](Tour& t) {
                      // The shop popup from the step before is closed first, so that the close
                      // button can be reached.
                      if (auto* d = game::ControllDialog::getInstall().shown("nap_tien"))
                          d->dispatch(game::BaseScreen::CLOSE);
                      t.wait(200);
                      press(t, [](game::SlotDedarOroCore& k) -> eng::Node& { return k.closeButton(); });
                      t.wait(800);
                      t.expect(game::MainData::getInstall().nameScreen == game::ConfigNameScreen::SELECT_GAME,
                               "the close button leads home");
                  },
              }});

} // namespace
} // namespace tour
