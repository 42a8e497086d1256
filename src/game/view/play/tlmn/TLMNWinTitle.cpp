/*
 * Lays a centred label over the lower part of a picture and fills it with the localised name of an
 * instant win, which TLMNRules maps to a text number.
 */
#include "game/view/play/tlmn/TLMNWinTitle.h"

#include "engine/text/Markup.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/playgame/TLMNRules.h"
#include "game/controller/theme/ThemeGame.h"

namespace game {

namespace {
constexpr float kTitleLabelHeight = 60, kTitleLabelBottomGap = 20;
}

TLMNWinTitle::TLMNWinTitle() : picture_(addChild<eng::Image>(getTexture("TitleThangTrang"))) {
    picture_->resize(kWidth, kHeight);
    label_ = ThemeGame::promptFactoryLoginCenter(kWidth, kTitleLabelHeight);
    // The label's top is at 288 - 20 - 60 = 208, leaving 20 below it.
    label_->setY(kHeight - kTitleLabelBottomGap - kTitleLabelHeight);
    addChild(eng::Ref<eng::Node>(label_));
    setTouchable(false);
}

void TLMNWinTitle::setTypeWin(std::string_view instantWinType) {
    const int text = TLMNRules::winTitleText(instantWinType);
    // A text number of 0 means no name, so the label is left blank.
    const std::string name = text ? ControllLanguage::getInstall().getData(std::to_string(text)) : "";
    label_->setMarkup(eng::Markup("<font size='50'>{0}</font>")(name));
}

} // namespace game
