/*
 * Lays out one table row as three labels side by side, whose texts setData fills and the getters
 * read back.
 */
#include "game/view/addmoney/ItemMenhGia.h"

#include "engine/ui/Label.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/view/widget/Widgets.h"

#include <fmt/format.h>

namespace game {

namespace {
struct ItemInks {
    std::uint32_t value, bonus, receive;
};
constexpr ItemInks kItemOnDark{0xFFF3D6, 0x7CF29C, 0xFFD968}, kItemOnPaper{0x38070C, 0x0F7541, 0x8F5010};
} // namespace

ItemMenhGia::ItemMenhGia(bool onPaper) {
    const ItemInks& ink = onPaper ? kItemOnPaper : kItemOnDark;
    value_ = Widgets::label(21, ink.value, eng::Align::Left, kValueW, kHeight, true);
    bonus_ = Widgets::label(21, ink.bonus, eng::Align::Center, kBonusW, kHeight, true);
    // Each column starts where the one before ends: 0, 100 and 180, with the last ending at 280,
    // the row's width.
    bonus_->setX(kValueW);
    receive_ = Widgets::label(21, ink.receive, eng::Align::Right, kReceiveW, kHeight, true);
    receive_->setX(kValueW + kBonusW);
    addChild(value_);
    addChild(bonus_);
    addChild(receive_);
}

void ItemMenhGia::setData(std::int64_t value, std::int64_t receive, double bonus) {
    value_->setText(PlayingLogic::reduceMoney(value));
    receive_->setText(PlayingLogic::reduceMoney(receive));
    // The "g" format drops trailing zeros, so 10.0 reads "10%" and 12.5 reads "12.5%"; it keeps
    // six significant digits.
    bonus_->setText(bonus != 0 ? fmt::format("{:g}%", bonus) : "");
}

std::string ItemMenhGia::value() const { return value_->text(); }
std::string ItemMenhGia::bonus() const { return bonus_->text(); }
std::string ItemMenhGia::receive() const { return receive_->text(); }

} // namespace game
