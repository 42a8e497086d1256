#pragma once

// What the slot stops share: the machine on the screen and pressing its buttons as a person would.
#include "Tour.h"

#include "engine/assets/AssetManager.h"
#include "engine/ui/Button.h"
#include "game/model/MainData.h"
#include "game/view/ControllScreen.h"
#include "game/view/slotgame/slotbase/ScreenSlot20.h"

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

/// Whether the loaded atlases hold `frame`: each machine loads its own, and lets it go when it leaves.
inline bool slotShows(std::string_view frame) {
    const auto* assets = game::MainData::getInstall().assets;
    return assets && assets->getTexture(std::string(frame) + "0000") != nullptr;
}

/// A grid whose middle row holds four tigers (line 1 and more lines win).
inline constexpr const char* kWinningGrid = "[[1,6,2],[3,6,4],[5,6,1],[2,6,3],[4,1,5]]";

} // namespace tour
