/*
 * Lists purchases or payments under a header row, one sub-tab for each. Entering the stage or
 * choosing a sub-tab clears the list and asks the server for records from `offset_` on; the reply
 * is recognised by its call id and handed to the matching build method. That method either shows a
 * message in `lbError_` or adds the header and the rows. `records_`, the rows and the header
 * belong together and are cleared together by `reset`.
 */
#include "game/view/thongtincanhan/LichSuGiaoDich.h"

#include "engine/ui/Label.h"
#include "engine/ui/ScrollContainer.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/AccountRequests.h"
#include "game/model/MainData.h"
#include "game/view/dialog/ColumnRow.h"
#include "game/view/dialog/DialogTabs.h"
#include "game/view/screendialognew/thongtincanhan/InboxMessage.h"
#include "game/view/screendialognew/thongtincanhan/ScreenDialogCaNhanItemHistory.h"
#include "game/view/thongtincanhan/DialogThongTinCaNhan.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr float kHistoryTabW = DialogThongTinCaNhan::kPanelW, kHistoryTabH = DialogThongTinCaNhan::kPanelH;
// The list starts below the header: 72 + 35 + 4 = 111.
constexpr float kSubTabW = 300, kSubTabH = 60, kSubTabTextSize = 18, kHeaderY = 72,
                kListY = kHeaderY + LichSuGiaoDich::kRowH + 4;
// The widths add up to 700, the row width `kRowW`; header and rows share them so that their
// columns line up.
const std::vector<float> kHistoryColumns = {250, 230, 220};
constexpr std::string_view kPurchases = "0", kPayments = "1";
constexpr std::uint32_t kHistoryInk = 0x38070C, kErrorInk = 0xFFF3D6, kHeaderInk = 0xFFD968;

std::string historyText(std::string_view id) { return ControllLanguage::getInstall().getData(id); }
} // namespace

std::vector<std::string> HistoryItemNapTien::header() {
    return {historyText("192"), historyText("267"), historyText("268")};
}

std::vector<std::string> HistoryItemNapTien::columns(eng::JsonView record) {
    // The account's history code reads the same record: amount, time, kind.
    auto c = ScreenDialogCaNhanItemHistory::columns(record);
    // Reorders amount, time, kind into time, kind, amount, the order that `header` uses.
    return {c[1], c[2], c[0]};
}

std::vector<std::string> HistoryItemDoiThe::header() {
    return {historyText("192"), historyText("90"), historyText("263")};
}

std::vector<std::string> HistoryItemDoiThe::columns(eng::JsonView record) {
    return {InboxMessage::time(record["created_at"].str()),
            record["card_provider"].str() + " " + PlayingLogic::format(record["card_value"].i64()),
            historyText(record["is_verified_by_admin"].boolean() ? "264" : "265")};
}

LichSuGiaoDich::LichSuGiaoDich() {
    auto look = DialogTabs::popup(kSubTabW, kSubTabH);
    look.textSize = kSubTabTextSize;
    tabs_ = addChild<DialogTabs>(look, 1);
    tabs_->addTab(std::string(kPurchases), historyText("344"));
    tabs_->addTab(std::string(kPayments), historyText("345"));
    tabs_->setPosition((kHistoryTabW - 2 * kSubTabW - 1) / 2, 6);
    // Selected before `_addToStage` attaches the listener; the first request is made there.
    tabs_->select(kPurchases);
    groupHistory_ = addChild<eng::ScrollContainer>(
        eng::Layout::column(2).align(eng::Layout::Center, eng::Layout::Start), eng::ScrollContainer::Vertical);
    groupHistory_->resize(kHistoryTabW, kHistoryTabH - kListY - 6);
    groupHistory_->setY(kListY);
    lbError_ = Widgets::label(22, kErrorInk, eng::Align::Center, kHistoryTabW, 40);
    lbError_->setY((kHistoryTabH - 40) / 2);
    addChild(lbError_);
}

void LichSuGiaoDich::_addToStage() {
    listen(*tabs_, eng::events::CHANGE, [this](const eng::Event&) {
        // A change that leaves no tab selected keeps the list as it is.
        if (tabs_->selectedKey().empty()) return;
        mainData.playSound("button_click");
        // The offset must be back at 0 before `ask` reads it, or the new kind would start in the
        // middle of its history.
        offset_ = 0;
        reset();
        ask();
    });
    addEventServer();
    reset();
    ask();
}

