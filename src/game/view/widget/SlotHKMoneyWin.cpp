#include "game/view/widget/SlotHKMoneyWin.h"

#include "engine/ui/Label.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/theme/ThemeGame.h"

namespace game {

namespace {
constexpr float kWinWidth = 450, kWinHeight = 50, kRise = -70;
constexpr double kRiseSeconds = 2;
} // namespace

SlotHKMoneyWin::SlotHKMoneyWin() : lbMoney(ThemeGame::fontCongTienCenter(kWinWidth, kWinHeight)) { addChild(lbMoney); }

SlotHKMoneyWin::~SlotHKMoneyWin() = default;

void SlotHKMoneyWin::setMoneyWin(std::int64_t money) {
    setVisible(true);
    lbMoney->setY(0);
    std::string text = "+"; // appended: GCC 12 mistakes "+" + a string for an overlapping copy
    text += PlayingLogic::format(money);
    lbMoney->setText(text);
    // Only the last rise's end hides the amount.
    const int rise = ++rises_;
    tween(*lbMoney, kRiseSeconds).y(kRise).onComplete([this, rise] {
        if (rise != rises_) return;
        lbMoney->setText("");
        setVisible(false);
    });
}

} // namespace game
