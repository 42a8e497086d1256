#pragma once

#include "GameHandler.h"
#include "Room.h"

#include "engine/core/Owner.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace standin {

class Standin;

/// A room game as its file registers it: its game codes, the request methods of its hands, the
/// seats of a table of each code and how a table is made.
struct RoomGame {
    std::vector<std::string> codes;
    std::vector<std::string> moves;
    std::function<int(const std::string& gameCode)> seats;
    std::function<std::unique_ptr<Room>(Standin&, Rooms&, RoomSetup)> make;
};

/// The `make` of a room game whose room class takes what every room does.
template <class GameRoom>
std::unique_ptr<Room> makeRoom(Standin& standin, Rooms& rooms, RoomSetup setup) {
    return std::make_unique<GameRoom>(standin, rooms, std::move(setup));
}

/// Registers a room game at start-up, from the game's own file.
struct RegisterRoomGame {
    explicit RegisterRoomGame(RoomGame game);
};

/// The stake tables of every room game: entering one (join_requirement, quick_join_room,
/// create_room), where the player is seated with bots at a table of their own; the leave after the
/// hand (register_leave, unregister_leave); the moves of the hands, taken to the player's table;
/// and the room of a player who logs in again while seated.
class Rooms final : public GameHandler, public eng::Owner {
public:
    explicit Rooms(Standin& standin);
    ~Rooms() override;

    [[nodiscard]] std::vector<std::string> methods() const override;
    void handle(const Request& request) override;
    [[nodiscard]] std::optional<eng::Json> currentRoom(PlayerId player) const override;
    void playerGone(PlayerId player) override;

    /// A new bot for a table of this stake: a fresh 64-bit id, a name, a picture and a purse.
    struct Bot {
        PlayerId id;
        std::string name, avatar;
        std::int64_t money;
    };
    Bot newBot(std::int64_t requirement);
    /// A room that has no human any more goes at the end of the current turn of the clock.
    void sweepSoon();

    /// The stakes a player may sit at: a balance of this many stakes.
    static constexpr std::int64_t kStakesNeeded = 10;

private:
    void join(const Request& request, const std::string& gameCode, const std::string& currency,
              std::int64_t requirement);
    void quickJoin(const Request& request);
    void leave(const Request& request, bool leave);
    [[nodiscard]] Room* roomOf(PlayerId player) const;
    [[nodiscard]] static const RoomGame* gameOf(const std::string& code);

    Standin& standin_;
    std::vector<std::unique_ptr<Room>> rooms_;
    std::int64_t nextRoomId_ = 128;
    PlayerId nextBotId_ = 7'000'000'001;
    std::size_t nextBotName_ = 0;
};

} // namespace standin
