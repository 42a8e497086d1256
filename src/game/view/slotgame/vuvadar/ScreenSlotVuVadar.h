/*
 * Hands ScreenSlot20 the names, the controller and a factory for the core; the controller is made
 * at once, the core only when the factory is called.
 */
#pragma once

#include "game/controller/game/minigame/ControllSlotVuVaDar.h"
#include "game/view/slotgame/slotbase/ScreenSlot20.h"
#include "game/view/slotgame/vuvadar/VuVaDarCore.h"

namespace game {

/// The Vu Va Dar screen ("slot_vuvadar").
class ScreenSlotVuVadar final : public ScreenSlot20 {
public:
    ScreenSlotVuVadar()
        : ScreenSlot20("SlotVuVaDar", "OMGBG", eng::make<ControllSlotVuVaDar>(),
                       [] { return eng::make<VuVaDarCore>(); }) {}
};

} // namespace game