void LichSuGiaoDich::_removeFromStage() { removeEventServer(); }

// `title_` has to become null along with the removal, since the build methods add a header only
// when there is none.
void LichSuGiaoDich::reset() {
    lbError_->setText("");
    groupHistory_->removeChildren();
    records_.clear();
    if (title_) removeChild(title_.get());
    title_ = nullptr;
}

void LichSuGiaoDich::ask() {
    // A key other than `kPayments` counts as purchases.
    const bool purchases = tabs_->selectedKey() != kPayments;
    ClientToServer::getInstall().senData(purchases ? SendGetPurchaseHistory::begin(offset_, kLimit)
                                                   : SendGetPaymentHistory::begin(offset_, kLimit));
}

void LichSuGiaoDich::_getData(const eng::Event& event) {
    const eng::JsonView message = event.view();
    if (message.has("method")) return;
    const std::string callId = message["callId"].str();
    // 43 answers the purchases request and 44 the payments one. Other replies, and failed ones,
    // leave the list and the offset untouched.
    if (callId != "43" && callId != "44") return;
    if (!message["success"].boolean()) return;
    if (callId == "43") {
        buildPurchases(message["data"]["results"]);
        // The offset moves by the page size, not by the number of records received: 0 becomes 7
        // even after a page of three.
        offset_ += kLimit;
    } else {
        offset_ += kLimit;
        buildPayments(message["data"]["results"]);
    }
}

void LichSuGiaoDich::showHeader(const std::vector<std::string>& texts) {
    title_ = addChild<ColumnRow>(kRowW, kRowH, kHistoryColumns);
    title_->setColumns(texts);
    title_->setHeader(true);
    title_->setInk(kHeaderInk);
    title_->setPosition((kHistoryTabW - kRowW) / 2, kHeaderY);
}

// Keeps the record and adds its row in one step, so `records_` and the rows stay in the same
// order. The header must already match `type`, which picks the column layout.
void LichSuGiaoDich::add(std::string_view type, eng::JsonView record) {
    records_.push_back({std::string(type), "", "", record.raw()});
    auto row = groupHistory_->addChild<ColumnRow>(kRowW, kRowH, kHistoryColumns, "ScreenDialogNewBgRow",
                                                  eng::Rect{12, 12, 12, 12});
    row->setInk(kHistoryInk);
    row->setColumns(type == HistoryMessage::TYPE_DOITHUONG ? HistoryItemDoiThe::columns(record)
                                                           : HistoryItemNapTien::columns(record));
}

void LichSuGiaoDich::buildPurchases(eng::JsonView results) {
    if (!results.isArray()) return lbError_->setText(historyText("269"));
    int size = 0, games = 0;
    // Counts first, because the choice between message and header needs the whole page. A single
    // "start_game" record gives size 1 and games 1, so the message shows; with two purchases
    // beside it the size is 3, and the header and two rows appear.
    results.forEach([&](eng::JsonView r) {
        ++size;
        if (r["card_code"].str() == "start_game") ++games;
    });
    // A first page that holds only the start of the game says there is nothing bought yet.
    if (records_.empty() && size == 1 && games == 1) {
        lbError_->setText(historyText("270"));
    } else {
        lbError_->setText("");
        if (records_.empty() && !title_) showHeader(HistoryItemNapTien::header());
    }
    results.forEach([&](eng::JsonView r) {
        // The start of the game is never listed, nor does it enter `records_`.
        if (r["card_code"].str() != "start_game") add(HistoryMessage::TYPE_NAPTIEN, r);
    });
}

void LichSuGiaoDich::buildPayments(eng::JsonView results) {
    int size = 0;
    results.forEach([&](eng::JsonView) { ++size; });
    // An empty page counts as "no history" only while nothing is listed; after earlier records it
    // just adds no rows.
    if (!results.isArray() || (records_.empty() && size == 0)) return lbError_->setText(historyText("269"));
    lbError_->setText("");
    if (records_.empty() && !title_) showHeader(HistoryItemDoiThe::header());
    results.forEach([&](eng::JsonView r) { add(HistoryMessage::TYPE_DOITHUONG, r); });
}

} // namespace game
