#pragma once

#include "game/view/BaseScreen.h"

#include <cstdint>

namespace eng {
class Label;
}

namespace game {

/// A win amount, "+" and the grouped amount in the win font, that rises 70 over 2 s and then hides.
/// A new amount during the rise starts it again.
class SlotHKMoneyWin final : public BaseScreen {
public:
    SlotHKMoneyWin();
    ~SlotHKMoneyWin() override;

    void setMoneyWin(std::int64_t money);
    [[nodiscard]] const eng::Label& label() const { return *lbMoney; }

private:
    eng::Ref<eng::Label> lbMoney;
    int rises_ = 0;
};

} // namespace game
