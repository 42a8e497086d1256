/*
 * Builds the win popup around its picture and adds the gold effect only when the view comes onto
 * the stage. The close button plays the click and dispatches CLOSE. The text is kept beside the
 * label, so that `getContent` can return it unchanged.
 */
#include "game/view/dialog/DialogNoHu.h"

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/MainData.h"
#include "game/view/effect/ParticleEffectGoldHu.h"

namespace game {

namespace {
constexpr float kNoHuTextWidth = 455, kNoHuTextHeight = 145, kNoHuTextTop = 280;
constexpr eng::Point kNoHuClose{555, 190};
constexpr eng::Point kNoHuGold{365, 85};
constexpr float kNoHuPressed = 0.95f;
} // namespace

DialogNoHu::DialogNoHu() : bg(addChild<eng::Image>(getTexture("PopupWinPopup"))) {
    txt = ThemeGame::promptFactoryLoginCenterMultiLine(kNoHuTextWidth, kNoHuTextHeight);
    addChild(txt);
    // Centred on the picture's own width, so another picture moves the text with it, while the
    // close control and the gold stay at fixed points.
    txt->setPosition((bg->width() - kNoHuTextWidth) / 2, kNoHuTextTop);
    auto close = addChild<eng::Button>(eng::make<eng::Image>(getTexture("PopupBtnClose")));
    close->setPressedScale(kNoHuPressed);
    close->setPosition(kNoHuClose);
    close->onTriggered([this] {
        mainData.playSound("button_click");
        dispatch(CLOSE);
    });
}

DialogNoHu::~DialogNoHu() = default;

void DialogNoHu::setContent(const eng::Markup& text) {
    content_ = text;
    txt->setMarkup(text);
}

void DialogNoHu::_addToStage() {
    // Coming onto the stage again keeps the first effect instead of stacking a second one on it.
    if (gold) return;
    gold = addChild<ParticleEffectGoldHu>();
    gold->setPosition(kNoHuGold);
}

} // namespace game
