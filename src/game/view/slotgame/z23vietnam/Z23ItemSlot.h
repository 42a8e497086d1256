#pragma once

#include "game/view/slotgame/slotbase/SlotItemAnimated.h"

namespace game {

/// A Z23 symbol: a winning one pulses.
class Z23ItemSlot final : public SlotItemAnimated {
public:
    explicit Z23ItemSlot(eng::Ref<eng::Texture> texture) : SlotItemAnimated(std::move(texture), Effect::Pulse) {}
};

} // namespace game
