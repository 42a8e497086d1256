/*
 * Keeps the players of a room in arrPlayer, keyed by id, and shows those with a seat in a view
 * that their record refers to weakly. joinRoom fills the map from the reply; after that _getData
 * sorts the server's messages into replies, player changes and session pushes and calls the game's
 * virtual hooks. Seat views are built once and then shown, hidden or refilled as players come and
 * go. The room must be set in MainData before construction, since the seat points come from its
 * game code.
 */
#include "game/view/play/TableCore.h"

#include "game/Config/ConfigNameScreen.h"
#include "game/Config/ConfigSoundName.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/playgame/RoomMessages.h"
#include "game/controller/playgame/SeatMapping.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/LobbyRequests.h"
#include "game/log/Console.h"
#include "game/model/LocalData.h"
#include "game/model/MainData.h"
#include "game/model/RoomCurrency.h"
#include "game/view/ControllLoading.h"
#include "game/view/ControllScreen.h"
#include "game/view/widget/Widgets.h"

#include <algorithm>

namespace game {

namespace {
constexpr float kTableFeltBorder = 50;
constexpr eng::Point kTableStakeAt{68, 6}, kTableMatchAt{68, 36}, kTableCloseAt{5, 5};
constexpr float kTableLabelWidth = 600, kTableLabelHeight = 30, kTableStakeSize = 24, kTableMatchSize = 17;
constexpr float kTableHaloBlur = 4, kTableHaloStrength = 2;
} // namespace

TableCore::TableCore(TableTraits tableTraits) : traits(std::move(tableTraits)) {
    const auto& room = mainData.currentRoomData;
    seatPoints = LocalData::local(room ? room->game_code : "");
    // Under everything, so that a touch on the empty table lands on the table.
    auto under = addChild<eng::Button>();
    under->resize(kDesignWidth, kDesignHeight);
    auto feltTexture = getTexture("PlayingBgBanChoi");
    // Without the texture the size falls back to the two borders, 100 by 100, which leaves a
    // centre of 0 by 0. A texture 300 wide leaves 300 - 2 * 50 = 200 to stretch.
    const float fw = feltTexture ? feltTexture->width() : 2 * kTableFeltBorder;
    const float fh = feltTexture ? feltTexture->height() : 2 * kTableFeltBorder;
    felt = addChild<eng::NineSlice>(
        feltTexture,
        eng::Rect{kTableFeltBorder, kTableFeltBorder, fw - 2 * kTableFeltBorder, fh - 2 * kTableFeltBorder},
        traits.felt.width, traits.felt.height);
    felt->setPosition(traits.felt.x, traits.felt.y);
    felt->setTouchable(false);
    if (auto motif = traits.feltMotif.empty() ? eng::Ref<eng::Texture>() : getTexture(traits.feltMotif)) {
        auto image = addChild<eng::Image>(motif);
        image->setPosition(traits.felt.x + (traits.felt.width - image->width()) / 2,
                           traits.felt.y + (traits.felt.height - image->height()) / 2);
        image->setTouchable(false);
    }
    // Children draw in the order they are added, so this layer has to be created after the felt
    // and its motif and before the labels and the close button.
    gameLayer_ = addChild<eng::Node>();
    // The table's name in gold over its match number, both haloed so that they read over the room.
    lbScoreRoom =
        Widgets::label(kTableStakeSize, 0xFFD968, eng::Align::Left, kTableLabelWidth, kTableLabelHeight, true);
    lbIdRoom = Widgets::label(kTableMatchSize, 0xFFF3D6, eng::Align::Left, kTableLabelWidth, kTableLabelHeight);
    lbScoreRoom->setPosition(kTableStakeAt);
    lbIdRoom->setPosition(kTableMatchAt);
    for (auto* label : {lbScoreRoom.get(), lbIdRoom.get()}) {
        label->field().setGlow({eng::Color::rgb(0x1E0306), kTableHaloBlur, kTableHaloStrength});
        label->setTouchable(false);
        addChild(eng::Ref<eng::Node>(label));
    }
    btnClose = addChild<eng::Button>(eng::make<eng::Image>(getTexture("PlayingClose")));
    btnClose->setSkin(eng::ButtonState::Down, eng::make<eng::Image>(getTexture("PlayingClosePress")));
    btnClose->setPosition(kTableCloseAt);
    btnClose->setName("btnCloseTable");
    btnClose->onTriggered([this] { onClosePressed(); });
}

// A seat's view, its point and its screen position share one index, which seatAt and seatPoint
// rely on. A second call would append views at indexes that have no seat point.
void TableCore::buildSeats(const std::function<eng::Ref<SeatView>(int position)>& make) {
    for (int i = 0; i < int(seatPoints.size()); ++i) {
        auto view = make(i);
        view->setPosition(seatPoints[std::size_t(i)]);
        view->setVisible(false);
        gameLayer_->addChild(eng::Ref<eng::Node>(view));
        seatViews.push_back(view);
    }
}

eng::Point TableCore::seatPoint(int position) const {
    // The seats come from the room's game code, which the server names: one it does not know has none.
    if (seatPoints.empty()) return {traits.felt.x + traits.felt.width / 2, traits.felt.y + traits.felt.height / 2};
    // The clamp needs a non-empty list, hence the return above: its upper bound would otherwise be
    // -1. With six points, position 9 gives index 5 and position -1 gives index 0.
    return seatPoints[std::size_t(std::clamp(position, 0, int(seatPoints.size()) - 1))];
}

SeatView* TableCore::seatAt(int position) const {
    if (position < 0 || position >= int(seatViews.size())) return nullptr;
    return seatViews[std::size_t(position)].get();
}

std::int64_t TableCore::ownId() const { return mainData.player().player_id; }

std::string TableCore::currency() const {
    return mainData.currentRoomData ? mainData.currentRoomData->currency_type : "";
}

// The pointer holds until this player is removed or a join reply replaces the map; other players
// joining do not move it.
PlayerRoom* TableCore::record(std::int64_t id) {
    auto it = arrPlayer.find(id);
    return it == arrPlayer.end() ? nullptr : &it->second;
}

// Finds the view through the record, so anything to be done to the view must come before the
// record is erased or replaced.
SeatView* TableCore::seatOf(std::int64_t id) const {
    auto it = arrPlayer.find(id);
    if (it == arrPlayer.end()) return nullptr;
    return dynamic_cast<SeatView*>(it->second.mv.get());
}

eng::TimerId TableCore::later(eng::Millis ms, std::function<void()> fn) {
    return eng::Context::current().clock().after(handGroup, ms, std::move(fn));
}

void TableCore::getLocalPlayer(PlayerRoom& r) const {
    const auto& room = mainData.currentRoomData;
    r.local = SeatMapping::position(room ? room->game_code : "", mainData.player().localServer, r.localServer,
                                    r.id == ownId());
}

// The argument must be the record inside arrPlayer, not a copy, because seatOf later reads the
// view reference written here. The view is filled before it is shown, so it does not appear with
// its last player's data.
void TableCore::buildHaveUserJoinRoom(PlayerRoom& r) {
    getLocalPlayer(r);
    SeatView* view = seatAt(r.local);
    if (view) {
        view->setData(r);
        r.mv = eng::WeakRef<eng::Object>(view);
        view->setVisible(true);
    }
    // Without a seat the record stays in the map, unseen unless the game lists it elsewhere.
    onPlaced(r, view);
}

void TableCore::joinRoom(const eng::Json& reply) {
    const JoinReply join = JoinReply::read(reply);
    lbScoreRoom->setText(stakeName() + " - " + PlayingLogic::format(join.requirement));
    // The old seats are hidden through the old records, so this must come before the map is
    // replaced. Afterwards seatOf could not find them, and a seat the new reply leaves empty would
    // stay visible.
    for (auto& [id, r] : arrPlayer)
        if (SeatView* view = seatOf(id)) view->setVisible(false);
    arrPlayer = join.players;
    for (auto& [id, r] : arrPlayer) buildHaveUserJoinRoom(r);
    // A running hand is handed over after the seating, so that onJoinSession finds the players in
    // place.
    if (join.session) {
        showMatchId(*join.session);
        onJoinSession(*join.session);
    }
    if (traits.subscribeAtJoin) addEventServer();
}

// An id that is neither a string nor a number leaves the label as it was.
void TableCore::showMatchId(eng::JsonView session) {
    eng::JsonView id = session["matchId"];
    if (id.isString() || id.isNumber()) lbIdRoom->setText(id.str());
}

void TableCore::_addToStage() {
    ControllLoading::getInstall().hideLoading();
    if (!traits.subscribeAtJoin) addEventServer();
    resetTable();
}

// Unsubscribes whichever way the table subscribed. The hand's timers are cancelled here even where
// the trait skips the reset.
void TableCore::_removeFromStage() {
    removeEventServer();
    handGroup.cancelOwned();
    if (traits.resetOnLeave) resetTable();
}

// Only sends the request; ktLeaveRoom and the mark change when handleReply reads the server's
// success.
void TableCore::onClosePressed() {
    mainData.playSound(std::string(ConfigSoundName::SOUND_CLICK_BUTTON));
    ClientToServer::getInstall().senData(ktLeaveRoom ? SendUnRegisterLeave::begin() : SendRegisterLeave::begin());
}

void TableCore::removePlayer(std::int64_t id) {
    auto it = arrPlayer.find(id);
    if (it == arrPlayer.end()) return;
    if (SeatView* view = seatOf(id)) {
        view->setVisible(false);
        // The mark belongs to the player who asked to leave, not to the seat's next player.
        view->hideLeave();
    }
    // The hook still needs the record, as seatOf did above, so erasing comes last.
    onRemoved(it->second);
    arrPlayer.erase(it);
}

void TableCore::showOwnLeaveMark(bool shown) {
    SeatView* own = seatOf(ownId());
    if (!own) return;
    if (shown)
        own->showLeave();
    else
        own->hideLeave();
}

void TableCore::showOwnMoney() {
    PlayerRoom* own = record(ownId());
    if (!own) return;
    const std::string cur = currency();
    // The push serves only as a signal: the amount is copied from the player in MainData into the
    // own record, so that record and plate agree.
    roomBalance(*own, cur) = roomBalance(mainData.player(), cur);
    if (SeatView* view = seatOf(own->id)) view->setMoneyPlayer(roomBalance(*own, cur));
}

// A success with call id 31 turns the leave on and 32 turns it off, which also decides what the
// close button sends next. A failure leaves the flag alone but still reaches onReply.
void TableCore::handleReply(eng::JsonView message) {
    auto status = ReplyStatus::read(message);
    if (!status) return;
    if (!status->success) {
        // The server link has shown the error already; a failure without a message is only ignored.
        if (!status->error.empty()) Console::log(status->error);
    } else if (status->callId == "31" || status->callId == "32") {
        ktLeaveRoom = status->callId == "31";
        showOwnLeaveMark(ktLeaveRoom);
    }
    onReply(*status, message);
}

// A message without a method is taken as a reply to a request. The fixed names are tried before
// the session pushes, and what neither matches goes to onMessage.
void TableCore::_getData(const eng::Event& event) {
    eng::JsonView message = event.view();
    const std::string method = message["method"].str();
    if (method.empty()) return handleReply(message);
    Console::debug(method);
    eng::JsonView data = message["data"];
    if (method == "new_player_join_room") {
        NewPlayerJoin join = NewPlayerJoin::read(data);
        const std::int64_t id = join.player.id;
        // A player who joins again may get another seat, so the old view is hidden while the old
        // record still leads to it.
        if (SeatView* previous = seatOf(id)) previous->setVisible(false);
        arrPlayer[id] = std::move(join.player);
        buildHaveUserJoinRoom(arrPlayer[id]);
    } else if (method == "player_leave_room") {
        const std::int64_t id = PlayerLeave::read(data).id;
        removePlayer(id);
        if (id == ownId()) {
            // Leaving takes this table off the stage in the middle of the delivery: nothing after.
            ControllScreen::getInstall().changeScreen(mainData.currentGameData ? ConfigNameScreen::LOBBY
                                                                               : ConfigNameScreen::SELECT_GAME);
            return;
        }
    } else if (method == "player_data_change") {
        showOwnMoney();
    } else if (method == "room_is_playing") {
        onRoomIsPlaying();
    } else if (auto session = SessionPush::parse(method, traits.codes)) {
        // Written before onSession, so the game's handler runs with the new match number already
        // in the label.
        if (session->step == SessionStep::Change || session->step == SessionStep::Finish) showMatchId(data);
        onSession(session->step, data);
    } else {
        onMessage(message);
    }
}

} // namespace game
