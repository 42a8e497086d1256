/*
 * Shows a two-tab ranking that is fetched from the server whenever the popup enters the stage or
 * the tab changes. Each request raises a veil over the popup, and the matching reply lowers it and
 * rebuilds the list. The ktTopWin flag links the two halves: the tab handler sets it, and the
 * reply handler reads it to pick one of two arrays in the message.
 */
#include "game/view/minigame/zedezud/ZadAzIrTop.h"

#include "engine/display/NineSlice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollContainer.h"
#include "game/Config/ConfigRequestServer.h"
#include "game/controller/game/minigame/ZadAzIrRecords.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/MiniGameRequests.h"
#include "game/view/DialogLoadingMini.h"
#include "game/view/dialog/DialogTabs.h"
#include "game/view/minigame/zedezud/ZadAzIrItemChuoi.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr eng::Rect kTopFrameGrid{20, 20, 20, 20}, kTopListGrid{20, 20, 40, 40};
constexpr float kTopTitleY = 14, kTopTitleH = 44, kTopTitleSize = 30;
constexpr float kTopTabW = 120, kTopTabH = 48, kTopTabGap = 1, kTopTabY = 64;
constexpr float kTopListW = 420, kTopListH = 415, kTopListY = 118, kTopRowGap = 5, kTopRowTop = 5;
constexpr float kTopClose = 56;
constexpr std::uint32_t kTopTitleColor = 0xFFD968;
} // namespace

ZadAzIrTop::ZadAzIrTop() {
    addChild<eng::NineSlice>(getTexture("OTTBgPopup"), kTopFrameGrid, WIDTH, HEIGHT);
    auto title =
        Widgets::add(*this, Widgets::label(kTopTitleSize, kTopTitleColor, eng::Align::Center, WIDTH, kTopTitleH, true));
    title->setText("TOP OẢN TÙ TÌ");
    title->setPosition(0, kTopTitleY);

    tabs_ = addChild<DialogTabs>(DialogTabs::Look{.up = "DialogTopBtnMenuHiden",
                                                  .chosen = "DialogTopbtnMenu",
                                                  .width = kTopTabW,
                                                  .height = kTopTabH,
                                                  .textSize = 22},
                                 kTopTabGap);
    tabs_->addTab(std::string(TAB_WIN), "Thắng");
    tabs_->addTab(std::string(TAB_LOSE), "Thua");
    // Selected before the listener below is attached, so this first choice cannot send a request
    // from the constructor.
    tabs_->select(TAB_WIN);
    // Centres the pair of tabs with their gap: (480 - 241) / 2 = 119.5.
    tabs_->setPosition((WIDTH - (2 * kTopTabW + kTopTabGap)) / 2, kTopTabY);
    listen(*tabs_, eng::events::CHANGE, [this](const eng::Event&) { changeTab(); });

    const float listX = (WIDTH - kTopListW) / 2;
    addChild<eng::NineSlice>(getTexture("OTTBgPopup2"), kTopListGrid, kTopListW, kTopListH)
        ->setPosition(listX, kTopListY);
    list_ = addChild<eng::ScrollContainer>(eng::Layout::column(kTopRowGap)
                                               .align(eng::Layout::Center, eng::Layout::Start)
                                               .pad(eng::Padding{.top = kTopRowTop}));
    list_->resize(kTopListW, kTopListH);
    // The same place and size as the backdrop above, so the rows scroll inside its frame.
    list_->setPosition(listX, kTopListY);

    dialogLoading = addChild<DialogLoadingMini>(WIDTH, HEIGHT);
    dialogLoading->setVisible(false);
    // Above the veil, so that a popup whose ranking never comes can still be closed.
    btnClose_ = Widgets::add(*this, Widgets::picture("OTTBtnClose"));
    btnClose_->resize(kTopClose, kTopClose);
    // Overhangs the corner by 8: x is 480 - 56 + 8 = 432, so the button ends at 488.
    btnClose_->setPosition(WIDTH - kTopClose + 8, -8);
    btnClose_->onTriggered([this] { dispatch(CLOSE); });
}

ZadAzIrTop::~ZadAzIrTop() = default;

void ZadAzIrTop::_addToStage() {
    ktTopWin = true;
    // Listening starts before the request goes out, so the reply has a receiver.
    addEventServer();
    sendTop();
}

void ZadAzIrTop::_removeFromStage() { removeEventServer(); }

void ZadAzIrTop::changeTab() {
    ktTopWin = tabs_->selectedKey() == TAB_WIN;
    sendTop();
}

void ZadAzIrTop::sendTop() {
    // The request takes no tab; the choice between winning and losing streaks is made when the
    // reply is read.
    ClientToServer::getInstall().senData(SendZadazirGetTop::begin());
    dialogLoading->setVisible(true);
}

void ZadAzIrTop::_getData(const eng::Event& event) {
    eng::JsonView message = event.view();
    // Replies to other methods must neither lift the veil nor clear the list.
    if (message["method"].str() != ConfigRequestServer::ZADAZIR_TOP) return;
    dialogLoading->setVisible(false);
    // Each reply replaces the rows, so two requests in a row do not leave the ranking listed
    // twice.
    list_->removeChildren();
    // If the player switches from winning to losing streaks before the first reply, that reply
    // already fills the list from "topLosingStreak".
    const auto rows = ZadAzIrRecords::topRows(message["data"][ktTopWin ? "topStreak" : "topLosingStreak"]);
    for (std::size_t i = 0; i < rows.size(); ++i) list_->addChild<ZadAzIrItemChuoi>()->setData(rows[i], int(i));
}

int ZadAzIrTop::rowCount() const { return list_->numChildren(); }
const ZadAzIrItemChuoi& ZadAzIrTop::row(int index) const {
    // The cast relies on the list holding just the rows added in _getData; a child of another type
    // would throw std::bad_cast.
    return dynamic_cast<const ZadAzIrItemChuoi&>(*list_->childAt(index));
}
bool ZadAzIrTop::loadingShown() const { return dialogLoading->visible(); }

} // namespace game
