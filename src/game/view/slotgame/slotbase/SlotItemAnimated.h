#pragma once

#include "game/view/slotgame/slotbase/SlotItemBase.h"

#include <string_view>

namespace game {

/// A symbol view with a win effect of two halves of 0.5 s, played again and again until the next
/// `setDefault` or texture. The games' own views choose their effect.
class SlotItemAnimated : public SlotItemBase {
public:
    enum class Effect {
        /// To 1.2 times while turning once, and back.
        SpinGrow,
        /// To 0.8 times at half opacity, and back.
        ShrinkFade,
        /// To 1.2 times, and back.
        Pulse,
    };
    SlotItemAnimated(eng::Ref<eng::Texture> texture, Effect effect);

    void setTexture(eng::Ref<eng::Texture> texture) override;
    void setDefault() override;
    void showWin() override;
    [[nodiscard]] bool playing() const { return playing_; }

private:
    void half(bool out);
    Effect effect_;
    eng::Ref<eng::Tween> turn_;
    bool playing_ = false;
};

/// The view that a screen's reels are built with, by the screen's name; `cardMiniSlot` marks the
/// reels of the Ba Cây and X2 card mini slots, which have no effect.
eng::Ref<SlotItemBase> makeSlotItem(std::string_view screenName, bool cardMiniSlot, eng::Ref<eng::Texture> texture);

} // namespace game
