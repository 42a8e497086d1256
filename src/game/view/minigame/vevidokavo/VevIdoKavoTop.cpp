/*
 * Shows the daily ranking and asks the server for it. The constructor builds the views, and
 * entering the stage starts listening, goes back to today and sends the first request. The arrows
 * change currenIdx and the tabs change IsDesc, after which sendRequest() asks for that day and
 * order. _getData() takes the answer, clears ktLoad and replaces the rows. ktLoad is what holds
 * the arrows back while an answer is awaited.
 */
#include "game/view/minigame/vevidokavo/VevIdoKavoTop.h"

#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollContainer.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/MiniGameRequests.h"
#include "game/log/Console.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoItemTop.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoTab.h"
#include "game/view/widget/Widgets.h"

#include <ctime>

namespace game {

namespace {
// An answer is recognised by this call id in _getData().
constexpr std::string_view kTopCallId = "179";
constexpr float kTopTitleW = 357, kTopTitleH = 75, kTopTitleY = -6;
constexpr float kTopTabY = 62, kTopTabW = 180, kTopTabH = 52, kTopTabX = 44, kTopTabGap = 10;
constexpr float kTopDayY = 68, kTopDayW = 155, kTopDayH = 32, kTopArrow = 48, kTopDayRight = 1010;
constexpr float kTopFrameX = 41, kTopFrameY = 132, kTopFrameW = 978, kTopFrameH = 446, kTopStripH = 48;
constexpr float kTopListW = 980, kTopListH = 378;
constexpr eng::Rect kTopFrameGrid{20, 20, 26, 26}, kTopStripGrid{20, 20, 10, 11};
constexpr std::uint32_t kTopTabColor = 0x603E14, kTopTitleColor = 0x693C00, kTopDayColor = 0xEDD004;
constexpr std::int64_t kTopNoonMs = 12 * 3600 * 1000;
} // namespace

CalendarDay VevIdoKavoTop::dayAt(std::int64_t nowMs, int offset) {
    const std::time_t now = std::time_t(nowMs / 1000);
    std::tm local{};
    localtime_r(&now, &local);
    // Stepped at noon by the calendar's own days, so that a day of 23 or 25 hours skips none.
    local.tm_mday += offset;
    local.tm_hour = int(kTopNoonMs / 3'600'000);
    local.tm_min = local.tm_sec = 0;
    // Lets mktime work out whether daylight saving applies on the target day, instead of keeping
    // the flag of the starting day.
    local.tm_isdst = -1;
    // Carries a day that is out of range into the neighbouring month: 1 March with offset -1 is
    // day 0, which becomes the last day of February.
    std::mktime(&local);
    // tm_year counts from 1900 and tm_mon from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

VevIdoKavoTop::VevIdoKavoTop() {
    addChild<eng::Image>(getTexture("VevIdoKavoBgTop"))->resize(WIDTH, HEIGHT);
    auto title =
        Widgets::add(*this, Widgets::label(34, kTopTitleColor, eng::Align::Center, kTopTitleW, kTopTitleH, true));
    title->setBackground(eng::make<eng::Image>(getTexture("VevIdoKavoBgTitle")));
    title->setText("TOP NGÀY");
    title->setPosition((WIDTH - kTopTitleW) / 2, kTopTitleY);

    tabWin_ = Widgets::add(*this, makeVevIdoTab("VevIdoKavoBtnTopDeactive", "VevIdoKavoBtnTopActive", kTopTabW,
                                                kTopTabH, "Thần Thắng", 24, kTopTabColor));
    tabLose_ = Widgets::add(*this, makeVevIdoTab("VevIdoKavoBtnTopDeactive", "VevIdoKavoBtnTopActive", kTopTabW,
                                                 kTopTabH, "Thần Thua", 24, kTopTabColor));
    tabWin_->setPosition(kTopTabX, kTopTabY);
    tabLose_->setPosition(kTopTabX + kTopTabW + kTopTabGap, kTopTabY);
    tabWin_->onTriggered([this] { chooseOrder(true); });
    tabLose_->onTriggered([this] { chooseOrder(false); });

    btnNext_ = Widgets::add(*this, Widgets::picture("VevIdoKavoBtnNextTop"));
    btnNext_->resize(kTopArrow, kTopArrow);
    // The day picker is laid out from its right edge: the next arrow starts at 1010 - 48 = 962,
    // the date at 962 - 155 = 807 and the back arrow at 807 - 48 = 759.
    btnNext_->setPosition(kTopDayRight - kTopArrow, kTopDayY - 8);
    lbDay_ = Widgets::add(*this, Widgets::label(24, kTopDayColor, eng::Align::Center, kTopDayW, kTopDayH, true));
    lbDay_->setPosition(btnNext_->x() - kTopDayW, kTopDayY);
    btnBack_ = Widgets::add(*this, Widgets::picture("VevIdoKavoBgBackTop"));
    btnBack_->resize(kTopArrow, kTopArrow);
    btnBack_->setPosition(lbDay_->x() - kTopArrow, kTopDayY - 8);
    btnBack_->onTriggered([this] { back(); });
    btnNext_->onTriggered([this] { forward(); });

    auto frame = addChild<eng::NineSlice>(getTexture("VevIdoKavoBgListTop"), kTopFrameGrid, kTopFrameW, kTopFrameH);
    frame->setPosition(kTopFrameX, kTopFrameY);
    auto strip = addChild<eng::NineSlice>(getTexture("VevIdoKavoBgTitleTop"), kTopStripGrid, kTopFrameW, kTopStripH);
    strip->setPosition(kTopFrameX, kTopFrameY);
    header_ = addChild<VevIdoKavoItemTop>();
    header_->setTitle();
    header_->setPosition(kTopFrameX + (kTopFrameW - VevIdoKavoItemTop::WIDTH) / 2,
                         kTopFrameY + (kTopStripH - VevIdoKavoItemTop::HEIGHT) / 2);
    list_ = addChild<eng::ScrollContainer>(
        eng::Layout{.kind = eng::Layout::Kind::Column, .gapY = 4, .alignX = eng::Layout::Center});
    list_->resize(kTopListW, kTopListH);
    list_->setPosition(kTopFrameX - 1, kTopFrameY + kTopStripH + 8);

    btnClose_ = Widgets::add(*this, Widgets::picture("VevIdoKavoBtnExit"));

    btnClose_->resize(60, 60);
    btnClose_->setPosition(WIDTH - 70, -10);
    btnClose_->onTriggered([this] { dispatch(CLOSE); });
    // Matches the initial IsDesc, which is true, so the tab shown as chosen agrees with the first
    // request.
    chooseVevIdoTab({tabWin_.get(), tabLose_.get()}, tabWin_.get());
}

VevIdoKavoTop::~VevIdoKavoTop() = default;

// Listening starts before the request goes out, so that its answer finds a listener. The day
// returns to today at each entry, while the order chosen earlier is kept.
void VevIdoKavoTop::_addToStage() {
    addEventServer();
    currenIdx = 0;
    showDay();
    sendRequest();
}

// An answer still pending here may leave ktLoad set; the next entry sets it anew in sendRequest(),
// so the arrows do not stay locked.
void VevIdoKavoTop::_removeFromStage() { removeEventServer(); }

// currenIdx is 0 for today and negative for earlier days, so -1 is yesterday. The forward arrow is
// hidden at 0.
void VevIdoKavoTop::showDay() {
    currentDate = dayAt(eng::Context::current().calendarNow(), currenIdx).text();
    lbDay_->setText(currentDate);
    btnNext_->setVisible(currenIdx < 0);
}

// Reads currenIdx and IsDesc, so a caller has to change them first.
void VevIdoKavoTop::sendRequest() {
    auto& link = ClientToServer::getInstall();
    // A request that cannot go out is dropped by the link: nothing is awaited then.
    ktLoad = link.isConnect();
    link.senData(SendGetVevIdoTop::begin(dayAt(eng::Context::current().calendarNow(), currenIdx), IsDesc));
}

// Has no lower limit on the day. While an answer is awaited the tap is ignored and the date shown
// stays as it is.
void VevIdoKavoTop::back() {
    if (ktLoad) return;
    --currenIdx;
    showDay();
    sendRequest();
}

// The test on currenIdx keeps the day from passing today even when this is called without the
// button.
void VevIdoKavoTop::forward() {
    if (ktLoad || currenIdx >= 0) return;
    ++currenIdx;
    showDay();
    sendRequest();
}

// Keeps the current day. The old rows stay in the list until a successful answer replaces them.
void VevIdoKavoTop::chooseOrder(bool descending) {
    IsDesc = descending;
    sendRequest();
    chooseVevIdoTab({tabWin_.get(), tabLose_.get()}, descending ? tabWin_.get() : tabLose_.get());
}

void VevIdoKavoTop::_getData(const eng::Event& event) {
    eng::JsonView message = event.view();
    // Messages that carry a method, or another call id, leave ktLoad and the rows untouched.
    if (message.has("method") || message["callId"].str() != kTopCallId) return;
    // Cleared before the success test, so that a refusal frees the arrows too.
    ktLoad = false;
    if (!message["success"].boolean()) {
        Console::log("vevido top refused");
        return;
    }
    list_->removeChildren();
    int rank = 0;
    message["data"]["Rows"].forEach([&](eng::JsonView item) {
        // Skipped entries use up no rank: an object, a null and another object give ranks 1 and 2.
        if (!item.isObject()) return;
        auto r = list_->addChild<VevIdoKavoItemTop>();
        r->setData(item, ++rank);
    });
}

int VevIdoKavoTop::rowCount() const { return list_->numChildren(); }
// `index` must lie in 0 to rowCount() - 1. The cast holds because _getData() puts nothing but
// VevIdoKavoItemTop rows into the list.
VevIdoKavoItemTop& VevIdoKavoTop::row(int index) const {
    return dynamic_cast<VevIdoKavoItemTop&>(*list_->childAt(index));
}
bool VevIdoKavoTop::forwardShown() const { return btnNext_->visible(); }

} // namespace game
