#pragma once

#include "game/view/slotgame/slotbase/SlotItemBase.h"

namespace game {

/// A Zezuz Azi gem cell, back to front: the lit tile of a winning cell, its gold ring, the gem
/// (105 × 105, pivot at its centre) and the dark cover that dims the cells off a shown line. A new
/// cell shows its gem alone.
class SlotHKIcon final : public SlotItemBase {
public:
    static constexpr float SIZE = 105;
    static constexpr double PULSE = 0.2;
    static constexpr float PULSE_SCALE = 1.4f;

    explicit SlotHKIcon(eng::Ref<eng::Texture> texture);

    void hideDark();
    /// Ends the win look, then dims the gem.
    void showDark();
    /// Stops the pulse at once and puts the gem back at its size, without the lit tile.
    void hideWin();
    /// Undims, lights the tile and pulses the gem once: to 1.4 times in 0.2 s and back.
    void showWin() override;
    void hideAll();
    void setDefault() override { hideAll(); }

    [[nodiscard]] bool darkShown() const;
    [[nodiscard]] bool winShown() const;

private:
    eng::Ref<eng::Node> bgWin_, bgChon_, dark_;
};

} // namespace game
