/*
 * Keeps an index into a list of stakes and shows the stake it points at between two buttons. A
 * press goes through step, which moves the index, redraws the label and raises CHANGE; select and
 * reset move it silently, leaving any announcement to the caller.
 */
#include "game/view/slotgame/bacaytamba/CardStakeStepper.h"

#include "engine/display/Image.h"
#include "game/controller/game/minigame/CardSlotFamilies.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/logic/SlotRules.h"
#include "game/model/MainData.h"
#include "game/view/widget/Widgets.h"

#include <algorithm>

namespace game {

namespace {
constexpr std::uint32_t kStakeColour = 0xFFD968;

eng::Ref<eng::Button> cardStepButton(std::string_view up, std::string_view hover) {
    auto button = Widgets::picture(up);
    if (!hover.empty()) button->setSkin(eng::ButtonState::Hover, eng::make<eng::Image>(BaseScreen::getTexture(hover)));
    return button;
}
} // namespace

CardStakeStepper::CardStakeStepper(std::vector<std::int64_t> stakes, const Looks& looks) : arrBet_(std::move(stakes)) {
    // currentBet indexes the list unchecked, so it must never be empty.
    if (arrBet_.empty()) arrBet_ = CardSlotFamilies::defaultStakes;
    btnTru = Widgets::add(*this, cardStepButton(looks.minus, looks.minusHover));
    lbBet = Widgets::add(*this, Widgets::label(looks.textSize, kStakeColour, eng::Align::Center, looks.labelWidth,
                                               looks.labelHeight, true));
    btnCong = Widgets::add(*this, cardStepButton(looks.plus, looks.plusHover));
    // The tallest piece sets the row's height and the others are centred in it. With a minus 40
    // wide, a gap of 4 and a label of 120, the label starts at 44 and the plus at 168.
    const float h = std::max({btnTru->height(), btnCong->height(), looks.labelHeight});
    btnTru->setPosition(0, (h - btnTru->height()) / 2);
    lbBet->setPosition(btnTru->width() + looks.gap, (h - looks.labelHeight) / 2);
    btnCong->setPosition(lbBet->x() + looks.labelWidth + looks.gap, (h - btnCong->height()) / 2);
    btnTru->onTriggered([this] {
        mainData.playSound("button_click");
        step(-1);
    });
    btnCong->onTriggered([this] {
        mainData.playSound("button_click");
        step(1);
    });
    show();
}

void CardStakeStepper::step(int by) {
    idxBet_ = SlotRules::step(idxBet_, int(arrBet_.size()), by);
    // The label and index are updated before CHANGE goes out, so a listener that reads currentBet
    // gets the new stake.
    show();
    dispatch(CHANGE, {{"money", currentBet()}});
}

bool CardStakeStepper::select(std::int64_t money) {
    auto it = std::find(arrBet_.begin(), arrBet_.end(), money);
    // An unknown amount leaves both the index and the label as they were.
    if (it == arrBet_.end()) return false;
    idxBet_ = int(it - arrBet_.begin());
    show();
    return true;
}

void CardStakeStepper::reset() {
    idxBet_ = 0;
    show();
}

void CardStakeStepper::show() { lbBet->setText(PlayingLogic::format(currentBet())); }

} // namespace game
