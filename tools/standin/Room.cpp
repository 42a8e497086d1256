/*
 * Runs a table between hands and leaves the hands themselves to the derived game. Seating a human
 * fills the table with bots and starts a countdown, which ends in startHand(); the game later
 * calls handOver(), which pauses, removes leavers, swaps some bots and counts down again. All
 * these timers belong to one owner, so they can be dropped together when the last human goes.
 * Human balances live in the accounts and bot balances in the seats, and purse() hides that
 * difference from the code that moves money.
 */
#include "Room.h"

#include "Rooms.h"
#include "Standin.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace standin {

namespace {
// With the 5'000 ms countdown after it, the first hand starts 6'000 ms after a player sits down.
constexpr eng::Millis kFirstCountdown = 1'000;
/// A bot that holds fewer stakes than this leaves after the hand, and another takes its seat.
constexpr std::int64_t kBotStakesToStay = 30;
/// One hand in this many, a bot leaves anyway.
constexpr std::int64_t kBotRestlessness = 6;
} // namespace

// A room has at least two seats, whatever the setup says. `seats_` reads `setup_`, so it must stay
// declared after it.
Room::Room(Standin& standin, Rooms& rooms, RoomSetup setup)
    : standin_(standin), rooms_(rooms), setup_(std::move(setup)), seats_(std::size_t(std::max(setup_.seats, 2))) {}

Room::~Room() = default;

eng::Clock& Room::clock() const { return standin_.clock(); }
eng::Random& Room::random() const { return standin_.random(); }

bool Room::seatPlayer(PlayerId player) {
    std::vector<int> free;
    for (int i = 0; i < int(seats_.size()); ++i)
        if (!seats_[std::size_t(i)].id) free.push_back(i);
    if (free.empty()) return false;
    const int at = free[std::size_t(random().between(0, std::int64_t(free.size()) - 1))];
    const Account* account = standin_.accounts().byId(player);
    seats_[std::size_t(at)] = Seat{.id = player, .name = account ? account->displayName : "", .online = true};
    // Bots take every seat still free, so another human fits only once a leave has opened one.
    for (int i = 0; i < int(seats_.size()); ++i)
        if (!seats_[std::size_t(i)].id) addBot(i);
    // During a hand nothing is scheduled here; handOver() starts the next countdown.
    if (!handRunning()) countDown(kFirstCountdown);
    return true;
}

void Room::addBot(int seat) {
    const Rooms::Bot bot = rooms_.newBot(setup_.requirement);
    seats_[std::size_t(seat)] =
        Seat{.id = bot.id, .bot = true, .name = bot.name, .avatar = bot.avatar, .botMoney = bot.money};
}

int Room::seatOf(PlayerId player) const {
    // Id 0 marks a free seat, so without this check a search for 0 would find one.
    if (!player) return -1;
    for (int i = 0; i < int(seats_.size()); ++i)
        if (seats_[std::size_t(i)].id == player) return i;
    return -1;
}

bool Room::isBot(PlayerId player) const {
    const int at = seatOf(player);
    return at >= 0 && seats_[std::size_t(at)].bot;
}

bool Room::isOnline(PlayerId player) const {
    const int at = seatOf(player);
    return at >= 0 && seats_[std::size_t(at)].online;
}

std::vector<PlayerId> Room::seatedIds() const {
    std::vector<PlayerId> out;
    for (const auto& seat : seats_)
        if (seat.id) out.push_back(seat.id);
    return out;
}

bool Room::deserted() const {
    return std::none_of(seats_.begin(), seats_.end(), [](const Seat& s) { return s.id && !s.bot; });
}

// For example "tienlen_money_about_to_start_game".
std::string Room::pushName(std::string_view step) const {
    return setup_.gameCode + "_" + setup_.currency + "_" + std::string(step);
}

// A human's record comes from the account. A bot, or a human without an account, gets one built
// from the seat, with the money shown only under the room's currency.
eng::Json Room::playerRecord(const Seat& seat) const {
    if (!seat.bot)
        if (const Account* account = standin_.accounts().byId(seat.id)) return standin_.playerRecord(*account, false);
    return {{"id", seat.id},
            {"username", "bot" + std::to_string(seat.id)},
            {"display_name", seat.name},
            {"avatar_url", seat.avatar},
            {"is_online", true},
            {"currency",
             {{"money", setup_.currency == "money" ? seat.botMoney : 0},
              {"test_money", setup_.currency == "test_money" ? seat.botMoney : 0},
              {"CustomMoney", 0},
              {"vip_point", 0}}}};
}

