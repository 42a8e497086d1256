/*
 * Shows a game's name beside a label that a jackpot counter drives. The row may get its data
 * before or after it enters the stage: the code is kept in the row, and whichever step comes
 * second hands it to the counter. The counter exists just for the length of a stay, while the
 * labels and the code last as long as the row.
 */
#include "game/view/home/SelectGameItemSlot.h"

#include "engine/display/Image.h"
#include "engine/ui/Label.h"
#include "game/Config/ConfigNameGame.h"
#include "game/view/widget/SlotCurrentJackpot.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr std::size_t kLongName = 16;
constexpr float kRowTextX = 14, kRowTextW = 156, kRowNameY = 5, kRowAmountY = 29, kRowTextH = 26;
} // namespace

SelectGameItemSlot::SelectGameItemSlot() {
    addChild<eng::Image>(getTexture("SeLectGameNewLineTop"));
    name_ = Widgets::label(18, 0xFFF3D6, eng::Align::Left, kRowTextW, kRowTextH);
    name_->setPosition(kRowTextX, kRowNameY);
    addChild(name_);
    amount_ = Widgets::label(21, 0xFFD968, eng::Align::Left, kRowTextW, kRowTextH, true);
    amount_->setPosition(kRowTextX, kRowAmountY);
    addChild(amount_);
}

SelectGameItemSlot::~SelectGameItemSlot() = default;

void SelectGameItemSlot::_addToStage() {
    // A counter of an earlier visit never ticks on: each stay on the stage has its own.
    counter_ = std::make_unique<SlotCurrentJackpot>(*amount_);
    // An empty code means that setData() has not supplied one yet; it will pass the code on
    // itself, as the counter now exists.
    if (!code_.empty()) counter_->setCode(code_);
}

void SelectGameItemSlot::_removeFromStage() {
    // The timer is stopped while the counter still exists, then the counter is destroyed.
    if (counter_) counter_->clearTimer();
    counter_.reset();
}

void SelectGameItemSlot::setData(eng::JsonView entry) {
    const std::string name = ConfigNameGame::getNameGame(entry["gameCode"].str());
    // Long names take a smaller size rather than run out of the row.
    auto format = name_->field().format();
    // The limit counts the string's bytes: 16 keeps size 18, 17 drops to 15. The size is set on
    // each call because rows are reused, so a short name after a long one returns to 18.
    format.size = name.size() > kLongName ? 15 : 18;
    name_->field().setFormat(format);
    name_->setText(name);
    code_ = entry["code"].str();
    if (counter_) counter_->setCode(code_);
}

const std::string& SelectGameItemSlot::name() const { return name_->text(); }
const std::string& SelectGameItemSlot::amount() const { return amount_->text(); }

} // namespace game
