/*
 * Runs the table from session pushes: a newly reported phase sets up countdown, picker and buttons
 * in enterPhase, then updateScreen applies the host, bets, balances and results that the push
 * carries. Doors, accept buttons and ledger moves share one index, the order of
 * BetDataPlayer::kSelections. A door tap changes no stake locally; it sends a request while ktBet
 * allows it, and the money appears once a push brings it through the ledger. resetTable clears the
 * hand but keeps the host, the chosen chip and the history.
 */
#include "game/view/play/xocdia/XocDiaCore.h"

#include "game/Config/ConfigSoundName.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/BankerTableRequests.h"
#include "game/model/MainData.h"
#include "game/model/RoomCurrency.h"
#include "game/view/play/xocdia/XocDiaButtonCuoc.h"
#include "game/view/play/xocdia/XocDiaButtonCuocChanLe.h"

#include <array>

namespace game {

namespace {

constexpr int kXocDiaSeats = 8;
constexpr eng::Rect kXocDiaFelt{152, 135, 825, 342};

/// The doors in the order of the selections, with their pictures, where they stand, where a stack
/// that flies back starts and where the own stake stands again on a rejoined table.
struct DoorLook {
    const char* picture;
    const char* lit;
    eng::Point at;
    eng::Point back;
    eng::Point rebuild;
    const char* name;
};
constexpr std::array<DoorLook, BetDataPlayer::kDoors> kXocDiaDoors = {{
    {"XDIcon4trang", "XDIcon4trangWin", {384, 345}, {20, 20}, {10, 45}, "btnCuoc4trang"},
    {"XDIcon1do3trang", "XDIcon1do3trangWin", {764, 345}, {20, 20}, {10, 45}, "btnCuoc1do3trang"},
    {"XDIcon3do1trang", "XDIcon3do1trangWin", {574, 345}, {20, 20}, {10, 45}, "btnCuoc3do1trang"},
    {"XDIcon4do", "XDIcon4doWin", {194, 345}, {20, 20}, {10, 45}, "btnCuoc4do"},
    {"XDCuocChan", "XDCuocChanWin", {175, 180}, {40, 40}, {30, 60}, "btnCuocChan"},
    {"XDCuocLe", "XDCuocLeWin", {671, 180}, {40, 40}, {120, 60}, "btnCuocLe"},
}};
constexpr std::array<const char*, BetDataPlayer::kDoors> kXocDiaAcceptNames = {"btnCan0Do", "btnCan1Do",  "btnCan3Do",
                                                                               "btnCan4Do", "btnCanChan", "btnCanLe"};
constexpr float kXocDiaAcceptW = 96, kXocDiaAcceptH = 36, kXocDiaAcceptInset = 14;
constexpr float kXocDiaLandInset = 5;

struct ChipLook {
    int multiple;
    const char* picture;
    const char* chosen;
    const char* name;
};
// Smallest first, the reverse of XocDiaAddMoneySend::kMultiples; beginObject turns an index of one
// order into the other.
constexpr std::array<ChipLook, 4> kXocDiaChips = {{
    {1, "XDPhingTo1", "XDPhingTo1Chon", "btnCuoc1"},
    {5, "XDPhingTo2", "XDPhingTo2Chon", "btnCuoc2"},
    {10, "XDPhingTo3", "XDPhingTo3Chon", "btnCuoc3"},
    {20, "XDPhingTo4", "XDPhingTo4Chon", "btnCuoc4"},
}};

constexpr eng::Point kXocDiaPickerAt{333, 538}, kXocDiaFirstChipAt{18, 6};
constexpr float kXocDiaChipStep = 112, kXocDiaChipTapH = 96;
constexpr eng::Point kXocDiaHousePlateAt{458, 34}, kXocDiaBankMarkAt{448, 40};
constexpr float kXocDiaCountDownTop = 156, kXocDiaTakeBankY = 252;
constexpr eng::Point kXocDiaSliderAt{333, 520};
constexpr eng::Point kXocDiaHistoryAt{12, 546};
constexpr OutcomeStrip::Grid kXocDiaHistoryGrid{.columns = 8,
                                                .rows = 4,
                                                .cellWidth = 17,
                                                .cellHeight = 18,
                                                .origin = {14, 9},
                                                .columnStep = 17.5f,
                                                .rowStep = 18.5f};
constexpr eng::Point kXocDiaStripAt{836, 530};

/// What a phase does when it is first reported: its countdown (an entry of `phaseDurations`) with
/// its caption, or none.
struct PhaseCountDown {
    std::string_view phase;
    int entry; // -1: none
    const char* text;
};
// The entry is a position in phaseDurations, not in this table, so RESULT reads position 5. SHAKE
// starts no countdown of its own.
constexpr std::array<PhaseCountDown, 6> kXocDiaPhases = {{
    {XocDiaPhase::BECOME_HOST, 0, "229"},
    {XocDiaPhase::BET, 1, "230"},
    {XocDiaPhase::HOST_ACCEPT, 2, "231"},
    {XocDiaPhase::OTHER_ACCEPT, 3, "232"},
    {XocDiaPhase::SHAKE, -1, ""},
    {XocDiaPhase::RESULT, 5, "233"},
}};

// Relies on the four count doors standing before Even and Odd in the door order.
bool isCountDoor(std::size_t d) { return d < XocDiaCore::Even; }

} // namespace

// The order in which children join the layer decides what covers what: doors first, then bowl,
// countdown, plates and picker, later the chips, and at the end the accept and bank buttons.
// Moving a block changes the picture as well as the code.
XocDiaCore::XocDiaCore() : TableCore(TableTraits{.codes = {"xocdia2"}, .felt = kXocDiaFelt, .subscribeAtJoin = true}) {
    eng::Node& layer = gameLayer();
    for (std::size_t d = 0; d < doors_.size(); ++d) {
        const DoorLook& look = kXocDiaDoors[d];
        eng::Ref<BetDoorTile> tile;
        float w = XocDiaButtonCuoc::kWidth, h = XocDiaButtonCuoc::kHeight;
        if (isCountDoor(d)) {
            tile = eng::make<XocDiaButtonCuoc>();
        } else {
            tile = eng::make<XocDiaButtonCuocChanLe>(d == Even ? 1 : 2);
            w = XocDiaButtonCuocChanLe::kWidth, h = XocDiaButtonCuocChanLe::kHeight;
        }
        tile->defaultSkill(getTexture(look.picture));
        tile->activeSkill(getTexture(look.lit));
        tile->setPosition(look.at);
        tile->setName(look.name);
        layer.addChild(eng::Ref<eng::Node>(tile));
        // A touch that ends on the tile is a tap on the door.
        auto tap = tile->addChild<eng::Button>();
        tap->resize(w, h);
        // The index is captured by value, since the loop variable is gone by the time a tap
        // arrives.
        tap->onTriggered([this, d] { _cuoc(d); });
        doors_[d] = tile;
        doorTaps_[d] = tap;
    }

    xdbat = layer.addChild<XocDiaBat>();
    xdbat->setPosition(TableCore::kDesignWidth / 2, kBowlY);
    xdbat->setRestY(kBowlY);

    // Just under the host's plate, where it stays whole, and over the bowl, whose lid rises into it
    // while shaking and lifts behind it at the result, so that the phase stays in sight.
    countDown = layer.addChild<XocDiaCountDown>();
    countDown->setPosition((TableCore::kDesignWidth - countDown->width()) / 2, kXocDiaCountDownTop);
    countDown->setVisible(false);

    bgNhaCai = layer.addChild<eng::Image>(getTexture("XDBgNhaCai"));
    bgNhaCai->setPosition(kXocDiaHousePlateAt);
    bgNhaCai->setTouchable(false);
    iconBanLaChuong = layer.addChild<eng::Image>(getTexture("XDBanLaChuong"));
    iconBanLaChuong->setPosition(kXocDiaBankMarkAt);
    iconBanLaChuong->setTouchable(false);
    iconBanLaChuong->setVisible(false);

    layerMucCuoc_ = layer.addChild<eng::Node>();
    layerMucCuoc_->setPosition(kXocDiaPickerAt);
    layerMucCuoc_->addChild<eng::Image>(getTexture("XDBgMucCuoc"))->setTouchable(false);
    // Button i belongs to kXocDiaChips[i]; the same index later gives its label in _addToStage and
    // its multiple in _chooseCuoc.
    for (std::size_t i = 0; i < arrButtonCuoc.size(); ++i) {
        auto chip = layerMucCuoc_->addChild<XocDiaButtonChooseCuoc>();
        chip->defaultSkill(getTexture(kXocDiaChips[i].picture));
        chip->activeSkill(getTexture(kXocDiaChips[i].chosen));
        chip->chooseIcon(getTexture("XDPhingDanhDau"));
        chip->setPosition(kXocDiaFirstChipAt.x + kXocDiaChipStep * float(i), kXocDiaFirstChipAt.y);
        chip->setName(kXocDiaChips[i].name);
        auto tap = chip->addChild<eng::Button>();
        tap->resize(XocDiaButtonChooseCuoc::kWidth, kXocDiaChipTapH);
        tap->onTriggered([this, i] { _chooseCuoc(i); });
        arrButtonCuoc[i] = chip;
        chipTaps_[i] = tap;
    }
    layerMucCuoc_->setVisible(false);

    // The slider takes nearly the same place as the picker. They take turns: HOST_ACCEPT hides the
    // picker before it sets ktCanHost, without which _can does not open the slider.
    xocdiaScroolHost = layer.addChild<XocDiaScrollCanHost>();
    xocdiaScroolHost->setPosition(kXocDiaSliderAt);
    xocdiaScroolHost->setVisible(false);

    arrResult = layer.addChild<OutcomeStrip>("XDBgThongKe", kXocDiaHistoryGrid);
    arrResult->setPosition(kXocDiaHistoryAt);

    // Eight seats at the first eight points; the ninth is the host's.
    buildSeats([](int) -> eng::Ref<SeatView> { return eng::make<PlayerView>(); });
    // The last view moves from seatViews to mvHost, so that code running over the ordinary seats
    // does not meet it. mvHost takes its reference before pop_back drops the other one. The cast
    // holds because the builder above makes nothing but PlayerView.
    if (int(seatViews.size()) > kXocDiaSeats) {
        mvHost = eng::Ref<PlayerView>(static_cast<PlayerView*>(seatViews.back().get()));
        seatViews.pop_back();
    } else {
        mvHost = layer.addChild<PlayerView>();
        mvHost->setVisible(false);
    }

    listPlayer = layer.addChild<XocDiaListPlayerJointRoom>();
    listPlayer->setPosition(kXocDiaStripAt);

    xocdiaAddMoneySend = layer.addChild<XocDiaAddMoneySend>();

    // Above the chips, so that no chip covers them.
    for (std::size_t d = 0; d < accepts_.size(); ++d) {
        auto accept = layer.addChild<eng::Button>(eng::make<eng::Image>(getTexture("XDBtnCanCua")));
        accept->setSkin(eng::ButtonState::Disabled, eng::make<eng::Image>(getTexture("XDBtnCanCuaPress")));
        const float w = isCountDoor(d) ? XocDiaButtonCuoc::kWidth : XocDiaButtonCuocChanLe::kWidth;
        const float h = isCountDoor(d) ? XocDiaButtonCuoc::kHeight : XocDiaButtonCuocChanLe::kHeight;
        // On a count door over its coins; on even and odd in the lower corner away from the labels,
        // clear of the door's name.
        eng::Point at{(w - kXocDiaAcceptW) / 2, (h - kXocDiaAcceptH) / 2};
        if (d == Even) at = {kXocDiaAcceptInset, h - kXocDiaAcceptH - kXocDiaAcceptInset};
        if (d == Odd) at = {w - kXocDiaAcceptW - kXocDiaAcceptInset, h - kXocDiaAcceptH - kXocDiaAcceptInset};
        accept->setPosition(kXocDiaDoors[d].at.x + at.x, kXocDiaDoors[d].at.y + at.y);
        accept->setName(kXocDiaAcceptNames[d]);
        accept->onTriggered([this, d] { _can(d); });
        accept->setVisible(false);
        accepts_[d] = accept;
    }

    btnNhanChuong = layer.addChild<eng::Button>(eng::make<eng::Image>(getTexture("XDBtnNhanChuong")));
    btnNhanChuong->setPosition((TableCore::kDesignWidth - btnNhanChuong->width()) / 2, kXocDiaTakeBankY);
    btnNhanChuong->setName("btnNhanChuong");
    btnNhanChuong->onTriggered([this] { _clickNhanChuong(); });
    btnNhanChuong->setVisible(false);
}

// The base amount that chip multiples are applied to; 0 without room data, which also makes the
// chip values 0.
std::int64_t XocDiaCore::stake() const { return mainData.currentRoomData ? mainData.currentRoomData->requirement : 0; }

// ----------------------------------------------------------------- entry, reset, seats

void XocDiaCore::_addToStage() {
    hostPlayerId = 0;
    arrPlayer.clear();
    iconBanLaChuong->setVisible(false);
    countDown->stopTimer();
    countDown->setVisible(false);
    mvHost->setVisible(false);
    xocdiaAddMoneySend->setStake(double(stake()));
    for (std::size_t i = 0; i < arrButtonCuoc.size(); ++i)
        arrButtonCuoc[i]->setMoney(stake() * kXocDiaChips[i].multiple);
    TableCore::_addToStage();
}

// Brings doors, buttons, ledger and chips back to an empty hand. hostPlayerId is left alone, so a
// host keeps the bank across hands until a push names another or the player is removed.
void XocDiaCore::resetTable() {
    // The pending door lighting and history redraw of the last result end here.
    handGroup.cancelOwned();
    betInfo.clear();
    // With the counts gone, the next report of a phase is a first one again and enterPhase runs
    // for the new hand.
    objPhaseCount.clear();
    // A door accepted in one hand is open again in the next.
    acceptedMap.clear();
    ktBet = ktCanHost = ktCanPlayer = false;
    for (auto& tile : doors_) {
        tile->deactive();
        tile->setAllMoney(0);
        tile->setPlayerMoney(0);
    }
    xdbat->reset();
    btnNhanChuong->setVisible(false);
    showPicker(false);
    xocdiaScroolHost->setVisible(false);
    hideAcceptButtons();
    xocdiaAddMoneySend->clear();
    resetArrButtonCuoc();
    for (auto& seat : seatViews) static_cast<PlayerView&>(*seat).hideAll();
    mvHost->hideAll();
}

// Decides where a placed player is shown: the host's seat, an ordinary seat or the strip of joined
// players. The own player is exempt from the host's seat and keeps the usual one even when holding
// the bank.
void XocDiaCore::onPlaced(PlayerRoom& record, SeatView* view) {
    // A player placed again (joined anew, or back from the host's seat) is listed once.
    listPlayer->removeItem({record.id, ""});
    // The host who comes back to the table takes the host's seat again, not a seat of its own.
    if (hostPlayerId != 0 && record.id == hostPlayerId && record.id != ownId()) return seatHost(record);
    // The cast gives null both for no view and for a view of another type; either way the player
    // goes to the strip.
    if (auto* seat = dynamic_cast<PlayerView*>(view))
        seat->setAvata(record.avatar_url);
    else
        listPlayer->setItem({record.id, ""});
}

void XocDiaCore::onRemoved(const PlayerRoom& record) {
    listPlayer->removeItem({record.id, ""});
    if (record.id == hostPlayerId) {
        // Nobody holds the bank any more: the house does.
        hostPlayerId = 0;
        mvHost->setVisible(false);
        iconBanLaChuong->setVisible(false);
        bgNhaCai->setVisible(true);
    }
}

// Null if the player has no seat view or one that is not a PlayerView, so callers have to test it.
PlayerView* XocDiaCore::viewOf(std::int64_t player) { return dynamic_cast<PlayerView*>(seatOf(player)); }

// ----------------------------------------------------------------- session pushes

void XocDiaCore::onSession(SessionStep step, eng::JsonView data) {
    switch (step) {
    case SessionStep::AboutToStart:
        countDown->setVisible(true);
        countDown->starTime(XocDiaAboutToStart::read(data).seconds, ControllLanguage::getInstall().getData("228"));
        resetTable();
        break;
    case SessionStep::Start:
        updateScreen(XocDiaSession::read(data), false);
        countDown->stopTimer();
        countDown->setVisible(false);
        break;
    case SessionStep::Change:
        buildXocDiaChangeGameSession(XocDiaSession::read(data), false);
        break;
    case SessionStep::Finish:
        break;
    }
}

void XocDiaCore::onJoinSession(eng::JsonView session) {
    buildXocDiaChangeGameSession(XocDiaSession::read(session), true);
}

// Runs the phase's entry actions once per hand, however often the phase is reported: the first BET
// push stores 0 and enters, the second counts to 1 and only updates the data. A rebuild enters the
// phase whatever the count, since the joining screen has to be set up.
void XocDiaCore::buildXocDiaChangeGameSession(const XocDiaSession& s, bool ktRebuild) {
    if (s.matchId) lbIdRoom->setText(*s.matchId);
    auto [it, first] = objPhaseCount.try_emplace(s.phase, 0);
    if (!first) ++it->second;
    if (it->second == 0 || ktRebuild) enterPhase(s.phase);
    // Comes after enterPhase, because that may enable accept buttons which the accepted amounts in
    // this same push have to disable again.
    updateScreen(s, ktRebuild);
}

// Starts the countdown from the given position of the game's phaseDurations. If the position is
// past the end or holds no number, it returns early and leaves the countdown as it was.
void XocDiaCore::startCountDown(std::size_t entry, std::string_view text) {
    // Without the game's durations (a table reached without its catalogue record) there is nothing
    // to count down.
    const auto& game = mainData.currentGameData;
    if (!game) return;
    eng::JsonView durations(game->phaseDurations);
    if (entry >= durations.size() || !durations[entry].isNumber()) return;
    countDown->setVisible(true);
    countDown->starTime(durations[entry].num(), ControllLanguage::getInstall().getData(text));
}

// Switches the table to what the own player may do in the phase. ktBet, ktCanHost and ktCanPlayer
// are the permissions that the tap handlers check, while showing and hiding only follows them, so
// both have to change together.
void XocDiaCore::enterPhase(const std::string& phase) {
    for (const PhaseCountDown& p : kXocDiaPhases)
        if (p.phase == phase && p.entry >= 0) startCountDown(std::size_t(p.entry), p.text);
    // The host of these actions is the one before the object is applied.
    const bool host = ownHost();
    if (phase == XocDiaPhase::BECOME_HOST) {
        btnNhanChuong->setVisible(true);
    } else if (phase == XocDiaPhase::BET) {
        xdbat->startXoc();
        btnNhanChuong->setVisible(false);
        if (!host) {
            ktBet = true;
            // resetArrButtonCuoc takes away the highlight but not idxCuoc, so the chip chosen in
            // an earlier hand is lit again here.
            arrButtonCuoc[idxCuoc]->active();
            showPicker(true);
        }
    } else if (phase == XocDiaPhase::HOST_ACCEPT) {
        ktBet = false;
        showPicker(false);
        if (host) {
            ktCanHost = true;
            showAcceptButtons(true);
        }
    } else if (phase == XocDiaPhase::OTHER_ACCEPT) {
        // The host's turn is over: the slider is closed along with the permission, so that an open
        // one does not stay behind. The others now get their offers.
        ktCanHost = ktBet = false;
        showPicker(false);
        xocdiaScroolHost->setVisible(false);
        if (host) {
            hideAcceptButtons();
        } else {
            ktCanPlayer = true;
            showAcceptButtons(false);
        }
    } else if (phase == XocDiaPhase::SHAKE) {
        ktBet = ktCanHost = ktCanPlayer = false;
        resetArrButtonCuoc();
        hideAcceptButtons();
    }
}

// Applies whatever parts the push carries; absent ones leave the screen unchanged. The host comes
// first, since seats and flights depend on it. Balances come before results, so for a player in
// both the finished money of the result is what stays.
void XocDiaCore::updateScreen(const XocDiaSession& s, bool ktRebuild) {
    if (!s.phase.empty()) phase_ = s.phase;
    if (s.hostPlayerId && *s.hostPlayerId != hostPlayerId) changeHost(*s.hostPlayerId);
    if (s.acceptedMap) applyAccepted(*s.acceptedMap);
    if (s.betInfo) applyBets(s, ktRebuild);
    // The even or odd door the host has accepted is closed to further taps, apart from what
    // acceptedMap says.
    if (s.hostAcceptEvenOrOdd == "SELECTION_EVEN") accepts_[Even]->setEnabled(false);
    if (s.hostAcceptEvenOrOdd == "SELECTION_ODD") accepts_[Odd]->setEnabled(false);
    if (s.betInfoBalanced) applyBalanced(*s.betInfoBalanced);
    if (s.players_data) applyBalances(*s.players_data);
    if (!s.results.empty()) applyResults(s.results);
    if (!s.shakingResult.empty() && s.phase == XocDiaPhase::RESULT) {
        xdbat->showResult(s.shakingResult);
        // The callbacks run after this call has returned, so they hold copies of the outcome and
        // the history rather than references into s.
        later(kLightDelay, [this, outcome = s.shakingResult] { showResultGame(outcome); });
        if (s.outcomeHistory) later(kHistoryDelay, [this, history = *s.outcomeHistory] { buildHistory(history); });
    }
    // The first history to arrive is drawn at once to fill the strip. Later ones are drawn with a
    // RESULT push, after the delay, so that the strip does not give away the outcome early.
    if (s.outcomeHistory && !ktBuildHistory) {
        buildHistory(*s.outcomeHistory);
        ktBuildHistory = true;
    }
    for (std::int64_t id : s.register_leave_ids)
        if (SeatView* view = seatOf(id)) view->showLeave();
}

// Moves the bank from one player to another. The new id is stored first because onPlaced sends
// whoever matches hostPlayerId to the host's seat; with the old id still there, the former host
// would count as host again.
void XocDiaCore::changeHost(std::int64_t id) {
    const std::int64_t former = hostPlayerId;
    hostPlayerId = id;
    // The former host goes back to a seat.
    if (PlayerRoom* was = record(former); was && former != ownId()) {
        mvHost->setVisible(false);
        // Drops the link to mvHost before the player is placed again, as that view is now for the
        // next host.
        was->mv = {};
        buildHaveUserJoinRoom(*was);
    }
    iconBanLaChuong->setVisible(false);
    PlayerRoom* r = record(id);
    if (!r) {
        // A host of no record at the table: the house holds the bank as far as the table can show.
        mvHost->setVisible(false);
        bgNhaCai->setVisible(true);
        return;
    }
    // The own player as host keeps the ordinary seat and gets the bank mark instead; the picker
    // goes, because the host does not bet.
    if (id == ownId()) {
        showPicker(false);
        iconBanLaChuong->setVisible(true);
        mvHost->setVisible(false);
    } else {
        seatHost(*r);
    }
    btnNhanChuong->setVisible(false);
    bgNhaCai->setVisible(false);
}

// Shows a player in mvHost and takes away the other places where the player appeared. The test
// against mvHost matters on a repeated call, when the player's view may already be the host's.
void XocDiaCore::seatHost(PlayerRoom& r) {
    if (SeatView* shown = seatOf(r.id); shown && shown != mvHost.get()) shown->setVisible(false);
    listPlayer->removeItem({r.id, ""});
    // A weak reference: the record points at the view without keeping it alive.
    r.mv = eng::WeakRef<eng::Object>(mvHost.get());
    mvHost->setVisible(true);
    mvHost->setData(r);
    mvHost->setAvata(r.avatar_url);
}

// ----------------------------------------------------------------- doors, bets and accepting

void XocDiaCore::applyAccepted(const std::map<std::string, std::int64_t>& pushed) {
    for (const auto& [selection, amount] : pushed) acceptedMap[selection] = amount;
    for (std::size_t d = 0; d < BetDataPlayer::kDoors; ++d) {
        auto it = acceptedMap.find(std::string(BetDataPlayer::kSelections[d]));
        if (it != acceptedMap.end() && it->second != 0) accepts_[d]->setEnabled(false);
    }
}

// Chips are placed in the coordinates of the chip layer, so points on doors, seats and buttons are
// converted before use.
eng::Point XocDiaCore::pointOf(const eng::Node& node, eng::Point local) const {
    return eng::Node::convert(local, &node, xocdiaAddMoneySend.get());
}

eng::Point XocDiaCore::beginObject(std::int64_t amount, std::int64_t player) {
    // The own chip leaves the chip button of its value; the chip kinds run largest first, the
    // buttons smallest first. A chip of no button's value leaves the own seat.
    const int kind = xocdiaAddMoneySend->kindOf(double(amount));
    // Kind 0 is the chip of 20 stakes and maps to button 4 - 1 - 0 = 3, the last one; kind 3 maps
    // to button 0. A negative kind falls through to the seat.
    if (player == ownId() && kind >= 0) return pointOf(*arrButtonCuoc[arrButtonCuoc.size() - 1 - std::size_t(kind)]);
    if (SeatView* view = seatOf(player)) return pointOf(*view);
    return kNoSeat;
}

// Picks a random spot 5 inside the door's edges, so that chips spread over the tile. For a count
// door whose corner lies at (384, 345), x is drawn between 389 and 557 and y between 350 and 460.
eng::Point XocDiaCore::landing(std::size_t d) const {
    const eng::Point at = pointOf(*doors_[d]);
    const bool count = isCountDoor(d);
    const float w = count ? XocDiaButtonCuoc::kWidth : XocDiaButtonCuocChanLe::kWidth;
    const float h = count ? XocDiaButtonCuoc::kHeight : XocDiaButtonCuocChanLe::kHeight;
    return {float(PlayingLogic::randomNumber(std::int64_t(at.x + kXocDiaLandInset),
                                             std::int64_t(at.x + w - kXocDiaLandInset))),
            float(PlayingLogic::randomNumber(std::int64_t(at.y + kXocDiaLandInset),
                                             std::int64_t(at.y + h - kXocDiaLandInset)))};
}

// Turns the ledger's answer into chip movements and door labels. The ledger decides what moved;
// this method only finds the points where each movement starts and ends.
void XocDiaCore::showLedger(const XocDiaLedger::Shown& shown) {
    using Kind = XocDiaLedger::Move::Kind;
    for (const XocDiaLedger::Move& m : shown.moves) {
        const eng::Point door = pointOf(*doors_[m.door]);
        const DoorLook& look = kXocDiaDoors[m.door];
        switch (m.kind) {
        case Kind::In:
            xocdiaAddMoneySend->begin(xocdiaAddMoneySend->pictureOf(double(m.amount)), beginObject(m.amount, m.player),
                                      landing(m.door));
            break;
        case Kind::Back:
            // Without a seat view there is no place to fly to, so the move is left out.
            if (SeatView* view = seatOf(m.player))
                xocdiaAddMoneySend->moneyBack(double(m.amount), {door.x + look.back.x, door.y + look.back.y},
                                              pointOf(*view));
            break;
        case Kind::Rebuild:
            xocdiaAddMoneySend->moneyReBuild(double(m.amount), {door.x + look.rebuild.x, door.y + look.rebuild.y});
            break;
        }
    }
    // An unset value means no change for that door, which is different from 0, a value that is
    // written to the label.
    for (std::size_t d = 0; d < BetDataPlayer::kDoors; ++d) {
        if (shown.own[d]) doors_[d]->setPlayerMoney(*shown.own[d]);
        if (shown.totals[d]) doors_[d]->setAllMoney(*shown.totals[d]);
    }
}

// Expects s.betInfo to be set, which updateScreen checks before the call. The ledger is told which
// players have a seat view through the callback, so it needs no access to the seats.
void XocDiaCore::applyBets(const XocDiaSession& s, bool ktRebuild) {
    showLedger(betInfo.applyBetInfo(*s.betInfo, ownId(), s.phase == XocDiaPhase::BET, ktRebuild,
                                    [this](std::int64_t id) { return seatOf(id) != nullptr; }));
}

void XocDiaCore::applyBalanced(const std::vector<XocDiaStakes>& pushed) {
    showLedger(betInfo.applyBalanced(pushed, ownId(), [this](std::int64_t id) { return seatOf(id) != nullptr; }));
}

void XocDiaCore::showAcceptButtons(bool host) {
    for (std::size_t d = 0; d < accepts_.size(); ++d) {
        // The host is offered each door with money on it. Another player gets just the count doors
        // holding money but none of the player's own: with 500 on Odd, only the host sees a button
        // there.
        const bool offered = doors_[d]->getAllMoney() > 0 && (host || (isCountDoor(d) && doors_[d]->getMeMoney() == 0));
        if (!offered) continue;
        accepts_[d]->setVisible(true);
        accepts_[d]->setEnabled(true);
    }
}

void XocDiaCore::hideAcceptButtons() {
    for (auto& accept : accepts_) accept->setVisible(false);
}

// Affects the highlight alone; idxCuoc and countCuoc keep the choice.
void XocDiaCore::resetArrButtonCuoc() {
    for (auto& chip : arrButtonCuoc) chip->deactive();
}

void XocDiaCore::showPicker(bool on) { layerMucCuoc_->setVisible(on); }

void XocDiaCore::_chooseCuoc(std::size_t i) {
    // A tap on the chip already chosen is ignored, so it neither plays the sound nor redraws.
    if (!ktBet || i == idxCuoc) return;
    mainData.playSound(std::string(ConfigSoundName::SOUND_CLICK_BUTTON));
    resetArrButtonCuoc();
    arrButtonCuoc[i]->active();
    countCuoc = kXocDiaChips[i].multiple;
    idxCuoc = i;
}

// Sends the base stake times the chosen multiple: a stake of 100 with the chip of 10 asks for
// 1000. The door's labels wait for the server's push.
void XocDiaCore::_cuoc(std::size_t d) {
    if (!ktBet) return;
    mainData.playSound(std::string(ConfigSoundName::SOUND_CLICK_BUTTON));
    ClientToServer::getInstall().senData(SendXocdia2AddBet::begin(BetDataPlayer::kSelections[d], stake() * countCuoc));
}

// Handles an accept tap by kind of door. Even and odd are for the host alone and open the slider,
// with the door's total as its upper end; a count door sends its request directly. A door without
// money is ignored.
void XocDiaCore::_can(std::size_t d) {
    const std::int64_t total = doors_[d]->getAllMoney();
    if (total <= 0) return;
    const std::string_view selection = BetDataPlayer::kSelections[d];
    // Capturing by reference is fine here, since send is called only before _can returns.
    auto send = [&] {
        mainData.playSound(std::string(ConfigSoundName::SOUND_CLICK_BUTTON));
        ClientToServer::getInstall().senData(SendXocdia2AcceptBet::begin(selection, 1));
    };
    if (!isCountDoor(d)) {
        if (!ktCanHost) return;
        mainData.playSound(std::string(ConfigSoundName::SOUND_CLICK_BUTTON));
        xocdiaScroolHost->setVisible(true);
        xocdiaScroolHost->setMinMax(0, double(total), d == Even ? 1 : 2);
        return;
    }
    if (ktCanHost) send();
    // Repeats the rule of showAcceptButtons at the moment of the tap, as the own stake may have
    // changed since the button was shown.
    if (ktCanPlayer && doors_[d]->getMeMoney() == 0) send();
}

void XocDiaCore::_clickNhanChuong() { ClientToServer::getInstall().senData(SendXocdia2BecomeHost::begin()); }

// ----------------------------------------------------------------- results, balances, history

void XocDiaCore::applyBalances(const std::vector<XocDiaBalance>& balances) {
    const std::string cur = currency();
    for (const XocDiaBalance& b : balances) {
        PlayerRoom* r = record(b.id);
        if (!r) continue;
        roomBalance(*r, cur) = b.money;
        if (SeatView* view = seatOf(b.id)) view->setMoneyPlayer(b.money);
    }
}

// Writes the finished money to record and seat, and shows a win amount when it is not 0. For the
// own player the balance in mainData is set too, so that it agrees with the table's record.
void XocDiaCore::applyResults(const std::vector<XocDiaResult>& results) {
    const std::string cur = currency();
    for (const XocDiaResult& line : results) {
        PlayerRoom* r = record(line.id);
        if (!r) continue;
        roomBalance(*r, cur) = line.FinishedMoney;
        if (PlayerView* view = viewOf(line.id)) {
            view->setMoneyPlayer(line.FinishedMoney);
            if (line.EndMatchWinningMoney != 0) view->setMoneyWin(line.EndMatchWinningMoney);
        }
        if (line.id == ownId()) roomBalance(mainData.player(), cur) = line.FinishedMoney;
    }
}

// Lights the doors that win with this outcome. A selection whose index lies outside the doors is
// skipped, which keeps the array access in range.
void XocDiaCore::showResultGame(const std::string& outcome) {
    for (std::string_view selection : xocDiaWinningDoors(outcome)) {
        const std::size_t d = BetDataPlayer::indexOf(selection);
        if (d < doors_.size()) doors_[d]->active();
    }
}

// Fills the strip from cell 0 up to the smaller of MaxLen and the number of cells. With MaxLen 3
// and two entries, cells 0 and 1 show their icons, cell 2 is hidden and later cells stay as they
// were. An empty entry hides its cell too.
void XocDiaCore::buildHistory(const XocDiaHistory& history) {
    for (int i = 0; i < history.MaxLen && i < arrResult->cells(); ++i) {
        const std::string entry = i < int(history.Elements.size()) ? history.Elements[std::size_t(i)] : std::string();
        if (entry.empty())
            arrResult->hide(i);
        else
            arrResult->show(i, xocDiaEven(entry) ? "XDIconTrang" : "XDIconDo");
    }
}

} // namespace game