// Players are keyed by seat number, so free seats leave gaps: seats 0 and 2 give the keys "0" and
// "2". Only the session depends on the viewer.
eng::Json Room::record(PlayerId viewer) const {
    eng::Json players = eng::Json::object();
    eng::Json leaving = eng::Json::array();
    for (std::size_t i = 0; i < seats_.size(); ++i) {
        if (!seats_[i].id) continue;
        players[std::to_string(i)] = playerRecord(seats_[i]);
        if (seats_[i].leaving) leaving.push_back(seats_[i].id);
    }
    eng::Json room = {{"id", setup_.id},
                      {"game_code", setup_.gameCode},
                      {"currency_type", setup_.currency},
                      {"requirement", setup_.requirement},
                      {"name", "Bàn " + std::to_string(setup_.id)},
                      {"has_password", false},
                      {"is_vip", false},
                      {"is_playing", handRunning()},
                      {"max_number_of_players", seats_.size()},
                      {"number_of_players", players.size()},
                      {"time_until_start", 0},
                      {"owner_id", owner()},
                      {"register_leave_ids", leaving},
                      {"register_owner_ids", eng::Json::array()},
                      {"will_not_be_owner_next_round", false},
                      {"players", players}};
    if (handRunning()) room["session"] = session(viewer);
    return room;
}

void Room::pushToHumans(const std::string& method, const std::function<eng::Json(PlayerId)>& dataFor) {
    for (const auto& seat : seats_)
        if (seat.id && !seat.bot) standin_.pushToPlayer(seat.id, method, dataFor(seat.id));
}

std::int64_t Room::balance(PlayerId player) const {
    // The cast lets this share purse()'s lookup; the balance is only read through it.
    const std::int64_t* own = const_cast<Room*>(this)->purse(player);
    return own ? *own : 0;
}

// The pointer leads into the seat or the account, so use it at once: emptying or refilling a bot's
// seat replaces the money behind it.
std::int64_t* Room::purse(PlayerId player) {
    const int at = seatOf(player);
    if (at < 0) return nullptr;
    Seat& seat = seats_[std::size_t(at)];
    if (seat.bot) return &seat.botMoney;
    Account* account = standin_.accounts().byId(player);
    if (!account) return nullptr;
    return setup_.currency == "money" ? &account->money : &account->testMoney;
}

std::int64_t Room::transfer(PlayerId from, PlayerId to, std::int64_t amount) {
    // A payer with 300 who owes 500 pays 300, and a negative amount moves nothing.
    amount = std::clamp<std::int64_t>(amount, 0, balance(from));
    std::int64_t* payer = purse(from);
    std::int64_t* payee = purse(to);
    // Both sides are checked before either changes, so money can't leave one purse without
    // reaching the other.
    if (!payer || !payee) return 0;
    *payer -= amount;
    *payee += amount;
    return amount;
}

std::int64_t Room::settleWithHouse(PlayerId player, std::int64_t amount) {
    std::int64_t* own = purse(player);
    if (!own) return 0;
    // Limits only what is taken: with 300 in the purse, -500 becomes -300, while a gain passes
    // unchanged.
    amount = std::max(amount, -*own);
    *own += amount;
    return amount;
}

void Room::notifyBalances() {
    for (const auto& seat : seats_)
        if (seat.id && !seat.bot) standin_.notifyPlayer(seat.id);
}

void Room::registerLeave(PlayerId player, bool leave) {
    const int at = seatOf(player);
    if (at < 0) return;
    seats_[std::size_t(at)].leaving = leave;
    // `this->` is needed because the parameter `leave` hides the method of that name.
    if (leave && !handRunning()) this->leave(player);
}

void Room::playerGone(PlayerId player) {
    const int at = seatOf(player);
    if (at < 0) return;
    seats_[std::size_t(at)].online = false;
    if (!handRunning()) leave(player);
}

