#pragma once

#include "game/controller/game/minigame/CardSlotFamilies.h"
#include "game/controller/game/minigame/ControllSlot20.h"

namespace game {

/// The protocol controller of the Ba Cây card mini slot: the slot controller for "slotbacay".
class ControllMiniGameBaCayTamba final : public ControllSlot20 {
public:
    ControllMiniGameBaCayTamba() : ControllSlot20(CardSlotFamilies::bacay()) {}
};

/// The protocol controller of the Poker card mini slot: the slot controller for "slotpoker".
class ControllMiniGamePokerTamba final : public ControllSlot20 {
public:
    ControllMiniGamePokerTamba() : ControllSlot20(CardSlotFamilies::poker()) {}
};

} // namespace game
