/*
 * Wraps a notice in white markup and blinks it with an endless alpha tween. Setting a text and
 * entering the stage both restart the tween, while leaving the stage stops it.
 */
#include "game/view/minigame/zedezud/ZadAzIrThongBao.h"

#include "engine/display/NodeTween.h"
#include "engine/ui/Label.h"
#include "game/controller/theme/ThemeGame.h"

namespace game {

namespace {
constexpr double kBlinkSeconds = 0.5;
constexpr float kBlinkLow = 0.2f;
} // namespace

ZadAzIrThongBao::ZadAzIrThongBao()
    : lbMoney([this] {
          auto label = ThemeGame::promptFactoryLoginCenter(WIDTH, HEIGHT);
          addChild(eng::Ref<eng::Node>(label));
          return label;
      }()) {}

ZadAzIrThongBao::~ZadAzIrThongBao() = default;

void ZadAzIrThongBao::setThongBao(const eng::Markup& str) {
    setVisible(true);
    lbMoney->setMarkup(eng::Markup("<font color='#FFFFFF' size='20'>{0}</font>")(str));
    blink();
}

void ZadAzIrThongBao::blink() {
    // An earlier tween may have stopped halfway through a fade, so it is killed and the alpha
    // restored before a new one starts.
    killTweensOf(*lbMoney);
    lbMoney->setAlpha(1);
    // A blank line would blink unseen, waking every frame for nothing.
    if (onStage() && !lbMoney->text().empty()) tween(*lbMoney, kBlinkSeconds).alpha(kBlinkLow).reverse().repeat(0);
}

void ZadAzIrThongBao::_addToStage() {
    // A text set off the stage got no tween, so its blink starts here.
    if (visible()) blink();
}

void ZadAzIrThongBao::_removeFromStage() {
    killTweensOf(*lbMoney);
    lbMoney->setAlpha(1);
}

} // namespace game
