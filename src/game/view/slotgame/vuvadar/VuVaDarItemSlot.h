#pragma once

#include "game/view/slotgame/slotbase/SlotItemAnimated.h"

namespace game {

/// A Vu Va Dar symbol: a winning one turns once while it grows.
class VuVaDarItemSlot final : public SlotItemAnimated {
public:
    explicit VuVaDarItemSlot(eng::Ref<eng::Texture> texture) : SlotItemAnimated(std::move(texture), Effect::SpinGrow) {}
};

} // namespace game