void Room::leave(PlayerId player) {
    const int at = seatOf(player);
    if (at < 0) return;
    // The player hears its own leave too: that is what takes its client away from the table.
    pushToHumans("player_leave_room", [player](PlayerId) { return eng::Json{{"player", {{"id", player}}}}; });
    // Emptied only after the push, which goes out by the seats still taken.
    seats_[std::size_t(at)] = Seat{};
    if (deserted()) {
        // Without humans the pending countdown is dropped, so no hand starts for bots alone.
        countdown_.cancelOwned();
        rooms_.sweepSoon();
    }
}

void Room::churnBots() {
    for (int i = 0; i < int(seats_.size()); ++i) {
        // A copy, because leave() clears the seat itself.
        const Seat seat = seats_[std::size_t(i)];
        if (!seat.bot) continue;
        // At a requirement of 1'000, a bot with less than 30'000 goes; it does so without a random
        // draw.
        const bool poor = seat.botMoney < setup_.requirement * kBotStakesToStay;
        if (!poor && random().between(1, kBotRestlessness) != 1) continue;
        leave(seat.id);
        // The newcomer takes the same seat, so the number of players stays as it was.
        addBot(i);
        const eng::Json joined = playerRecord(seats_[std::size_t(i)]);
        pushToHumans("new_player_join_room", [&](PlayerId) { return eng::Json{{"player", joined}, {"index", i}}; });
    }
}

void Room::handOver(eng::Millis pause) {
    notifyBalances();
    clock().after(countdown_, pause, [this] {
        // The ids are collected first because leave() rewrites the seats being walked.
        std::vector<PlayerId> going;
        for (const Seat& seat : seats_)
            if (seat.id && !seat.bot && (seat.leaving || !seat.online)) going.push_back(seat.id);
        for (PlayerId player : going) leave(player);
        // leave() has already cancelled the timers if no human remains; going on would schedule a
        // new countdown.
        if (deserted()) return;
        churnBots();
        // With the default pause, the next hand starts 5'000 + 5'000 = 10'000 ms after handOver().
        countDown(0);
    });
}

// Cards are the numbers 0 to 51. Fixed cards are placed first, then each hand is filled from the
// shuffled deck, with `used` keeping any card from being dealt twice.
std::map<PlayerId, Cards> Room::dealHands(const std::vector<PlayerId>& players, std::size_t size,
                                          const SpacedCards& names) {
    constexpr int kDeck = 52;
    Cards deck(kDeck);
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), random().engine());
    std::map<PlayerId, Cards> hands;
    std::set<Card> used;
    // A fixed deal names the hands by server seat; a seat it leaves out is dealt from the rest.
    if (auto fixed = standin_.takeFixedDeal(setup_.gameCode)) {
        eng::JsonView given = eng::JsonView(*fixed)["hands"];
        for (PlayerId p : players)
            given[seatOf(p)].forEach([&](eng::JsonView id) {
                // Unknown names, cards beyond `size` and repeats are skipped. The insert comes
                // last, so a card refused by a full hand stays available to others.
                auto card = names.card(id.str());
                if (card && hands[p].size() < size && used.insert(*card).second) hands[p].push_back(*card);
            });
    }
    // Shared by all players, so the deck is walked once. Four hands of 13 use up all 52 cards;
    // asking for more would leave the later hands short.
    std::size_t next = 0;
    for (PlayerId p : players) {
        Cards& hand = hands[p];
        // `next` also moves past cards that a fixed deal has used, and `deck[next - 1]` is the
        // card just tried.
        while (hand.size() < size && next < deck.size())
            if (used.insert(deck[next++]).second) hand.push_back(deck[next - 1]);
    }
    return hands;
}

// Cancelling first keeps a single countdown pending, so a player who sits down between hands
// restarts it.
void Room::countDown(eng::Millis delay) {
    countdown_.cancelOwned();
    clock().after(countdown_, delay, [this] {
        pushToHumans(pushName("about_to_start_game"), [](PlayerId) {
            return eng::Json{{"seconds", kCountdown / 1000}};
        });
        // The second timer has the same owner, so cancelling works at either stage.
        clock().after(countdown_, kCountdown, [this] {
            // Checked again here because players may have left during the countdown; with too few,
            // no hand starts.
            if (seatedIds().size() >= 2 && !deserted()) startHand();
        });
    });
}

} // namespace standin
