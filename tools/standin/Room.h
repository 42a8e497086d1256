#pragma once

#include "Request.h"
#include "SpacedCards.h"

#include "engine/core/Json.h"
#include "engine/core/Millis.h"
#include "engine/core/Owner.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Clock;
class Random;
} // namespace eng

namespace standin {

class Rooms;
class Standin;

/// What a room is made with: its game, currency, stake, number and seats.
struct RoomSetup {
    std::string gameCode;
    /// "money" or "test_money".
    std::string currency;
    std::int64_t requirement = 0;
    std::int64_t id = 0;
    int seats = 4;
};

/// One table of a room game, with its seats, its bots and the life between hands that every room
/// game shares: a human sits down with bots around, hands are counted down and started, money moves
/// between the seats, and after a hand the players who asked to leave (or lost their link) go and
/// bots come and go. The game's own file derives from it and plays the hands.
class Room : public eng::Owner {
public:
    Room(Standin& standin, Rooms& rooms, RoomSetup setup);
    ~Room() override;
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;

    // The rooms' side.
    [[nodiscard]] const RoomSetup& setup() const { return setup_; }
    /// Seats a human at a free seat chosen at random and fills the other seats with bots; the next
    /// hand is counted down. False when no seat is free.
    bool seatPlayer(PlayerId player);
    /// The room record of a join reply or of "get_current_room", as `viewer` sees it: the room's
    /// fields, the players by seat and, while a hand runs, its session object.
    [[nodiscard]] eng::Json record(PlayerId viewer) const;
    [[nodiscard]] bool hasPlayer(PlayerId player) const { return seatOf(player) >= 0; }
    /// Marks or unmarks a leave after the hand; between hands the player goes at once.
    void registerLeave(PlayerId player, bool leave);
    /// The player's last link went: the player stays for the running hand and goes after it.
    void playerGone(PlayerId player);
    /// Whether no human is seated any more, so that the room can go.
    [[nodiscard]] bool deserted() const;
    /// A move of the game's own (its request methods).
    virtual void move(const Request& request) = 0;

    static constexpr eng::Millis kCountdown = 5'000;
    static constexpr eng::Millis kResultsPause = 5'000;

protected:
    struct Seat {
        PlayerId id = 0; // 0: the seat is free
        bool bot = false;
        std::string name;
        std::string avatar;
        std::int64_t botMoney = 0;
        bool online = true;
        bool leaving = false;
    };

    /// Whether a hand is being played.
    [[nodiscard]] virtual bool handRunning() const = 0;
    /// The session object of the running hand as `viewer` sees it (own cards only).
    [[nodiscard]] virtual eng::Json session(PlayerId viewer) const = 0;
    /// Starts a hand with the players seated now, at least two.
    virtual void startHand() = 0;
    /// The player who holds the table's bank, for the room record; 0 at the tables without one.
    [[nodiscard]] virtual PlayerId owner() const { return 0; }

    [[nodiscard]] const std::vector<Seat>& seats() const { return seats_; }
    [[nodiscard]] int seatOf(PlayerId player) const;
    [[nodiscard]] bool isBot(PlayerId player) const;
    [[nodiscard]] bool isOnline(PlayerId player) const;
    /// The ids of the seated players in seat order.
    [[nodiscard]] std::vector<PlayerId> seatedIds() const;
    /// The name of a session push of this room: game code, currency and step.
    [[nodiscard]] std::string pushName(std::string_view step) const;
    /// Sends a push to every seated human, with the data made for each.
    void pushToHumans(const std::string& method, const std::function<eng::Json(PlayerId)>& dataFor);
    /// A player's balance in the room's currency.
    [[nodiscard]] std::int64_t balance(PlayerId player) const;
    /// Moves `amount` from one player to another, never more than the payer has; gives what moved.
    std::int64_t transfer(PlayerId from, PlayerId to, std::int64_t amount);
    /// Pays `amount` to a player from the house, or takes it (a negative amount) for the house, never
    /// more than the player has; gives what moved, negative when taken.
    std::int64_t settleWithHouse(PlayerId player, std::int64_t amount);
    /// Tells the seated humans their balances after a hand ("player_data_change").
    void notifyBalances();
    /// The hand is over: after the results pause the leavers go, bots come and go, and the next hand
    /// is counted down. A game whose results take longer to show gives its own pause.
    void handOver(eng::Millis pause = kResultsPause);
    /// Deals `size` cards of a shuffled deck to each player, in seat order; a deal that a test fixed
    /// gives each server seat its listed cards first.
    [[nodiscard]] std::map<PlayerId, Cards> dealHands(const std::vector<PlayerId>& players, std::size_t size,
                                                      const SpacedCards& names);
    /// Schedules "about_to_start_game" after `delay`, and the hand `kCountdown` later.
    void countDown(eng::Millis delay);
    [[nodiscard]] eng::Clock& clock() const;
    [[nodiscard]] eng::Random& random() const;
    [[nodiscard]] Standin& standin() const { return standin_; }

private:
    /// The balance of a seated player in the room's currency, to change it; null for none.
    std::int64_t* purse(PlayerId player);
    void leave(PlayerId player);
    void churnBots();
    void addBot(int seat);
    [[nodiscard]] eng::Json playerRecord(const Seat& seat) const;

    Standin& standin_;
    Rooms& rooms_;
    RoomSetup setup_;
    std::vector<Seat> seats_;
    /// The countdown between hands, cancelled as a group.
    eng::Owner countdown_;
};

} // namespace standin
