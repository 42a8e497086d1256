#pragma once

#include "game/controller/game/minigame/ControllSlotZuzaveZariv.h"
#include "game/view/slotgame/slotbase/ScreenSlot20.h"
#include "game/view/slotgame/zuzavezariv/ZuzaveZarivCore.h"

namespace game {

/// The Radavu Zidor screen ("slot_zuzavezariv").
class ScreenSlotZuzaveZariv final : public ScreenSlot20 {
public:
    ScreenSlotZuzaveZariv()
        : ScreenSlot20("SlotZuzaveZariv", "ZuzaveZarivBgGamee", eng::make<ControllSlotZuzaveZariv>(),
                       [] { return eng::make<ZuzaveZarivCore>(); }) {}
};

} // namespace game
