#pragma once

#include "engine/text/Markup.h"
#include "game/view/BaseScreen.h"

namespace eng {
class Label;
}

namespace game {

/// The Der Er Ez notice line: one of the game's own texts, white at size 20 in a 305 × 50 box,
/// blinking to 0.2 and back every half second while it is on the stage and not blank.
class ZadAzIrThongBao final : public BaseScreen {
public:
    static constexpr float WIDTH = 305, HEIGHT = 50;

    ZadAzIrThongBao();
    ~ZadAzIrThongBao() override;

    /// Shows the line with `str` (the empty text leaves it blank) and starts the blink again.
    void setThongBao(const eng::Markup& str);
    [[nodiscard]] const eng::Label& label() const { return *lbMoney; }

private:
    void _addToStage() override;
    void _removeFromStage() override;
    void blink();

    eng::Ref<eng::Label> lbMoney;
};

} // namespace game
