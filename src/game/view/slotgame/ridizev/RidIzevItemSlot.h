#pragma once

#include "game/view/slotgame/slotbase/SlotItemAnimated.h"

namespace game {

/// A Vad Arav symbol: the same turn-and-grow as Vu Va Dar's.
class RidIzevItemSlot final : public SlotItemAnimated {
public:
    explicit RidIzevItemSlot(eng::Ref<eng::Texture> texture) : SlotItemAnimated(std::move(texture), Effect::SpinGrow) {}
};

} // namespace game
