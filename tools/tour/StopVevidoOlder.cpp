// The pieces beside the live Ror Ere window that no control opens, opened by their routes: the match
// prediction with its three doors, a stake typed on the bet keypad and one refused; the older Ror Ere
// panel playing the stand-in's match with a stake by chip, its chat and a result, and the history
// chart of its rounds paged back and forth; then the panel closed, after which it asks nothing more.
#include "Tour.h"

#include "engine/display/MovieClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/ToggleButton.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllMiniGame.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/minigame/dudoanketqua/ScreenDuDoanZ23.h"
#include "game/view/minigame/vevido/ScreenMiniGameVevIdo.h"
#include "game/view/minigame/vevido/VevIdoBanPhimAo.h"
#include "game/view/minigame/vevido/VevIdoBat.h"
#include "game/view/minigame/vevido/VevIdoChat.h"
#include "game/view/minigame/vevido/VevIdoCore.h"
#include "game/view/minigame/vevido/VevIdoCountDownTime.h"
#include "game/view/minigame/vevido/VevIdoInputMoney.h"
#include "game/view/minigame/vevidonew/VevIdoNewChart.h"
#include "game/view/minigame/vevidonew/VevIdoNewLine.h"

namespace tour {
namespace {

using game::VevIdoCore;

// Null when the dialog is not shown or is of another type, so the steps can use it both to reach
// the dialog and to prove that it has closed.
game::ScreenDuDoanZ23* prediction() {
    return dynamic_cast<game::ScreenDuDoanZ23*>(game::ControllScreenDialog::getInstall().shown("du_doan"));
}
// The window is found under its ATLAS name, and a missing window gives a missing panel, which
// olderWaitFor takes as "not yet".
VevIdoCore* olderPanel() {
    auto* window = dynamic_cast<game::ScreenMiniGameVevIdo*>(
        game::ControllMiniGame::getInstall().window(game::ScreenMiniGameVevIdo::ATLAS));
    return window ? window->core() : nullptr;
}
game::VevIdoNewChart* historyChart() {
    return dynamic_cast<game::VevIdoNewChart*>(game::ControllScreenDialog::getInstall().shown("chart_vevido"));
}
/// Waits, a quarter second at a time, until the panel shows what `shown` asks for (at most `ms`).
void olderWaitFor(Tour& t, bool (*shown)(const VevIdoCore&), eng::Millis ms) {
    waitUntil(
        t,
        [shown] {
            auto* c = olderPanel();
            return c && shown(*c);
        },
        ms);
}
// The bet phase alone is not enough: more than 5 must be left on the countdown, so that choosing a
// side, a chip and accepting all fit in before it ends.
bool olderBetting(const VevIdoCore& c) { return c.ktShowDat && c.countDown().totaltime > 5; }
// The result is recognised by the reset that is waiting to clear it: while at least one is
// pending, the outcome is still on the panel.
bool olderResult(const VevIdoCore& c) { return c.resetsPending() > 0; }

RegisterStop predictionStop(
    {"prediction",
     {
         [](Tour& t) {
             t.start();
             t.wait(2'000);
             t.login();
             t.wait(500);
             game::ControllScreenDialog::getInstall().addDuDoan();
             t.wait(500);
             auto* p = prediction();
             t.expect(p != nullptr, "addDuDoan opens the prediction");
             if (!p) return;
             t.expect(p->total(0) == "187.450.000" && p->players() == "Số người tham gia : 1.286",
                      "the doors' totals and the players show");
             t.expect(!p->keypad().visible(), "no keypad before a door is chosen");
             t.save("open");
         },
         [](Tour& t) {
             auto* p = prediction();
             if (!p) return;
             // Door 1 is the draw, whose caption is "Hòa" while no amount is being typed on it.
             t.tap(p->doorButton(1));
             t.wait(100);
             t.tap(p->keypad().otherButton());
             // Keys are found by their label, and "1000" is the one that appends three zeros: 5
             // becomes 5.000, not 51.000.
             for (const char* key : {"5", "1000"}) {
                 t.tap(p->keypad().key(key));
                 t.wait(100);
             }
             t.expect(p->keypad().visible() && p->doorCaption(1) == "5.000", "5 and 000 give 5.000 on the draw");
             t.save("keypad");
             // Taken before accepting, because the check below expects exactly 5000 less than this
             // once the stake has been answered.
             const std::int64_t before = game::MainData::getInstall().player().money;
             t.tap(p->keypad().acceptButton());
             t.wait(600);
             // Fetched again after the wait. The caption must have gone back from the typed 5.000
             // to "Hòa", while the amount now counts in the door's total.
             if ((p = prediction())) {
                 t.expect(p->total(1) == "62.305.000" && p->doorCaption(1) == "Hòa", "the stake joins the draw");
                 t.expect(game::MainData::getInstall().player().money == before - 5000, "the balance follows");
             }
             t.save("staked");
         },
         [](Tour& t) {
             auto* p = prediction();
             if (!p) return;
             t.tap(p->doorButton(0));
             t.wait(100);
             // The keys are tapped without otherButton first: the step counts on the keypad still
             // showing them from the stake before. The typed amount grows from 5 to 50 to 500.
             for (const char* key : {"5", "0", "0"}) {
                 t.tap(p->keypad().key(key));
                 t.wait(100);
             }
             t.tap(p->keypad().acceptButton());
             t.wait(300);
             // The one request counted is the 5.000 stake of the step before. A count still at 1
             // shows that the 500 was turned down on the client and never reached the server.
             t.expect(game::ControllDialog::getInstall().shown("toast") != nullptr && sentCount(t, "bet_z23_game") == 1,
                      "500 is refused here");
             t.expect(!p->keypad().visible() && !p->doorButton(0).selected(), "and the entry ends");
             t.save("refused");
             t.tap(p->closeButton());
             t.wait(300);
             t.expect(prediction() == nullptr, "the close button closes it");
         },
     }});

RegisterStop olderStop(
    {"vevido-older",
     {
         [](Tour& t) {
             t.start();
             t.wait(2'000);
             t.login();
             t.wait(500);
             game::ControllMiniGame::getInstall().addVevIdo();
             t.wait(1'500);
             auto* c = olderPanel();
             t.expect(c != nullptr, "addVevIdo opens the older panel");
             if (!c) return;
             // Counted from zero, the 14 results fill cells 0 to 13 and cell 14 holds "wait" for
             // the round to come. A filled cell 13 shows that the latest result is in place.
             t.expect(c->historyRow()[14] == "wait" && c->historyRow()[13] != "", "the last 14 results show");
             t.save("open");
         },
         [](Tour& t) {
             olderWaitFor(t, olderBetting, 40'000);
             auto* c = olderPanel();
             if (!c) return;
             t.expect(!c->countDown().text().empty(), "the bet phase counts down");
             t.tap(c->betButton(game::VevIdoSide::Tai));
             t.wait(100);
             t.tap(c->keypad().chip(2)); // 10.000
             t.wait(100);
             // The amount label shows what is being entered and changes before anything is
             // accepted. StakeTai, read after the accept, is the figure that the server's answer
             // sets.
             t.expect(c->keypad().visible() && c->amountLabel().text() == "10.000", "the chip shows on TÀI");
             t.save("keypad");
             t.tap(c->keypad().acceptButton());
             t.wait(600);
             if ((c = olderPanel()))
                 t.expect(c->text(VevIdoCore::StakeTai) == "10.000", "the server's own stake shows");
         },
         [](Tour& t) {
             auto* c = olderPanel();
             if (!c) return;
             t.tap(c->chatButton());
             t.wait(200);
             // This chat is reached through the panel itself, unlike the live window's, which
             // ControllDialog holds. The reference is good only as long as the panel stays open.
             game::VevIdoChat& chat = c->chatWindow();
             t.expect(chat.onStage() && chat.lineCount() > 0, "the chat opens with the kept lines");
             t.tap(chat.field());
             t.type("Tài <b>chắc</b> rồi");
             t.tap(chat.sendButton());
             t.wait(300);
             // The count guards the index, which would be -1 with no lines. The tags must come
             // back as typed characters and not be taken as markup.
             t.expect(chat.lineCount() > 0 &&
                          chat.line(chat.lineCount() - 1).find("Tài <b>chắc</b> rồi") != std::string::npos,
                      "the line comes back as typed");
             t.save("chat");
             t.tap(chat.closeButton());
             t.wait(100);
         },
         [](Tour& t) {
             // Set before the wait so that the next round draws it: 4 + 5 + 2 = 11, which the
             // status line must call TÀI.
             t.server().fixNextDeal("vevido", {{"dice", {4, 5, 2}}});
             olderWaitFor(t, olderResult, 40'000);
             t.wait(400);
             auto* c = olderPanel();
             if (!c) return;
             t.expect(c->text(VevIdoCore::Status) == "Tổng điểm 11 - TÀI", "4, 5 and 2 make 11, TÀI");
             t.expect(c->winEffect(game::VevIdoSide::Tai).visible(), "TÀI shines");
             t.save("result");
         },
         [](Tour& t) {
             auto* c = olderPanel();
             if (!c) return;
             t.tap(c->historyButton());
             t.wait(300);
             auto* chart = historyChart();
             // The chart opens on the newest rounds, so there is nothing to page forward to and
             // only the back button may be enabled.
             t.expect(chart && chart->line() && chart->nextButton().enabled() == false && chart->backButton().enabled(),
                      "the history chart opens on the latest rounds");
             t.save("chart");
             if (!chart || !chart->line()) return;
             // Kept as a number, since paging back changes the line's end: from 100 it must fall
             // to 90, and the next button must then come alive.
             const int end = chart->line()->end;
             t.tap(chart->backButton());
             t.wait(200);
             t.expect(chart->line()->end == end - 10 && chart->nextButton().enabled(), "back pages ten rounds");
             t.save("chart-back");
             t.tap(chart->closeButton());
             t.wait(200);
             t.expect(historyChart() == nullptr, "the chart closes");
         },
         [](Tour& t) {
             if (auto* c = olderPanel()) t.tap(c->closeButton());
             t.wait(100);
             // The same proof as for the live window: the count is taken just after the close and
             // must not have moved 20 seconds later, or a timer of the panel is still running.
             const std::size_t asked = sentCount(t, "VevidoGetInfo");
             t.wait(20'000);
             t.expect(olderPanel() == nullptr, "the close button closes the panel");
             t.expect(sentCount(t, "VevidoGetInfo") == asked, "a closed panel asks nothing more");
             t.save("closed");
         },
     }});

} // namespace
} // namespace tour
