/*
 * Shows a growing list of agents in a scrolling view whose rows are bound by index to one vector.
 * The seller flag picks the row class and also goes out with the request. Entering the stage
 * subscribes first and asks second, so a reply delivered during the push is still heard; leaving
 * it cancels the subscription. Replies are appended to the vector and the list is then told the
 * new total.
 */
#include "game/view/giaodichkim/DanhSachAgency.h"

#include "engine/ui/List.h"
#include "game/controller/event/EventGame.h"
#include "game/model/Partner.h"
#include "game/view/giaodichkim/ItemAgency.h"

namespace game {

DanhSachAgency::DanhSachAgency(bool seller) : seller_(seller) {
    list_ = addChild<eng::List>();
    list_->resize(kWidth, kHeight);
    list_->setGap(kGap);
    list_->setAlign(eng::Layout::Center);
    list_->setEstimate(ItemAgency::kHeight);
    // A row view is reused for different indices, so binding must set it up afresh each time; an
    // index outside the vector leaves the row as it was.
    auto bind = [this](eng::Node& row, int i) {
        if (i >= 0 && std::size_t(i) < agencies_.size()) static_cast<ItemAgency&>(row).setup(agencies_[std::size_t(i)]);
    };
    if (seller)
        list_->setRows([](int) { return eng::Ref<eng::Node>(eng::make<ItemAgencyBuyer>()); }, bind);
    else
        list_->setRows([](int) { return eng::Ref<eng::Node>(eng::make<ItemAgencySeller>()); }, bind);
}

void DanhSachAgency::_addToStage() {
    auto& bus = EventGame::getInstall();
    bus.addListener(onStage_, EventGame::CHANGE_DATA_SCREEN, [this](const eng::Event& e) { _changeData(e.view()); });
    bus.PushEvent(EventGame::GetAgencies, {{"isSeller", seller_}});
}

void DanhSachAgency::_removeFromStage() { onStage_.cancelOwned(); }

void DanhSachAgency::_changeData(eng::JsonView typed) {
    const std::string type = typed["type"].str();
    const eng::JsonView list = typed["data"]["data"];
    int idx = 0;
    if (type == "173") {
        auto take = [&](eng::JsonView entry) {
            if (entry.isObject()) agencies_.push_back(Agency::read(entry, idx++));
        };
        list.forEach(take);
        // The entries may come as an array or as an object keyed by name; both walks share the
        // same filter, which skips whatever is not an object.
        list.forEachMember([&](std::string_view, eng::JsonView entry) { take(entry); });
    } else if (type == "128") {
        list.forEach(
            [&](eng::JsonView record) { agencies_.push_back(Agency::from(Partner::ofRecord(record), idx++)); });
    } else {
        return;
    }
    // The count is the running total of all replies, not the size of the last one.
    list_->setCount(int(agencies_.size()));
}

DanhSachBan::DanhSachBan() : DanhSachAgency(true) {}
DanhSachMua::DanhSachMua() : DanhSachAgency(false) {}

} // namespace game
