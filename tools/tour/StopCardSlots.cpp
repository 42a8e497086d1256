// The card mini slots: Ba Cây opened from the radial menu at 100 a line, its stepper that wraps and
// switches the jackpot, the lever that spins and pulls while the reels turn, the reels stopping on the
// stand-in's cards with the win floating up, auto mode, the top list and the rules picture, and a balance
// too short for a spin. Poker opened beside it: both float, drag and spin on their own.
#include "MiniSlotSteps.h"

#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllScreen.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/slotgame/bacaytamba/SlotBaCayTamba.h"
#include "game/view/slotgame/pokertamba/SlotPokerTamba.h"
#include "game/view/slotgame/slotbase/SlotWheelBase.h"
#include "game/view/slotgame/slottop/SlotTopPlayer.h"

#include <cmath>
#include <utility>

namespace tour {
namespace {

using game::CardSlotPanel;

// Lives outside the steps because these lambdas capture nothing: the step that pulls the lever
// writes it, and the next one compares the balance after the win.
std::int64_t balanceBefore = 0;

// Looked up at each use, since a window may be closed between two steps; null means that it is not
// open.
CardSlotPanel* baCay() {
    auto* w = miniWindow<game::ScreenMiniGameSlotBaCayTamba>("slotbacay");
    return w ? w->panel() : nullptr;
}
CardSlotPanel* poker() {
    auto* w = miniWindow<game::ScreenMiniGameSlotPokerTamba>("slotpoker");
    return w ? w->panel() : nullptr;
}

// Takes the function that finds the panel instead of the panel itself, so the lookup happens at
// the tap. The button is a pointer to a getter, and B lets it return different button types:
// press(t, baCay, &CardSlotPanel::topButton) taps baCay()->topButton(). A missing panel is
// skipped, and the wait still runs.
template <class C, class B>
void press(Tour& t, CardSlotPanel* (*panel)(), B& (C::*button)() const) {
    // The brackets round p->*button are needed, because a call binds tighter than ->*.
    if (auto* p = panel()) t.tap((p->*button)());
    t.wait(100);
}
// Returns about 100 ms into the spin, so callers add their own wait, short to see the reels turn
// or long to see them stopped.
void pull(Tour& t, CardSlotPanel* (*panel)()) {
    if (auto* p = panel()) t.tap(p->spinButton());
    t.wait(100);
}

/// The middle row of every reel, as card names.
std::vector<std::string> middleRow(const CardSlotPanel& p) {
    std::vector<std::string> cards;
    for (const auto& wheel : p.reels().wheels()) {
        // Row 1 is the middle one of rows 0 to 2, and its value is an index into the deck. An
        // index outside the deck becomes "?", so the comparison fails instead of reading past the
        // end.
        const int index = wheel->get(1);
        cards.push_back(index >= 0 && index < int(p.reels().deck().size()) ? p.reels().deck()[std::size_t(index)]
                                                                           : "?");
    }
    return cards;
}

/// Whether every reel shows its middle card whole in the middle of the clip, `clip` high from the
/// reel view's top, and nothing of the cards above and below it.
bool middleCardsWhole(const CardSlotPanel& p, float clip) {
    // One reel that does not fit is enough to fail the whole panel.
    for (const auto& wheel : p.reels().wheels()) {
        // Gives the top and bottom of a row in the reel view's coordinates. Image positions and
        // icon heights are unscaled, so both are multiplied by the wheel's scale: with the wheel
        // at 0, scale 0.5, an image at 100 and a height of 100, the row runs from 50 to 100.
        const auto row = [&](int r) {
            const float top = wheel->y() + wheel->img_icons()[std::size_t(r)].image().y() * wheel->scaleY();
            return std::pair{top, top + float(wheel->icon_height()) * wheel->scaleY()};
        };
        const auto [top, bottom] = row(1);
        // Centred means that the gap above equals the gap below within one unit: in a clip of 120,
        // a card from 10 to 110 leaves 10 and 10 and passes, while one from 10 to 108 leaves 10
        // and 12 and fails. The row above must end by 0.5 and the row below must not start before
        // clip - 0.5, so rounding is forgiven but a visible strip is not.
        if (wheel->rows() != 3 || std::abs(top - (clip - bottom)) > 1 || row(0).second > 0.5f ||
            row(2).first < clip - 0.5f)
            return false;
    }
    return true;
}

// The steps run on one session and pass state along: the stake of 1'000 set in the second step is
// the one that the win and the short balance are reckoned with.
RegisterStop slotbacay(
    {"slotbacay",
     {
         [](Tour& t) {
             t.start();
             t.wait(2'000);
             t.login();
             tapMenuItem(t, kMenuBaCay);
             t.wait(1'000);
             auto* p = baCay();
             t.expect(p != nullptr, "the menu's Ba Cây item opens the slot");
             if (!p) return;
             t.expect(p->currentBet() == 100 && p->stepper().label().text() == "100", "it opens at 100 a line");
             // The player has touched nothing yet, so this request comes from opening the slot;
             // without it the server would not know the stake shown.
             t.expect(eng::JsonView(lastSent(t, "SlotbacayChooseMoneyPerLine"))["moneyPerLine"].i64() == 100,
                      "the first stake goes to the server");
             t.expect(p->jackpotCode() == "SLOTBACAY_JACKPOT_CODE_100", "the jackpot follows the stake");
             t.wait(2'000);
             t.save("open");
         },
         [](Tour& t) {
             // From 100, the lowest stake, minus has no lower step and goes round to 10'000.
             if (auto* p = baCay()) t.tap(p->stepper().minus());
             t.wait(300);
             if (auto* p = baCay())
                 t.expect(p->currentBet() == 10'000 && p->jackpotCode() == "SLOTBACAY_JACKPOT_CODE_10000",
                          "minus on the first stake wraps to the last and its jackpot");
             if (auto* p = baCay()) t.tap(p->stepper().plus());
             // Two taps are needed: the first wraps from 10'000 to 100, the second climbs to
             // 1'000. The panel is looked up again for each.
             if (auto* p = baCay()) t.tap(p->stepper().plus());
             t.wait(2'200);
             if (auto* p = baCay()) t.expect(p->currentBet() == 1'000, "plus wraps to the first and climbs");
             t.save("stake");
         },
         [](Tour& t) {
             // Has to be set before the lever is pulled, or the spin would get cards that the next
             // step does not expect. 4, 5 and 6 make a run.
             t.server().fixNextDeal("slotbacay", {{"cards", {"4d", "5c", "6h"}}});
             // Read before the pull, because the spin itself takes the stake.
             balanceBefore = game::MainData::getInstall().player().money;
             pull(t, baCay);
             t.wait(500);
             if (auto* p = baCay()) {
                 t.expect(p->ktPlay() && p->reels().turning(), "the lever spins the reels");
                 // The skin is compared by address: the button has to be wearing the panel's own
                 // lever skin, not merely one that looks the same.
                 t.expect(!p->spinButton().enabled() && p->spinButton().currentSkin() == &p->lever(),
                          "the lever is pulled while they turn");
             }
             t.save("spinning");
         },
         [](Tour& t) {
             t.wait(2'500);
             auto* p = baCay();
             if (!p) return;
             // The server is given rank then suit, "4d", while the deck names suit then rank, "d
             // 4".
             t.expect(!p->reels().turning() && middleRow(*p) == std::vector<std::string>{"d 4", "c 5", "h 6"},
                      "the reels stop on the server's cards");
             t.expect(p->floatingWin().visible(), "the win floats up");
             t.expect(middleCardsWhole(*p, game::SlotBaCayTambaSpin::reelsLayout().clipHeight),
                      "each reel shows its middle card whole, and nothing of the next");
             // The stake of 1'000 goes out and ten times that comes back, so the balance ends
             // 9'000 higher.
             t.expect(game::MainData::getInstall().player().money == balanceBefore - 1'000 + 10'000,
                      "a run pays ten times the stake");
             t.save("win");
             t.wait(1'500);
             // Checked later than the stop of the reels, since the panel's play flag is separate
             // from the turning of the reels and the win is still floating then.
             t.expect(!p->ktPlay() && p->spinButton().enabled(), "the panel is free again");
         },
         [](Tour& t) {
             // Counted before auto mode is switched on, so at least two new spins within the nine
             // seconds show that it repeats without a tap.
             const std::size_t spins = sentCount(t, "SlotbacaySpin");
             press(t, baCay, &CardSlotPanel::autoCheck);
             t.wait(9'000);
             if (auto* p = baCay()) t.expect(p->ktAuto() && p->autoCheck().selected(), "auto mode stays on");
             t.expect(sentCount(t, "SlotbacaySpin") >= spins + 2, "auto mode spins again and again");
             t.save("auto");
             // The same check box switches auto mode off. A spin already running is allowed to
             // end, hence the long wait before both flags are expected to be clear.
             press(t, baCay, &CardSlotPanel::autoCheck);
             t.wait(5'000);
             if (auto* p = baCay()) t.expect(!p->ktAuto() && !p->ktPlay(), "switched off, it stops after the spin");
         },
         [](Tour& t) {
             press(t, baCay, &CardSlotPanel::topButton);
             t.wait(600);
             t.expect(game::ControllScreenDialog::getInstall().shown("slot_top") != nullptr, "the top list opens");
             t.save("top");
             // The list covers the slot; its close button gives the slot back.
             if (auto* top = game::ControllScreenDialog::getInstall().shown("slot_top")) top->dispatch("close_screen");
             t.wait(200);
             // The history opens under the same name as the top list, "slot_top", so the list has
             // to be closed first, or the lookup could find the old dialog. The type, 3, tells the
             // two apart.
             press(t, baCay, &CardSlotPanel::historyButton);
             t.wait(600);
             auto* history =
                 dynamic_cast<game::SlotTopPlayer*>(game::ControllScreenDialog::getInstall().shown("slot_top"));
             t.expect(history && history->type() == 3 && history->rowCount() > 0, "the own spins are listed");
             t.save("history");
             if (history) history->dispatch("close_screen");
             t.wait(200);
             press(t, baCay, &CardSlotPanel::rulesButton);
             t.wait(400);
             t.expect(game::ControllScreenDialog::getInstall().shown("slot_help") != nullptr,
                      "the rules picture opens");
             t.save("rules");
             if (auto* help = game::ControllScreenDialog::getInstall().shown("slot_help"))
                 help->dispatch("close_screen");
             t.wait(200);
         },
         [](Tour& t) {
             // Only the client's copy of the balance is lowered. 50 is below even the lowest stake
             // of 100, so the panel has to refuse by itself, and the unchanged count below shows
             // that the server was not asked.
             game::MainData::getInstall().player().money = 50;
             const std::size_t spins = sentCount(t, "SlotbacaySpin");
             pull(t, baCay);
             t.wait(400);
             t.expect(game::ControllDialog::getInstall().shown("nap_tien") != nullptr,
                      "a short balance offers the shop");
             t.expect(sentCount(t, "SlotbacaySpin") == spins, "and sends no spin");
             t.save("short");
         },
     }});

// Starts its own client, so it depends on nothing from the slotbacay stop; here both stakes begin
// at their first value.
RegisterStop slotpoker(
    {"slotpoker",
     {
         [](Tour& t) {
             t.start();
             t.wait(2'000);
             t.login();
             tapMenuItem(t, kMenuPoker);
             t.wait(1'000);
             t.expect(poker() != nullptr, "the menu's Poker item opens the slot");
             // Opened by its game code and not from the menu, with Poker already up: the second
             // window must not replace the first.
             game::ControllScreen::getInstall().changeScreenWithGameCode("slotbacay");
             t.wait(1'000);
             t.expect(baCay() != nullptr && poker() != nullptr, "Ba Cây opens beside it");
             t.wait(1'500);
             t.save("open");
         },
         [](Tour& t) {
             // The two windows are dragged apart by their frames.
             if (auto* p = baCay()) {
                 // The grip is given in the panel's own coordinates and turned into stage
                 // coordinates, so it stays on the frame wherever the window stands.
                 const eng::Point grip = p->localToGlobal({60, 200});
                 t.drag(grip, grip + eng::Point{-300, 40});
             }
             if (auto* p = poker()) {
                 // Beside its jackpot, which the dragged Ba Cây no longer covers.
                 const eng::Point grip = p->localToGlobal({500, 80});
                 t.drag(grip, grip + eng::Point{260, -20});
             }
             t.wait(200);
             if (auto* w = miniWindow<game::ScreenMiniGameSlotBaCayTamba>("slotbacay"))
                 t.expect(w->x() < -200, "Ba Cây drags aside");
             if (auto* w = miniWindow<game::ScreenMiniGameSlotPokerTamba>("slotpoker"))
                 t.expect(w->x() > 200, "and Poker the other way");
             t.save("apart");
         },
         [](Tour& t) {
             // Both deals are set before either lever is pulled. Each is kept under its game code,
             // so the two spins that run side by side get their own cards.
             t.server().fixNextDeal("slotpoker", {{"cards", {"Kh", "Kd", "Ks", "3c", "3s"}}});
             t.server().fixNextDeal("slotbacay", {{"cards", {"7s", "7h", "7c"}}});
             pull(t, poker);
             pull(t, baCay);
             t.wait(600);
             if (auto* p = poker()) t.expect(p->reels().turning(), "Poker's reels turn");
             if (auto* p = baCay()) t.expect(p->reels().turning(), "and Ba Cây's beside them");
             t.save("spinning");
         },
         [](Tour& t) {
             t.wait(3'000);
             if (auto* p = poker())
                 t.expect(middleRow(*p) == std::vector<std::string>{"h k", "d k", "s k", "c 3", "s 3"},
                          "Poker stops on its five cards");
             // Poker's clip is as high as its mask picture, so the check is left out when that
             // texture is not loaded.
             if (auto* p = poker(); p && game::BaseScreen::getTexture("SlotPokerMask"))
                 t.expect(middleCardsWhole(*p, game::BaseScreen::getTexture("SlotPokerMask")->height()),
                          "Poker's reels show their middle cards whole, and nothing of the next");
             if (auto* p = baCay())
                 t.expect(middleRow(*p) == std::vector<std::string>{"s 7", "h 7", "c 7"}, "Ba Cây on its three");
             t.save("win");
         },
         [](Tour& t) {
             t.wait(1'500);
             // Counted before the tap, so exactly one more request is expected, carrying the step
             // from 100 to 1'000.
             const std::size_t stakes = sentCount(t, "SlotpokerChooseMoneyPerLine");
             if (auto* p = poker()) t.tap(p->stepper().plus());
             t.wait(300);
             t.expect(sentCount(t, "SlotpokerChooseMoneyPerLine") == stakes + 1 &&
                          eng::JsonView(lastSent(t, "SlotpokerChooseMoneyPerLine"))["moneyPerLine"].i64() == 1'000,
                      "Poker's stake changes alone");
             // Ba Cây's stepper is not touched in this stop, so a stake other than 100 would mean
             // that the two panels share state.
             if (auto* p = baCay()) t.expect(p->currentBet() == 100, "Ba Cây keeps its own");
         },
         [](Tour& t) {
             // Five diamonds make a flush, so the window is closed during a spin that wins.
             t.server().fixNextDeal("slotpoker", {{"cards", {"2d", "6d", "9d", "Jd", "Kd"}}});
             press(t, poker, &CardSlotPanel::autoCheck);
             t.wait(600);
             press(t, poker, &CardSlotPanel::closeButton);
             t.wait(200);
             // Counted after the close, so the spin already under way is not held against the
             // slot; a request sent in the six seconds that follow would be.
             const std::size_t spins = sentCount(t, "SlotpokerSpin");
             t.wait(6'000);
             t.expect(poker() == nullptr && sentCount(t, "SlotpokerSpin") == spins,
                      "closed during an auto spin, it asks for no more");
             t.save("closed");
         },
     }});

} // namespace
} // namespace tour
