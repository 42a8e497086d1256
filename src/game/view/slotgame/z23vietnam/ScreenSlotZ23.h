/*
 * Hands ScreenSlot20 the Z23 names and controller, with a factory that makes the core only when it
 * is called.
 */
#pragma once

#include "game/controller/game/minigame/ControllSlotZ23.h"
#include "game/view/slotgame/slotbase/ScreenSlot20.h"
#include "game/view/slotgame/z23vietnam/Z23Core.h"

namespace game {

/// The Z23 screen ("slot_z23").
class ScreenSlotZ23 final : public ScreenSlot20 {
public:
    ScreenSlotZ23()
        : ScreenSlot20("SlotZ23", "OMGBG", eng::make<ControllSlotZ23>(), [] { return eng::make<Z23Core>(); }) {}
};

} // namespace game
