#pragma once

#include "game/controller/game/minigame/ControllSlot20.h"

namespace game {

/// The controller of Z23, the server game "slotbongda".
class ControllSlotZ23 final : public ControllSlot20 {
public:
    ControllSlotZ23() : ControllSlot20(SlotFamily::z23()) {}
};

} // namespace game
