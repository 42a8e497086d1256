/*
 * Stacks two centred lines on a button, the price LINE_H below the title, and fills both from one
 * package record.
 */
#include "game/view/slotgame/vongquaytamba/VongQuayTambaButton.h"

#include "game/controller/logic/PlayingLogic.h"
#include "game/view/widget/Widgets.h"

namespace game {

VongQuayTambaButton::VongQuayTambaButton(eng::Ref<eng::Node> skin) : eng::Button(std::move(skin)) {
    lbTitle = Widgets::add(*this, Widgets::label(20, 0xFFFFFF, eng::Align::Center, LINE_W, LINE_H, true));
    lbPrice = Widgets::add(*this, Widgets::label(20, 0xFFFFFF, eng::Align::Center, LINE_W, LINE_H));
    lbPrice->setY(LINE_H);
}

void VongQuayTambaButton::setData(const eng::Json& record) {
    // Copied first, so the view below reads the button's own record and getData() later returns
    // the same one.
    data_ = record;
    const eng::JsonView v(data_);
    lbTitle->setText(v["title"].str());
    lbPrice->setText(PlayingLogic::format(v["money"].i64()));
}

} // namespace game
