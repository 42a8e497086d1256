#include "game/view/addmoney/ItemMenhGia.h"

#include "engine/ui/Label.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/view/widget/Widgets.h"

#include <fmt/format.h>

namespace game {

namespace {
constexpr std::uint32_t kItemValueInk = 0xFFF3D6, kItemBonusInk = 0x7CF29C, kItemReceiveInk = 0xFFD968;
}

ItemMenhGia::ItemMenhGia() {
    value_ = Widgets::label(21, kItemValueInk, eng::Align::Left, kValueW, kHeight, true);
    bonus_ = Widgets::label(21, kItemBonusInk, eng::Align::Center, kBonusW, kHeight, true);
    bonus_->setX(kValueW);
    receive_ = Widgets::label(21, kItemReceiveInk, eng::Align::Right, kReceiveW, kHeight, true);
    receive_->setX(kValueW + kBonusW);
    addChild(value_);
    addChild(bonus_);
    addChild(receive_);
}

void ItemMenhGia::setData(std::int64_t value, std::int64_t receive, double bonus) {
    value_->setText(PlayingLogic::reduceMoney(value));
    receive_->setText(PlayingLogic::reduceMoney(receive));
    bonus_->setText(bonus != 0 ? fmt::format("{:g}%", bonus) : "");
}

std::string ItemMenhGia::value() const { return value_->text(); }
std::string ItemMenhGia::bonus() const { return bonus_->text(); }
std::string ItemMenhGia::receive() const { return receive_->text(); }

} // namespace game
