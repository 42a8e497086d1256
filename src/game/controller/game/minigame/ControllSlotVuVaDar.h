#pragma once

#include "game/controller/game/minigame/ControllSlot20.h"

namespace game {

/// The controller of Vu Va Dar and Vad Arav, which play one server game, "slot2".
class ControllSlotVuVaDar final : public ControllSlot20 {
public:
    ControllSlotVuVaDar() : ControllSlot20(SlotFamily::slot2()) {}
};

} // namespace game
