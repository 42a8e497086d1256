/*
 * Asks the server for one direction of agency transfers at a time and shows the answer as a
 * four-column grid. The sub-tab's key decides the direction, and the reply arrives through the
 * server event hook that is attached only while the panel is on the stage. Requests and replies
 * are tied by the call number alone, not by direction. Header and rows are made with the same
 * width, height and column widths, which is what keeps them aligned.
 */
#include "game/view/giaodichkim/HistoryGiaoDichViz.h"

#include "game/controller/ControllLanguage.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/CashierRequests.h"
#include "game/view/dialog/ColumnRow.h"
#include "game/view/dialog/DialogTabs.h"
#include "game/view/dialog/TileGrid.h"

#include <vector>

namespace game {

namespace {
constexpr float kHistorySubTabW = 240, kHistorySubTabH = 48, kHistorySubTabGap = 10, kHistorySubTabY = 8;
// The grid starts at 64 + 40 + 6 = 110, and the constructor gives it the remaining 410 − 110 − 4 =
// 296 of height.
constexpr float kHistoryHeaderY = 64, kHistoryGridY = kHistoryHeaderY + HistoryGiaoDichViz::kRowH + 6,
                kHistoryRowW = 935;
// The widths add up to the row width, 3 × 220 + 275 = 935; change them together.
const std::vector<float> kHistoryColumns = {220, 220, 220, 275};
constexpr std::string_view kHistorySent = "0", kHistoryReceived = "1", kHistoryHistoryCall = "174";
constexpr std::uint32_t kHistoryHeaderInk = 0xFFD968;

eng::Ref<ColumnRow> makeRow() {
    return eng::make<ColumnRow>(kHistoryRowW, HistoryGiaoDichViz::kRowH, kHistoryColumns, "ScreenDialogNewBgRow",
                                eng::Rect{12, 12, 12, 12});
}
} // namespace

HistoryGiaoDichViz::HistoryGiaoDichViz() {
    auto look = DialogTabs::popup(kHistorySubTabW, kHistorySubTabH);
    look.textSize = 20;
    tabs_ = addChild<DialogTabs>(look, kHistorySubTabGap);
    tabs_->addTab(std::string(kHistorySent), "Lịch sử chuyển");
    tabs_->addTab(std::string(kHistoryReceived), "Lịch sử nhận");
    tabs_->setPosition((kWidth - (2 * kHistorySubTabW + kHistorySubTabGap)) / 2, kHistorySubTabY);
    // Chosen before the listener is attached, so this first choice sends nothing; the first
    // request waits for the stage.
    tabs_->select(kHistorySent);
    listen(*tabs_, eng::events::CHANGE, [this](const eng::Event&) {
        const std::string key = tabs_->selectedKey();
        if (!key.empty()) ask(key == kHistorySent);
    });
    auto& language = ControllLanguage::getInstall();
    auto header = addChild<ColumnRow>(kHistoryRowW, kRowH, kHistoryColumns);
    header->setColumns({language.getData("126"), language.getData("127"), "Số Tiền", "Thời gian"});
    header->setHeader(true);
    header->setInk(kHistoryHeaderInk);
    header->setPosition((kWidth - kHistoryRowW) / 2, kHistoryHeaderY);
    grid_ = addChild<TileGrid>(TileGrid::Shape{eng::Layout::column(4).align(eng::Layout::Center, eng::Layout::Start),
                                               eng::ScrollContainer::Vertical, false},
                               kWidth, kHeight - kHistoryGridY - 4);
    grid_->setY(kHistoryGridY);
}

// Works on the text alone and converts no time zone: "D1T08:15+07:00" becomes "D1 08:15", while a
// time with another offset keeps it. The erased part is six characters long, and a text with
// neither mark comes back unchanged.
std::string HistoryGiaoDichViz::shownTime(std::string_view serverTime) {
    std::string time(serverTime);
    if (auto t = time.find('T'); t != std::string::npos) time[t] = ' ';
    if (auto zone = time.find("+07:00"); zone != std::string::npos) time.erase(zone, 6);
    return time;
}

void HistoryGiaoDichViz::ask(bool sent) {
    ClientToServer::getInstall().senData(SendAgencyTransferList::begin(sent, true, kLimit, 0));
}

void HistoryGiaoDichViz::_addToStage() {
    // The server hook goes in before the request, so that the reply finds a receiver.
    addEventServer();
    ask(true);
}

void HistoryGiaoDichViz::_removeFromStage() { removeEventServer(); }

void HistoryGiaoDichViz::_getData(const eng::Event& event) {
    const eng::JsonView message = event.view();
    // The hook sees other server messages too. Those that carry a "method", answer another call or
    // report no success are dropped before the grid is touched.
    if (message.has("method") || message["callId"].str() != kHistoryHistoryCall || !message["success"].boolean())
        return;
    // Clearing comes before the walk through the list, so rows of an earlier reply never mix with
    // the new ones.
    grid_->clearTiles();
    message["data"]["list"].forEach([this](eng::JsonView entry) {
        if (!entry.isObject()) return;
        auto row = makeRow();
        row->setColumns({entry["sender_id"].str(), entry["target_id"].str(),
                         PlayingLogic::format(entry["amount_viz"].i64()), shownTime(entry["created_time"].str())});
        grid_->addTile(row);
    });
}

// Yields an empty string for an index outside the grid or a child that is not a ColumnRow, so
// callers need not check the range. Otherwise the bar goes before every column but the first, as
// in "a|b|c|d".
std::string HistoryGiaoDichViz::rowText(int index) const {
    auto* row = index >= 0 && index < grid_->numChildren() ? dynamic_cast<ColumnRow*>(grid_->childAt(index)) : nullptr;
    if (!row) return {};
    std::string out;
    for (int i = 0; i < 4; ++i) out += (i ? "|" : "") + row->column(i);
    return out;
}

} // namespace game
