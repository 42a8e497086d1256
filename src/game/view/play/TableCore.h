#pragma once

#include "engine/core/Owner.h"
#include "engine/display/NineSlice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/controller/playgame/RoomMessages.h"
#include "game/controller/playgame/SessionPush.h"
#include "game/model/PlayerRoom.h"
#include "game/view/BaseScreen.h"
#include "game/view/play/SeatView.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// How a room table departs from the skeleton (the differences between the five room games).
struct TableTraits {
    /// The game codes the table plays; its session pushes are named after them.
    std::vector<std::string_view> codes;
    /// The felt, in design coordinates.
    eng::Rect felt{137, 74, 855, 412};
    /// The game's own motif, drawn faintly in the middle of the felt; none when empty.
    std::string_view feltMotif;
    /// Subscribes to the server at the end of the join instead of at stage entry.
    bool subscribeAtJoin = false;
    /// Resets the table when it leaves the stage.
    bool resetOnLeave = false;
};

/// The skeleton of every room table's core: entered with the join reply, it seats the players with
/// the own seat at position 0, follows players who join and leave, keeps the own balance, registers
/// (and cancels) a leave after the hand with the close button, leaves the screen when the server lets
/// the own player go, writes the stake and match labels, and hands the session pushes named after its
/// game codes to the game. Timers, tweens and delayed calls of a hand belong to `handGroup`, which a
/// reset cancels and which ends with the table.
class TableCore : public BaseScreen {
public:
    /// Applies the join reply {success, callId, data}: stake label, players, a running hand.
    void joinRoom(const eng::Json& reply) override;
    /// Sets a record's screen position from its server seat.
    void getLocalPlayer(PlayerRoom& record) const;
    /// A server message that came while the table was not built yet, heard as if it came now.
    void hear(const eng::Event& message) { _getData(message); }

    [[nodiscard]] const std::map<std::int64_t, PlayerRoom>& players() const { return arrPlayer; }
    [[nodiscard]] bool leaveRegistered() const { return ktLeaveRoom; }
    [[nodiscard]] const std::string& stakeText() const { return lbScoreRoom->text(); }
    [[nodiscard]] const std::string& matchText() const { return lbIdRoom->text(); }
    [[nodiscard]] eng::Button& closeButton() { return *btnClose; }
    /// The seat view at a screen position, or null.
    [[nodiscard]] SeatView* seatAt(int position) const;

    static constexpr float kDesignWidth = 1136, kDesignHeight = 640;
    /// Where a veil over the whole stage lies in the table's units. The table is scaled to fit the
    /// window, centred across and against the top, which shows bands beside or under it: the veil
    /// reaches a design width past each side and four design heights under the table, which covers
    /// every window up to five times as wide as tall and nearly three times as tall as wide.
    static constexpr eng::Rect kStageVeil{-kDesignWidth, -kDesignHeight, 3 * kDesignWidth, 6 * kDesignHeight};

protected:
    explicit TableCore(TableTraits traits);

    /// Makes one hidden seat view per seat point; call once from the game's constructor.
    void buildSeats(const std::function<eng::Ref<SeatView>(int position)>& make);
    /// Where the game's seats and widgets go: above the felt, under the labels and the close button.
    [[nodiscard]] eng::Node& gameLayer() { return *gameLayer_; }

    /// Brings the table to its state between hands.
    virtual void resetTable() = 0;
    /// The game's name in the stake label.
    [[nodiscard]] virtual std::string stakeName() const = 0;
    /// A session push of one of the table's codes.
    virtual void onSession(SessionStep step, eng::JsonView data) = 0;
    /// The session object of a join reply (a hand is running).
    virtual void onJoinSession(eng::JsonView) {}
    /// A message that the skeleton does not handle itself.
    virtual void onMessage(eng::JsonView) {}
    /// A reply of any request, after the skeleton has read it; failures included.
    virtual void onReply(const ReplyStatus&, eng::JsonView) {}
    virtual void onRoomIsPlaying() {}
    /// The close button was pressed: register or cancel the leave.
    virtual void onClosePressed();
    /// A record was placed: shown in `view`, or without a seat (`view` null) where it has none.
    virtual void onPlaced(PlayerRoom&, SeatView*) {}
    /// A record is about to leave the map; its seat view is hidden already.
    virtual void onRemoved(const PlayerRoom&) {}

    /// Places a record: its screen position, and its seat view filled and shown where there is one.
    void buildHaveUserJoinRoom(PlayerRoom& record);

    /// The seat point nearest `position`; the felt's centre when the room's game has no seats.
    [[nodiscard]] eng::Point seatPoint(int position) const;
    /// The record and the seat view of a player, or null.
    [[nodiscard]] PlayerRoom* record(std::int64_t id);
    [[nodiscard]] SeatView* seatOf(std::int64_t id) const;
    [[nodiscard]] std::int64_t ownId() const;
    /// The room's currency, "money", "test_money" or "CustomMoney".
    [[nodiscard]] std::string currency() const;
    /// Shows or hides the mark of a registered leave on the player's own seat, where it has one.
    void showOwnLeaveMark(bool shown);
    /// Writes the match label from a session object that carries `matchId`.
    void showMatchId(eng::JsonView session);
    /// Runs fn after `ms` unless the hand is reset or the table goes.
    eng::TimerId later(eng::Millis ms, std::function<void()> fn);

    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;

    TableTraits traits;
    std::vector<eng::Point> seatPoints;
    std::vector<eng::Ref<SeatView>> seatViews;
    std::map<std::int64_t, PlayerRoom> arrPlayer;
    bool ktLeaveRoom = false;
    eng::Ref<eng::Label> lbScoreRoom, lbIdRoom;
    eng::Ref<eng::Button> btnClose;
    eng::Ref<eng::NineSlice> felt;
    /// Everything that a hand set going.
    eng::Owner handGroup;

private:
    void removePlayer(std::int64_t id);
    void showOwnMoney();
    void handleReply(eng::JsonView message);

    eng::Ref<eng::Node> gameLayer_;
};

} // namespace game
