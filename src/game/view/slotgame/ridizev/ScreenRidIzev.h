#pragma once

#include "game/controller/game/minigame/ControllSlotVuVaDar.h"
#include "game/view/slotgame/ridizev/RidIzevCore.h"
#include "game/view/slotgame/slotbase/ScreenSlot20.h"

namespace game {

/// The Vad Arav screen ("slot_ridizev"): Vu Va Dar's game and controller in its own atlas.
class ScreenRidIzev final : public ScreenSlot20 {
public:
    ScreenRidIzev()
        : ScreenSlot20("SlotRidIzev", "OMGBG", eng::make<ControllSlotVuVaDar>(),
                       [] { return eng::make<RidIzevCore>(); }) {}
};

} // namespace game
