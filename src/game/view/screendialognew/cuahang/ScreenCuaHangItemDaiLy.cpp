/*
 * Shows an agent as a four-column row with a call button, or the column titles when it serves as
 * the header. A copy of the agent is kept beside the displayed text, because the call button takes
 * its number from that copy.
 */
#include "game/view/screendialognew/cuahang/ScreenCuaHangItemDaiLy.h"

#include "engine/ui/Button.h"
#include "game/controller/logic/Links.h"
#include "game/model/MainData.h"
#include "game/view/dialog/ColumnRow.h"
#include "game/view/widget/Widgets.h"

namespace game {

SellingAgent SellingAgent::from(eng::JsonView entry) {
    // The values are matched by position, so their order has to follow the fields user_name, name,
    // mobile and local.
    return {entry["username"].str(), entry["bank_account__name"].str(), entry["phone2"].str(), entry["address"].str()};
}

ScreenCuaHangItemDaiLy::ScreenCuaHangItemDaiLy() {
    row_ = addChild<ColumnRow>(kWidth, kHeight, std::vector<float>{190, 230, 170, 165}, "ScreenDialogNewBgRow");
    auto call = Widgets::picture("ScreenDialogNewBgButtonCall");
    call->onTriggered([this] { _call(); });
    row_->setButton(call);
}

void ScreenCuaHangItemDaiLy::setTitle() {
    row_->setColumns({"Tên-Ingame", "Tên", "SDT", "Khu vực"});
    row_->setHeader(true);
}

void ScreenCuaHangItemDaiLy::setData(const SellingAgent& row) {
    agent_ = row;
    row_->setColumns({row.user_name, row.name, row.mobile, row.local});
}

void ScreenCuaHangItemDaiLy::_call() const {
    if (mainData.isMobile) Links::open(Links::tel(agent_.mobile));
}

} // namespace game
