#pragma once

#include "game/view/slotgame/slotbase/SlotItemAnimated.h"

namespace game {

/// A Radavu Zidor symbol: a winning one shrinks and fades, and comes back.
class ZuzaveZarivItemSlot final : public SlotItemAnimated {
public:
    explicit ZuzaveZarivItemSlot(eng::Ref<eng::Texture> texture)
        : SlotItemAnimated(std::move(texture), Effect::ShrinkFade) {}
};

} // namespace game
