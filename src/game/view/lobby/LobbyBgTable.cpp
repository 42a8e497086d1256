/*
 * Stacks three stretched panels, back to front.
 */
#include "game/view/lobby/LobbyBgTable.h"

#include "engine/display/NineSlice.h"

namespace game {

LobbyBgTable::LobbyBgTable() {
    addChild<eng::NineSlice>(getTexture("LobbyBgChonBan1"), eng::Rect{30, 30, 60, 60}, kWidth, kHeight);
    // Centres the panel in the frame: (855 - 840) / 2 = 7.5. The strip is added last, so it covers
    // the panel's edge.
    const float x = (kWidth - kPanelW) / 2;
    addChild<eng::NineSlice>(getTexture("LobbyBgChonBan3"), eng::Rect{20, 20, 50, 50}, kPanelW, kPanelH)
        ->setPosition(x, kPanelY);
    addChild<eng::NineSlice>(getTexture("LobbyBgChonBan2"), eng::Rect{12, 12, 96, 16}, kPanelW, kStripH)
        ->setPosition(x, kStripY);
}

} // namespace game
