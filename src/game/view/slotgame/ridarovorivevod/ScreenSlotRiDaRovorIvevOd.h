/*
 * Binds the shared slot screen to this game's atlas, background, controller and panel.
 */
#pragma once

#include "game/controller/game/minigame/ControllSlotRiDaRovorIvevOd.h"
#include "game/view/slotgame/ridarovorivevod/RiDaRovorIvevOdCore.h"
#include "game/view/slotgame/slotbase/ScreenSlot20.h"

namespace game {

/// The Vo Va Zadad Uzuz Ar screen ("slot_zuvuz").
class ScreenSlotRiDaRovorIvevOd final : public ScreenSlot20 {
public:
    // The controller is made at once, the panel through a factory that runs when the atlas is in.
    ScreenSlotRiDaRovorIvevOd()
        : ScreenSlot20("SlotRiDaRovorIvevOd", "ZUVUZBgGame", eng::make<ControllSlotRiDaRovorIvevOd>(),
                       [] { return eng::make<RiDaRovorIvevOdCore>(); }) {}
};

} // namespace game
