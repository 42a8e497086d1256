#pragma once

// What the stops of the card mini slots and the wheel share: the floating windows of the mini-game
// layer, the radial menu's items tapped as a person would, and the requests the stand-in received.
#include "Tour.h"

#include "engine/ui/Button.h"
#include "game/view/ControllMiniGame.h"
#include "game/view/minimenu/MiniMenuButton.h"
#include "game/view/minimenu/ScreenMiniMenu.h"

#include <algorithm>
#include <string_view>

namespace tour {

/// The open window of a mini game, as its own type, or null.
template <class W>
W* miniWindow(std::string_view code) {
    return dynamic_cast<W*>(game::ControllMiniGame::getInstall().window(code));
}

/// Unfolds the radial menu with the floating button and taps the item whose top-left corner is `item`
/// in the menu's own space (86 × 86 items).
inline void tapMenuItem(Tour& t, eng::Point item) {
    auto& layer = game::ControllMiniGame::getInstall();
    auto& button = layer.button();
    t.tap(button.localToGlobal({button.localBounds().width / 2, button.localBounds().height / 2}));
    t.wait(400);
    t.tap(layer.menu().localToGlobal({item.x + 43, item.y + 43}));
    t.wait(100);
}
inline constexpr eng::Point kMenuBaCay{9, 115}, kMenuPoker{195, 115}, kMenuWheel{102, 193};

} // namespace tour
