#pragma once

#include "game/view/slotgame/slotbase/SlotItemBase.h"

namespace game {

/// A card of the Ba Cây and X2 card mini slots: no win effect.
class SlotBaCayTambaItemSlot final : public SlotItemBase {
public:
    explicit SlotBaCayTambaItemSlot(eng::Ref<eng::Texture> texture) : SlotItemBase(std::move(texture)) {}
};

} // namespace game
