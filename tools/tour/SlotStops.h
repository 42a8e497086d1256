#pragma once

// What the slot stops share: the machine on the screen and pressing its buttons as a person would.
#include "Tour.h"

#include "engine/assets/AssetManager.h"
#include "engine/ui/Button.h"
#include "game/model/MainData.h"
#include "game/view/ControllScreen.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/slotgame/slotbase/ScreenSlot20.h"
#include "game/view/slotgame/slottop/SlotTopPlayer.h"

namespace tour {

inline game::SlotMachinePanel* slotPanel() {
    auto* screen = dynamic_cast<game::ScreenSlot20*>(game::ControllScreen::getInstall().currentScreen());
    return screen ? screen->panel() : nullptr;
}

inline void pressSlot(Tour& t, eng::Button& (game::SlotMachinePanel::*button)() const) {
    game::SlotMachinePanel* panel = slotPanel();
    if (!panel) return;
    eng::Button& b = (panel->*button)();
    t.tap(b.localToGlobal({b.localBounds().width / 2, b.localBounds().height / 2}));
}

/// Starts the client, logs in and opens the slot of `code` as its home tile would.
inline void openSlot(Tour& t, std::string_view code) {
    t.start();
    t.wait(2'000);
    t.login();
    game::ControllScreen::getInstall().changeScreenWithGameCode(code);
    t.wait(800);
    t.expect(slotPanel() != nullptr, "the slot opens");
}

/// Opens the slot of `code` in place of the one on the screen, as its home tile would.
inline void switchSlot(Tour& t, std::string_view code) {
    game::ControllScreen::getInstall().changeScreenWithGameCode(code);
    t.wait(1'500);
}

/// Leaves the machine by its back button and opens the slot of `code`.
inline void backToSlot(Tour& t, std::string_view code) {
    pressSlot(t, &game::SlotMachinePanel::backButton);
    t.wait(800);
    switchSlot(t, code);
}

/// Presses the machine's ranking (or, with `button`, its history) and gives the list that opens.
inline game::SlotTopPlayer* openSlotTop(Tour& t, eng::Button& (game::SlotMachinePanel::*button)()
                                                     const = &game::SlotMachinePanel::topButton) {
    pressSlot(t, button);
    t.wait(500);
    return dynamic_cast<game::SlotTopPlayer*>(game::ControllScreenDialog::getInstall().shown("slot_top"));
}

/// Closes the slot's dialog of `kind` ("slot_top" or "slot_help") if it shows.
inline void closeSlotDialog(Tour& t, std::string_view kind) {
    if (auto* d = game::ControllScreenDialog::getInstall().shown(kind)) d->dispatch(game::BaseScreen::CLOSE);
    t.wait(300);
}

/// Opens the machine's ranking, checks that it is the ranking of `type`, saves it and closes it.
inline void checkSlotTop(Tour& t, int type, const std::string& what) {
    game::SlotTopPlayer* top = openSlotTop(t);
    t.expect(top && top->type() == type, what);
    t.save("top");
    closeSlotDialog(t, "slot_top");
}

/// Opens the machine's help, checks that it shows, saves it and closes it.
inline void checkSlotHelp(Tour& t, const std::string& what) {
    pressSlot(t, &game::SlotMachinePanel::helpButton);
    t.wait(500);
    t.expect(game::ControllScreenDialog::getInstall().shown("slot_help") != nullptr, what);
    t.save("help");
    closeSlotDialog(t, "slot_help");
}

/// Whether the loaded atlases hold `frame`: each machine loads its own, and lets it go when it leaves.
inline bool slotShows(std::string_view frame) {
    const auto* assets = game::MainData::getInstall().assets;
    return assets && assets->getTexture(std::string(frame) + "0000") != nullptr;
}

/// A grid whose middle row holds four tigers (line 1 and more lines win).
inline constexpr const char* kWinningGrid = "[[1,6,2],[3,6,4],[5,6,1],[2,6,3],[4,1,5]]";

/// Fixes the next spin of `code` on the winning grid and presses the spin button.
inline void spinOnWinningGrid(Tour& t, const std::string& code) {
    t.server().fixNextDeal(code, {{"slotResult", eng::Json::parse(kWinningGrid)}});
    pressSlot(t, &game::SlotMachinePanel::spinButton);
}

/// Whether the reels have stopped on the winning grid (its third reel shows a 5 in the top row).
inline bool stoppedOnWinningGrid(game::SlotMachinePanel& p) {
    return !p.reels().spinning() && p.reels().list_wheels()[2]->get(1) == 5;
}

/// After a spin on the winning grid: the reels stop on it and the winning lines are drawn.
inline void checkWinningLines(Tour& t) {
    game::SlotMachinePanel* p = slotPanel();
    if (!p) return;
    t.expect(stoppedOnWinningGrid(*p), "the reels stop on the server's grid");
    t.expect(p->winLines().strokeCount() > 0, "the winning lines are drawn");
    t.save("win");
}

} // namespace tour
