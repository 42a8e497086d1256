/*
 * Shows the top or history list of one slot game, with a table entry chosen by type number
 * supplying the title, the request, the expected answer and the kind of row. The constructor
 * builds the frame, a header row, an empty list and a loading veil. Once on stage the dialog sends
 * its request and shows the veil, and _getData hides it and fills the list when the matching
 * answer arrives.
 */
#include "game/view/slotgame/slottop/SlotTopPlayer.h"

#include "engine/display/NineSlice.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/SlotRequests.h"
#include "game/log/Console.h"
#include "game/view/DialogLoadingMini.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/minigame/slot/dedaroro/SlotHKItemHistory.h"
#include "game/view/minigame/slot/dedaroro/SlotHKItemTop.h"
#include "game/view/slotgame/slottop/SlotItemHistory.h"
#include "game/view/slotgame/slottop/SlotItemTop.h"
#include "game/view/slotgame/slottop/SlotMiniGameHistory.h"
#include "game/view/slotgame/slottop/SlotMiniGameItemTop.h"
#include "game/view/slotgame/slottop/VongQuayTambaItemHistory.h"
#include "game/view/slotgame/slottop/VongQuayTambaItemTop.h"

#include <algorithm>
#include <array>

namespace game {

struct SlotTopPlayer::Type {
    int code;
    const char* title;
    /// The history method of a slot game; empty for the wheel's own request.
    std::string_view method;
    // The `method` that a message must carry for _getData to take it.
    const char* answer;
    // The key under `data` whose array fills the rows; types 6 and 7 share one answer and differ
    // here.
    const char* list;
    eng::Ref<SlotTopRow> (*row)();
};

namespace {

// Gives each row class a maker with the same signature, so that the table can hold it as a plain
// function pointer.
template <class R>
eng::Ref<SlotTopRow> rowOf() {
    return eng::make<R>();
}

constexpr float kWideFrame = 1110, kNarrowFrame = 900, kFrameH = 545, kBandH = 50;

} // namespace

const SlotTopPlayer::Type* SlotTopPlayer::typeOf(int type) {
    using S = SendSlotGetHistory;
    // Static, so that the pointer a dialog keeps in `info_` stays valid after the call.
    static const std::array<Type, 17> kTypes = {{
        {1, "TOP SLOT BACÂY ", S::SlotBaCayGetHistory, "SlotbacayHistory", "last10BigWin", rowOf<SlotMiniGameItemTop>},
        {2, "TOP SLOT POKER", S::SlotPokerGetHistory, "SlotpokerHistory", "last10BigWin", rowOf<SlotMiniGameItemTop>},
        {3, "HISTORY SLOT BACÂY", S::SlotBaCayGetHistory, "SlotbacayHistory", "myLast10", rowOf<SlotMiniGameHistory>},
        {4, "HISTORY SLOT POKER", S::SlotPokerGetHistory, "SlotpokerHistory", "myLast10", rowOf<SlotMiniGameHistory>},
        {5, "TOP SLOT X2", S::SlotXXXGetHistory, "SlotxxxHistory", "last10BigWin", rowOf<SlotMiniGameItemTop>},
        {6, "TOP SLOT ROZUZOVOV", S::SlotGetHistory, "SlotHistory", "last10BigWin", rowOf<SlotItemTop>},
        {7, "HISTORY SLOT ROZUZOVOV", S::SlotGetHistory, "SlotHistory", "myLast10", rowOf<SlotItemHistory>},
        {8, "TOP VÒNG QUAY", "", "Wheel2History", "bigWinList", rowOf<VongQuayTambaItemTop>},
        {9, "HISTORY VÒNG QUAY", "", "Wheel2History", "listResultJson", rowOf<VongQuayTambaItemHistory>},
        {10, "HISTORY SLOT Z23", S::SlotZ23GetHistory, "SlotbongdaGetHistory", "myLast10", rowOf<SlotItemHistory>},
        {11, "TOP SLOT Z23", S::SlotZ23GetHistory, "SlotbongdaGetHistory", "last10BigWin", rowOf<SlotItemTop>},
        {12, "TOP SLOT RODOD", S::SlotZUVUZGetHistory, "Slotax1to5GetHistory", "last10BigWin", rowOf<SlotItemTop>},
        {13, "HISTORY SLOT ZUVUZ", S::SlotZUVUZGetHistory, "Slotax1to5GetHistory", "myLast10", rowOf<SlotItemHistory>},
        {14, "TOP SLOT RADAVU ZIDOR", S::SlotPHGetHistory, "SlotacpGetHistory", "last10BigWin", rowOf<SlotItemTop>},
        {15, "HISTORY SLOT RADAVU ZIDOR", S::SlotPHGetHistory, "SlotacpGetHistory", "myLast10", rowOf<SlotItemHistory>},
        {16, "TOP SLOT ZEZUZ AZI", S::SlotGetHistory, "SlotHistory", "last10BigWin", rowOf<SlotHKItemTop>},
        {17, "LỊCH SỬ SLOT ZEZUZ AZI", S::SlotGetHistory, "SlotHistory", "myLast10", rowOf<SlotHKItemHistory>},
    }};
    auto it = std::find_if(kTypes.begin(), kTypes.end(), [&](const Type& t) { return t.code == type; });
    // An unknown type, say 99, gets the entry at position 5, which is type 6; that place must hold
    // when entries are added or moved.
    return it == kTypes.end() ? &kTypes[5] : &*it;
}

std::string SlotTopPlayer::requestOf(int type) {
    const Type* t = typeOf(type);
    // Types 8 and 9 have an empty method and so take the wheel's request.
    return t->method.empty() ? SendWheel2GetHistory::begin() : SendSlotGetHistory::begin(t->method);
}

SlotTopPlayer::SlotTopPlayer(int type) : type_(type), info_(typeOf(type)) {
    // The header row is made before the frame because its kind decides the width.
    auto header = info_->row();
    const float width = header->wide() ? kWideFrame : kNarrowFrame;
    PopupFrame::build(*this, width, kFrameH, eng::Markup::escape(info_->title));
    // Nine-sliced, so that the rounded ends keep their shape across the whole width.
    auto band = addChild<eng::NineSlice>(getTexture("DialogBgPopup4"), eng::Rect{10, 10, 40, 20},
                                         width - 2 * PopupFrame::kPanelNarrower, kBandH);
    band->setColor(eng::Color::rgb(0x7D1018));
    band->setPosition(PopupFrame::kPanelNarrower, PopupFrame::kPanelTop + 6);
    header->setTitle();
    // Centres the header: 1110 - 1050 leaves 30 on each side, and 900 - 860 leaves 20.
    header->setPosition((width - (header->wide() ? 1050.f : 860.f)) / 2, band->y() + (kBandH - SlotTopRow::HEIGHT) / 2);
    addChild(header);
    const float listTop = band->y() + kBandH + 4;
    list_ =
        addChild<eng::ScrollContainer>(eng::Layout{.kind = eng::Layout::Kind::Column, .alignX = eng::Layout::Center});
    list_->resize(width - 2 * PopupFrame::kPanelNarrower, kFrameH - listTop - 24);
    list_->setPosition(PopupFrame::kPanelNarrower, listTop);
    // Added after the list, so that the veil lies over the rows; its visibility is also what
    // `waiting` reports.
    loading_ = addChild<DialogLoadingMini>(width, kFrameH);
    loading_->setVisible(false);
    // The close control stays above the veil.
    for (int i = 0; i < numChildren(); ++i)
        if (dynamic_cast<eng::Button*>(childAt(i))) setChildIndex(childAt(i), numChildren() - 1);
}

// Row 0 is the last readable entry of the received list, since _getData adds from the end. A child
// of another class would throw std::bad_cast.
SlotTopRow& SlotTopPlayer::row(int index) const { return dynamic_cast<SlotTopRow&>(*list_->childAt(index)); }

bool SlotTopPlayer::waiting() const { return loading_->visible(); }

void SlotTopPlayer::_addToStage() {
    // Listening starts before the request goes out, so that the answer cannot arrive unheard.
    addEventServer();
    ClientToServer::getInstall().senData(requestOf(type_));
    loading_->setVisible(true);
}

void SlotTopPlayer::_removeFromStage() { removeEventServer(); }

void SlotTopPlayer::_getData(const eng::Event& event) {
    eng::JsonView message = event.view();
    // Only the answer of this dialog's own game: another game's list would show under this title.
    if (message["method"].str() != info_->answer) return;
    eng::JsonView list = message["data"][info_->list];
    if (!list.isArray()) return;
    loading_->setVisible(false);
    list_->removeChildren();
    const int length = int(list.size());
    // Walks back from the end, so the last entries come on top: were MAX_ROWS 10, a list of 30
    // would give positions 29 down to 20, and a list of 4 would give 3 down to 0.
    for (int position = length - 1; position >= std::max(0, length - MAX_ROWS); --position) {
        // Each entry is itself a string of JSON. One that yields no object is logged and skipped,
        // and the remaining rows still appear.
        const eng::Json entry = eng::Json::parse(list[position].str(), nullptr, false);
        if (!entry.is_object()) {
            Console::log("slot history entry unreadable at " + std::to_string(position));
            continue;
        }
        auto r = info_->row();
        r->setData(entry, position);
        list_->addChild(r);
    }
}

} // namespace game
