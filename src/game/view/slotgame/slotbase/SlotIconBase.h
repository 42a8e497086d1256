#pragma once

#include "game/view/slotgame/slotbase/SlotItemBase.h"

namespace game {

/// One cell of a reel: its symbol id (-1 while it shows no settled symbol) and its view.
class SlotIconBase {
public:
    /// The view is the one of the reels being built (`makeSlotItem`).
    SlotIconBase(int value, eng::Ref<eng::Texture> texture, bool cardMiniSlot = false);

    [[nodiscard]] int value() const { return value_; }
    void setValue(int v);
    [[nodiscard]] SlotItemBase& image() const { return *image_; }
    [[nodiscard]] const eng::Ref<SlotItemBase>& imageRef() const { return image_; }

private:
    eng::Ref<SlotItemBase> image_;
    int value_ = 0;
};

} // namespace game
