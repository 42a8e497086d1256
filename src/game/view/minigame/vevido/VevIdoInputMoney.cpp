/*
 * Shows an amount in one label, which starts as a plain "0" and is then rewritten by each setMoney
 * with the text PlayingLogic::format returns.
 */
#include "game/view/minigame/vevido/VevIdoInputMoney.h"

#include "engine/ui/Label.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/view/widget/Widgets.h"

namespace game {

VevIdoInputMoney::VevIdoInputMoney()
    : label_(Widgets::add(*this, Widgets::label(22, 0x4D080F, eng::Align::Center, WIDTH, HEIGHT, true))) {
    label_->setText("0");
}

void VevIdoInputMoney::setMoney(std::int64_t money) { label_->setText(PlayingLogic::format(money)); }

std::string VevIdoInputMoney::text() const { return label_->text(); }

} // namespace game
