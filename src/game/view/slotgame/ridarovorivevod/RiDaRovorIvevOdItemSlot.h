#pragma once

#include "game/view/slotgame/slotbase/SlotItemAnimated.h"

namespace game {

/// A Vo Va Zadad Uzuz Ar symbol: a winning one pulses, as Z23's.
class RiDaRovorIvevOdItemSlot final : public SlotItemAnimated {
public:
    explicit RiDaRovorIvevOdItemSlot(eng::Ref<eng::Texture> texture)
        : SlotItemAnimated(std::move(texture), Effect::Pulse) {}
};

} // namespace game
