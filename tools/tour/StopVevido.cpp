// Ror Ere: the window that the login opens, a bet by chip and one by keypad during the countdown, the
// shake and the reveal of the stand-in's dice with the winning side pulsing, the chat with a line typed
// as it is, the window dragged over the lobby and still playing, the statistics and the daily top, and
// the window closed in mid-shake, after which it asks the server nothing more.
#include "Tour.h"

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "game/controller/game/minigame/VevIdoRecords.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllMiniGame.h"
#include "game/view/ControllScreen.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/minigame/vevidokavo/VevIdoKavo8Bat.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoChat.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoChooseMoney.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoCore.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoCountDown.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoScreen.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoSoiCau.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoTop.h"
#include "platform/Window.h"

namespace tour {
namespace {

using game::VevIdoKavoCore;

// Gives null both when nothing is held under "vevido" and when what is held there is of another
// type, since the cast fails quietly. The last step relies on this null to tell that the window
// has closed.
game::VevIdoKavoScreen* rorWindow() {
    return dynamic_cast<game::VevIdoKavoScreen*>(game::ControllMiniGame::getInstall().window("vevido"));
}
// The null check passes a missing window on as a missing table, so callers need only one test
// before they touch the core.
VevIdoKavoCore* rorTable() { return rorWindow() ? rorWindow()->core() : nullptr; }
game::VevIdoKavoChat* rorChat() {
    return dynamic_cast<game::VevIdoKavoChat*>(
        game::ControllDialog::getInstall().shown(game::ControllDialog::CHAT_VEVIDO));
}
// Reads the player's money from the model and not from the window's label, so a step can compare
// the label with a figure that was taken independently of it.
std::int64_t rorBalance() { return game::MainData::getInstall().player().money; }

/// Waits, a quarter second at a time, until the table shows the bet phase or the result (at most `ms`).
void rorWaitFor(Tour& t, bool (*shown)(const VevIdoKavoCore&), eng::Millis ms) {
    // A missing table counts as "not yet", so a closed window lets the wait run out instead of
    // crashing. Nothing is reported when `ms` passes; it is the expectations after the call that
    // fail.
    waitUntil(
        t,
        [shown] {
            // Looked up again at each poll, because the window may open, close or be replaced
            // between two polls and a kept pointer would then dangle.
            auto* c = rorTable();
            return c && shown(*c);
        },
        ms);
}
// A plain function, so that its address fits the function pointer that rorWaitFor takes. A lambda
// with captures would not convert.
bool rorBetting(const VevIdoKavoCore& c) { return c.ktPlay; }
bool rorShaking(const VevIdoKavoCore& c) { return c.ktShowEnd; }

/// Taps a side's amount box, then the chooser's buttons.
void rorOpenChooser(Tour& t, game::VevIdoSide side) {
    // Without a table the tap is skipped but the pause still passes; the caller finds out from its
    // own check of the chooser.
    if (auto* c = rorTable()) t.tap(c->box(side));
    t.wait(100);
}
// Takes a pointer to a const member that returns a button, so one helper serves okButton and
// otherButton alike. The chooser is fetched anew at each press and the tap is skipped when there
// is none.
void rorPress(Tour& t, eng::Button& (game::VevIdoKavoChooseMoney::*button)() const) {
    if (auto* w = rorWindow(); w && w->chooseMoney()) t.tap((w->chooseMoney()->*button)());
    t.wait(100);
}

// The steps build on one another and their order matters: only the first starts and logs in, and
// the later ones expect the window, the chat's place and the bets as the step before left them.
RegisterStop vevido(
    {"vevido",
     {
         [](Tour& t) {
             t.start();
             t.wait(2'000);
             t.login(true);
             t.wait(1'500);
             t.expect(rorTable() != nullptr, "the login opens the Ror Ere window");
             t.expect(rorChat() != nullptr, "the first update opens the chat");
             if (auto* c = rorTable()) {
                 // The row is counted from zero: the twelve past results take cells 0 to 11, so
                 // cell 12 must hold "spin", the mark for the round still to come.
                 t.expect(!c->strPhien.empty() && c->historyRow()[12] == "spin",
                          "the match number and the last twelve results show");
                 t.expect(c->ktPlay && c->countDown().count() > 0, "the countdown of the bet phase runs");
             }
             t.save("open");
             // The chat opens over the table's left column: a player drags it aside by its background.
             if (auto* c = rorChat()) {
                 // The grip is a point inside the background, turned into global coordinates
                 // because the drag works on the whole stage. Moving it by -220 must bring the
                 // chat's own x below zero.
                 const eng::Point from = c->bgChat->localToGlobal({160, 20});
                 t.drag(from, from + eng::Point{-220, 0});
                 t.wait(100);
                 t.expect(rorChat() && rorChat()->x() < 0, "the chat drags by its background");
             }
         },
         [](Tour& t) {
             // A bet needs the bet phase, and the login may land in the middle of a shake, so up
             // to 40 seconds are allowed for the next one.
             rorWaitFor(t, rorBetting, 40'000);
             // Read before anything is staked, as the check at the end subtracts the stake from
             // it: 250'000 here would have to show as 240'000 once the 10K bet stands.
             const std::int64_t before = rorBalance();
             rorOpenChooser(t, game::VevIdoSide::Tai);
             auto* w = rorWindow();
             t.expect(w && w->chooseMoney() && w->chooseMoney()->visible(), "a side's box opens the chooser");
             if (w && w->chooseMoney()) t.tap(w->chooseMoney()->chip(3)); // 10K
             t.wait(100);
             // BoxTai is the amount still being entered, before OK. BetTai, checked below, is the
             // stake that stands after the server has answered, so the two texts prove different
             // halves of the path.
             if (auto* c = rorTable())
                 t.expect(c->text(VevIdoKavoCore::BoxTai) == "10.000", "the chip shows in the box");
             t.save("chooser");
             rorPress(t, &game::VevIdoKavoChooseMoney::okButton);
             // Longer than the pauses after plain taps, because the bet has to reach the server
             // and its answer has to come back before the texts are read.
             t.wait(600);
             if (auto* c = rorTable()) {
                 t.expect(c->text(VevIdoKavoCore::BetTai) == "10.000", "the server's own bet shows");
                 t.expect(c->text(VevIdoKavoCore::Balance) == game::PlayingLogic::format(before - 10'000),
                          "the balance follows the server");
             }
         },
         [](Tour& t) {
             // There is no wait for the bet phase here: the step counts on the one found by the
             // step before, which has used only about a second of it.
             rorOpenChooser(t, game::VevIdoSide::Xiu);
             rorPress(t, &game::VevIdoKavoChooseMoney::otherButton);
             auto* w = rorWindow();
             if (!w || !w->chooseMoney()) return;
             auto& chooser = *w->chooseMoney();
             // The arguments are key positions, not digits. The amount grows from 5 to 50 and then
             // to 50.000, which currentMoney() must give as the number 50'000.
             for (int key : {5, 11, 7}) t.tap(chooser.key(key)); // 5, 0 and ".000"
             t.wait(100);
             t.expect(chooser.keypadShown() && chooser.currentMoney() == 50'000, "the keypad types 50.000");
             t.save("keypad");
             rorPress(t, &game::VevIdoKavoChooseMoney::okButton);
             t.wait(600);
             if (auto* c = rorTable()) t.expect(c->text(VevIdoKavoCore::BetXiu) == "50.000", "a bet on the other side");
         },
         [](Tour& t) {
             auto* c = rorChat();
             if (!c) return;
             // Back over the table to talk, and aside again afterwards.
             const eng::Point grip = c->bgChat->localToGlobal({160, 20});
             // Undone at the end of the step: the drags of -220, +200 and -200 add up to -220,
             // which leaves the chat where the first step put it and the table's left column free
             // for later taps.
             t.drag(grip, grip + eng::Point{200, 0});
             t.tap(c->field());
             // Tags, accented letters, a bar and a percent sign are the characters that markup,
             // encoding, field splitting or formatting would change, so their return unchanged
             // shows that none of these touched the line.
             t.type("<b>Chào</b> cả nhà | 100%");
             t.key(platform::KeyEnter);
             t.wait(300);
             // The count is tested first because the last line's index would be -1 in an empty
             // chat. Searching from the colon on leaves room for whatever stands before it in the
             // line.
             if ((c = rorChat()))
                 t.expect(c->lineCount() > 0 &&
                              c->line(c->lineCount() - 1).find(": <b>Chào</b> cả nhà | 100%") != std::string::npos,
                          "the chat line comes back as typed");
             t.save("chat");
             if ((c = rorChat())) {
                 const eng::Point back = c->bgChat->localToGlobal({160, 20});
                 t.drag(back, back + eng::Point{-200, 0});
             }
         },
         [](Tour& t) {
             // Fixed before the wait, so that the round being waited for already draws these dice:
             // 6 + 5 + 1 = 12, and TÀI is the side that has to pulse.
             t.server().fixNextDeal("vevido", {{"dice", {6, 5, 1}}});
             rorWaitFor(t, rorShaking, 40'000);
             t.wait(700);
             t.save("shake");
             // Together with the 700 ms before the first picture this puts the check 2.3 seconds
             // into the shake, when the lid must be up and the score written.
             t.wait(1'600);
             if (auto* c = rorTable()) {
                 t.expect(c->score == 12 && c->text(VevIdoKavoCore::Score) == "12", "the dice 6, 5, 1 sum to 12");
                 t.expect(c->icon(game::VevIdoSide::Tai).scaleX() > 1, "TÀI pulses");
                 t.expect(c->bowl().lid().y() < 0, "the lid is up");
             }
             t.save("result");
         },
         [](Tour& t) {
             game::ControllScreen::getInstall().changeScreenWithGameCode("tienlen");
             t.wait(1'000);
             // Both ends start from the same point of the table, and the second is worked out
             // before the drag moves anything. The shift of -150 is what the check of x below zero
             // rests on.
             if (auto* c = rorTable())
                 t.drag(c->localToGlobal({500, 30}), c->localToGlobal({500, 30}) + eng::Point{-150, -90});
             t.wait(3'000);
             auto* w = rorWindow();
             t.expect(w && w->x() < 0, "the window follows a drag");
             t.expect(w && w->parent(), "the window stays over the lobby");
             t.save("over-lobby");
         },
         [](Tour& t) {
             if (auto* c = rorTable()) t.tap(c->statsButton());
             t.wait(300);
             auto* soi =
                 dynamic_cast<game::VevIdoKavoSoiCau*>(game::ControllScreenDialog::getInstall().shown("soi_cau"));
             t.expect(soi && !soi->picture().road.empty() && !soi->picture().grid.empty(),
                      "the statistics show the road and the grid");
             t.save("soi-cau");
             if (!soi) return;
             t.tap(soi->thongKeTab());
             t.wait(100);
             t.expect(soi->picture().sum.size() == 26, "the charts show the last 26 rounds");
             t.save("thong-ke");
             t.tap(soi->chartTab(2));
             t.wait(100);
             // Tab 2 stands for the second die, which has index 1 in diceShown, so the first die's
             // line must be gone while the second's stays.
             t.expect(!soi->picture().diceShown[0] && soi->picture().diceShown[1], "one die's line alone");
             t.tap(soi->closeButton());
             t.wait(100);
         },
         [](Tour& t) {
             if (auto* c = rorTable()) t.tap(c->topButton());
             t.wait(300);
             auto* top =
                 dynamic_cast<game::VevIdoKavoTop*>(game::ControllScreenDialog::getInstall().shown("top_vevido"));
             // On today's page the forward button must be hidden, as there is no later day to page
             // to; it has to appear once the list has gone back a day.
             t.expect(top && top->rowCount() >= 10 && !top->forwardShown(), "today's winners are listed");
             t.save("top");
             if (!top) return;
             // A copy, since paging changes currentDate and a reference would compare the new date
             // with itself.
             const std::string today = top->currentDate;
             t.tap(top->backButton());
             t.wait(300);
             t.expect(top->currentDate != today && top->forwardShown() && top->rowCount() >= 10,
                      "the day before pages in");
             t.tap(top->losersTab());
             t.wait(300);
             t.save("top-losers");
             t.tap(top->closeButton());
             t.wait(100);
         },
         [](Tour& t) {
             // Waiting for betting first makes sure that the shake found next is a new one.
             // Waiting for the shake alone could return at once in the tail of a running result.
             rorWaitFor(t, rorBetting, 40'000);
             rorWaitFor(t, rorShaking, 40'000);
             t.wait(500);
             if (auto* c = rorTable()) t.tap(c->closeButton());
             t.wait(100);
             // Counted after the close has had 100 ms to take effect, so requests made while the
             // window was open are included. Any rise in the next 20 seconds then comes from a
             // timer that outlived it.
             const std::size_t asked = sentCount(t, "VevidoGetInfo");
             t.wait(20'000);
             t.expect(rorWindow() == nullptr && rorChat() == nullptr, "closed in mid-shake, window and chat go");
             t.expect(sentCount(t, "VevidoGetInfo") == asked, "a closed window asks nothing more");
             t.save("closed");
         },
     }});

} // namespace
} // namespace tour
