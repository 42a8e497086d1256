// Xóc Đĩa at the stand-in's tables ("xocdia2"): nine seats around a shaken bowl. A hand runs through
// six phases on the stand-in's clock: a player may take the bank, everyone but the host bets on the
// six doors, the host accepts the stakes door by door (a share of even or odd), the others may take
// the count doors that nobody accepted, the stakes that nobody covers are balanced down and go back,
// the bowl is shaken and the doors are paid against the host (or the house, when nobody holds the
// bank). Bots bet, take and give up the bank and accept doors; the last 32 outcomes are kept.
#include "Room.h"
#include "Rooms.h"
#include "Standin.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <optional>

namespace standin::xocdia {

namespace {

// The index is the door number used throughout: kPayFifths, wins and every Doors array follow this
// order. Index 2 means three red, as there is no door for two.
constexpr std::array<const char*, 6> kSelections = {"SELECTION_0_RED", "SELECTION_1_RED", "SELECTION_3_RED",
                                                    "SELECTION_4_RED", "SELECTION_EVEN",  "SELECTION_ODD"};
constexpr std::size_t kDoors = kSelections.size();
constexpr std::size_t kEven = 4, kOdd = 5;
using Doors = std::array<std::int64_t, kDoors>;

/// What a stake of one wins on each door, in fifths of the stake: even money on even and odd, 2.6 on
/// three of a colour, 12 on four.
constexpr std::array<std::int64_t, kDoors> kPayFifths = {60, 13, 13, 60, 5, 5};

// The index is the number of red faces, which is also what history_ stores.
constexpr std::array<const char*, 5> kOutcomes = {"OUTCOME_0_RED", "OUTCOME_1_RED", "OUTCOME_2_RED", "OUTCOME_3_RED",
                                                  "OUTCOME_4_RED"};

/// Whether a door wins when `red` faces show.
bool wins(std::size_t door, int red) {
    // Doors 2 and 3 stand for three and four red, so the door number can't be compared with red
    // directly. Even and odd pay alongside the count doors: no red wins door 0 and even, while two
    // red win even alone.
    switch (door) {
    case 0:
        return red == 0;
    case 1:
        return red == 1;
    case 2:
        return red == 3;
    case 3:
        return red == 4;
    case kEven:
        return red % 2 == 0;
    default:
        return red % 2 == 1;
    }
}

// An unknown name gives no door rather than a default one; move passes that on to the refusal
// checks, which must run before the value is dereferenced.
std::optional<std::size_t> doorOf(std::string_view selection) {
    for (std::size_t d = 0; d < kDoors; ++d)
        if (selection == kSelections[d]) return d;
    return std::nullopt;
}

// Relies on the four count doors coming before even and odd in kSelections.
bool isCountDoor(std::size_t d) { return d < kEven; }

eng::Json doorsJson(const Doors& doors) {
    eng::Json out = eng::Json::object();
    for (std::size_t d = 0; d < kDoors; ++d) out[kSelections[d]] = doors[d];
    return out;
}

// The order is the course of a hand: enter reaches the next phase by adding one, and the value
// also indexes kPhases.
enum class Phase { BecomeHost, Bet, HostAccept, OtherAccept, Shake, Result };
struct PhaseInfo {
    const char* name;
    eng::Millis length;
};
// The lengths are the catalogue's phase durations.
constexpr std::array<PhaseInfo, 6> kPhases = {{{"PHASE_0_BECOME_HOST", 5'000},
                                               {"PHASE_1_BET", 15'000},
                                               {"PHASE_11_HOST_ACCEPT_BET", 5'000},
                                               {"PHASE_12_OTHER_ACCEPT_BET", 5'000},
                                               {"PHASE_2_SHAKE", 3'000},
                                               {"PHASE_3_RESULT", 5'000}}};

constexpr std::size_t kHistoryLength = 32;
constexpr int kHistoryAtStart = 21;
/// A player needs this many stakes to hold the bank.
constexpr std::int64_t kHostStakes = 200;
// Multiples of the room's requirement: at 100 a bot stakes 100, 500, 1000 or 2000 at a time.
constexpr std::array<std::int64_t, 4> kChipMultiples = {1, 5, 10, 20};
constexpr std::int64_t kBotBetsMin = 1, kBotBetsMax = 4;
/// One hand in this many a bot that holds the bank gives it up, and one in this many a bot takes a
/// bank that nobody holds.
constexpr std::int64_t kBotGivesUpBank = 3, kBotTakesBank = 2;

class XocDiaRoom final : public Room {
public:
    XocDiaRoom(Standin& standin, Rooms& rooms, RoomSetup setup) : Room(standin, rooms, std::move(setup)) {
        // Gives a new room some past outcomes to show, each drawn evenly from 0 to 4 red like a
        // real shake.
        for (int i = 0; i < kHistoryAtStart; ++i) history_.push_back(int(random().between(0, 4)));
    }

    void move(const Request& request) override;

protected:
    [[nodiscard]] bool handRunning() const override { return hand_.has_value(); }
    [[nodiscard]] eng::Json session(PlayerId viewer) const override;
    void startHand() override;

private:
    // Everything that lasts for one hand. startHand replaces it whole, so no stake or acceptance
    // leaks into the next one; the host and the history live outside because they outlast it.
    struct Hand {
        std::int64_t matchId = 0;
        Phase phase = Phase::BecomeHost;
        std::map<PlayerId, Doors> bets;
        // Empty until the shake begins. Its presence makes session send the balanced stakes, and
        // settle needs it to be set.
        std::optional<std::map<PlayerId, Doors>> balanced;
        /// Accepted amount per door, and who covers each count door (0: the host).
        std::map<std::size_t, std::int64_t> accepted;
        std::map<std::size_t, PlayerId> coveredBy;
        std::string hostEvenOrOdd;
        // Already known during the shake, but session holds it back until the result phase.
        std::optional<int> red;
        eng::Json results = eng::Json::array();
    };

    void enter(Phase phase);
    void pushChange();
    void addBet(PlayerId player, std::size_t door, std::int64_t amount);
    [[nodiscard]] std::string betRefusal(PlayerId player, std::optional<std::size_t> door, std::int64_t amount) const;
    [[nodiscard]] std::string acceptRefusal(PlayerId player, std::optional<std::size_t> door, double ratio) const;
    void accept(PlayerId player, std::size_t door, double ratio);
    void becomeHost(PlayerId player);
    void botsBet();
    void botHostAccepts();
    void botsAcceptCountDoors();
    void balanceStakes();
    void settle();
    [[nodiscard]] Doors totals(const std::map<PlayerId, Doors>& stakes) const;
    [[nodiscard]] bool canHost(PlayerId player) const;
    [[nodiscard]] std::int64_t staked(PlayerId player) const;

    std::optional<Hand> hand_;
    // 0 means that nobody holds the bank and the house plays against the stakes. It carries over
    // from hand to hand until startHand clears it or another player takes over.
    PlayerId host_ = 0;
    std::deque<int> history_;
    std::int64_t hands_ = 0;
    /// The phase's clock and the bots' moves, cancelled together when the phase moves on.
    eng::Owner phaseTimers_;
};

// ----------------------------------------------------------------- the flow of a hand

void XocDiaRoom::startHand() {
    hand_ = Hand{};
    // The room's id fills the digits above the millions and the hand's count the rest: the third
    // hand of room 7 is 7000003.
    hand_->matchId = setup().id * 1'000'000 + ++hands_;
    // A host who has left the table or can no longer afford the bank loses it before the hand is
    // announced, so the first message already names the right host.
    if (host_ && (seatOf(host_) < 0 || !canHost(host_))) host_ = 0;
    if (host_ && isBot(host_) && random().between(1, kBotGivesUpBank) == 1) host_ = 0;
    pushToHumans(pushName("start_game_session"), [this](PlayerId viewer) { return session(viewer); });
    enter(Phase::BecomeHost);
}

void XocDiaRoom::enter(Phase phase) {
    // Drops the old phase's bot moves that are still waiting, so a late bet or acceptance can't
    // land in the new phase.
    phaseTimers_.cancelOwned();
    hand_->phase = phase;
    switch (phase) {
    case Phase::BecomeHost:
        if (!host_ && random().between(1, kBotTakesBank) == 1)
            clock().after(phaseTimers_, random().between(800, 3'000), [this] {
                // The bank is tested again for each bot when the timer fires: a player may have
                // taken it during the delay, and the first bot to take it stops the others.
                for (PlayerId p : seatedIds())
                    if (!host_ && isBot(p) && canHost(p)) becomeHost(p);
            });
        break;
    case Phase::Bet:
        botsBet();
        break;
    case Phase::HostAccept:
        if (host_ && isBot(host_))
            clock().after(phaseTimers_, random().between(900, 3'000), [this] { botHostAccepts(); });
        break;
    case Phase::OtherAccept:
        clock().after(phaseTimers_, random().between(1'000, 3'500), [this] { botsAcceptCountDoors(); });
        break;
    case Phase::Shake:
        // Comes before the push at the end of this function, so the shake's own message carries
        // the balanced stakes.
        balanceStakes();
        hand_->red = int(random().between(0, 4));
        // A fixed deal replaces the random draw when it names a known outcome; any other text
        // leaves the draw as it is.
        if (auto fixed = standin().takeFixedDeal(setup().gameCode)) {
            const std::string outcome = eng::JsonView(*fixed)["outcome"].str();
            for (int r = 0; r < int(kOutcomes.size()); ++r)
                if (outcome == kOutcomes[std::size_t(r)]) hand_->red = r;
        }
        break;
    case Phase::Result:
        settle();
        break;
    }
    pushChange();
    // The result has to be pushed while the hand still exists, because session reads it. The hand
    // is cleared before handOver so that handRunning already answers false there.
    if (phase == Phase::Result) {
        hand_.reset();
        handOver();
        return;
    }
    // Five timed phases lead to the result: 5 + 15 + 5 + 5 + 3 seconds, so a hand is settled 33
    // seconds after it starts.
    clock().after(phaseTimers_, kPhases[std::size_t(phase)].length,
                  [this, next = Phase(int(phase) + 1)] { enter(next); });
}

// Needs a running hand, which it dereferences unchecked. The viewer is ignored, as everyone at the
// table sees the same state.
eng::Json XocDiaRoom::session(PlayerId) const {
    const Hand& h = *hand_;
    eng::Json bets = eng::Json::object();
    for (const auto& [player, doors] : h.bets) bets[std::to_string(player)] = doorsJson(doors);
    eng::Json accepted = eng::Json::object();
    for (const auto& [door, amount] : h.accepted) accepted[kSelections[door]] = amount;
    eng::Json balances = eng::Json::array();
    for (PlayerId p : seatedIds()) balances.push_back({{"id", p}, {"money", balance(p)}});
    eng::Json elements = eng::Json::array();
    for (int red : history_) elements.push_back(kOutcomes[std::size_t(red)]);
    eng::Json s = {{"phase", kPhases[std::size_t(h.phase)].name},
                   {"matchId", h.matchId},
                   {"hostPlayerId", host_},
                   {"acceptedMap", accepted},
                   {"betInfo", bets},
                   {"players_data", balances},
                   {"outcomeHistory", {{"MaxLen", kHistoryLength}, {"Elements", elements}}}};
    if (!h.hostEvenOrOdd.empty()) s["hostAcceptEvenOrOdd"] = h.hostEvenOrOdd;
    if (h.balanced) {
        eng::Json balanced = eng::Json::object();
        for (const auto& [player, doors] : *h.balanced) balanced[std::to_string(player)] = doorsJson(doors);
        s["betInfoBalanced"] = balanced;
    }
    // The outcome and the payments appear in the result phase alone; sending them earlier would
    // give the shake away.
    if (h.phase == Phase::Result && h.red) {
        s["shakingResult"] = kOutcomes[std::size_t(*h.red)];
        s["results"] = h.results;
    }
    eng::Json leaving = eng::Json::array();
    for (const auto& seat : seats())
        if (seat.id && seat.leaving) leaving.push_back(seat.id);
    s["register_leave_ids"] = leaving;
    return s;
}

void XocDiaRoom::pushChange() {
    pushToHumans(pushName("change_game_session"), [this](PlayerId viewer) { return session(viewer); });
}

// ----------------------------------------------------------------- the players' requests

void XocDiaRoom::move(const Request& request) {
    const PlayerId player = request.player->id;
    // Without this check the code below would read a hand that doesn't exist, as between two
    // hands.
    if (!hand_) return standin().refuse(request, "err:game_already_end");
    if (request.method == "Xocdia2BecomeHost") {
        if (hand_->phase != Phase::BecomeHost) return standin().refuse(request, "err:wrong_phase");
        if (host_ && host_ != player) return standin().refuse(request, "err:other_is_hosting");
        if (!canHost(player)) return standin().refuse(request, "err:u_cant_be_owner");
        standin().reply(request, eng::Json::object());
        // A host who asks for the bank again gets a plain success and nothing is pushed.
        if (host_ != player) becomeHost(player);
        return;
    }
    const auto door = doorOf(request.data["betSelection"].str());
    if (request.method == "Xocdia2AddBet") {
        const std::int64_t amount = request.data["moneyValue"].i64();
        // The refusal text doubles as the test: empty means allowed, and that also guarantees that
        // door holds a value for the dereference below.
        if (const std::string why = betRefusal(player, door, amount); !why.empty())
            return standin().refuse(request, why);
        standin().reply(request, eng::Json::object());
        return addBet(player, *door, amount);
    }
    // Requests other than the two above are handled as an acceptance. A missing ratio reads as -1,
    // which acceptRefusal turns down as out of range.
    const double ratio = request.data["ratio"].num(-1);
    if (const std::string why = acceptRefusal(player, door, ratio); !why.empty()) return standin().refuse(request, why);
    standin().reply(request, eng::Json::object());
    accept(player, *door, ratio);
}

// At a requirement of 100 the bank takes a balance of 20000. Being a host already doesn't exempt
// anyone, as startHand asks this again before each hand.
bool XocDiaRoom::canHost(PlayerId player) const { return balance(player) >= setup().requirement * kHostStakes; }

// The sum over all six doors of what the player has bet in this hand, 0 without a bet.
std::int64_t XocDiaRoom::staked(PlayerId player) const {
    auto it = hand_->bets.find(player);
    if (it == hand_->bets.end()) return 0;
    std::int64_t sum = 0;
    for (std::int64_t amount : it->second) sum += amount;
    return sum;
}

std::string XocDiaRoom::betRefusal(PlayerId player, std::optional<std::size_t> door, std::int64_t amount) const {
    if (hand_->phase != Phase::Bet) return "You can only bet in PHASE_1_BET";
    if (player == host_) return "err:host_cant_add_bet";
    if (!door || amount <= 0) return "wrong_selection_or_ratio";
    // Stakes stay in the balance until settle, so the ones already placed are subtracted here:
    // with 1000 in the balance and 700 staked, 300 more is allowed and 301 is not.
    if (balance(player) - staked(player) < amount) return "err:not_enough_money";
    return "";
}

std::string XocDiaRoom::acceptRefusal(PlayerId player, std::optional<std::size_t> door, double ratio) const {
    const bool hostPhase = hand_->phase == Phase::HostAccept, otherPhase = hand_->phase == Phase::OtherAccept;
    if (!hostPhase && !otherPhase) return "err:wrong_phase";
    if (!door || ratio < 0 || ratio > 1) return "wrong_selection_or_ratio";
    // The two accepting phases have different rules: the host may take a share of a door, while
    // the others may take count doors only, and whole.
    if (hostPhase && player != host_) return "err:wrong_phase";
    if (otherPhase && (player == host_ || !isCountDoor(*door) || ratio != 1)) return "wrong_selection_or_ratio";
    // The host may accept one of even and odd. The other needs no acceptance, since balanceStakes
    // leaves it uncut.
    if (!isCountDoor(*door) && !hand_->hostEvenOrOdd.empty()) return "host_already_accepted_even_or_odd";
    if (hand_->accepted.contains(*door)) return "other_accepted_this_selection_bet";
    // Nobody may cover a door on which they have a stake, as they would be paying themselves.
    if (otherPhase) {
        auto it = hand_->bets.find(player);
        if (it != hand_->bets.end() && it->second[*door] > 0) return "wrong_selection_or_ratio";
    }
    if (totals(hand_->bets)[*door] <= 0) return "wrong_selection_or_ratio";
    return "";
}

void XocDiaRoom::addBet(PlayerId player, std::size_t door, std::int64_t amount) {
    // The first bet creates the player's entry with all doors at zero, and further bets on the
    // same door add up.
    hand_->bets[player][door] += amount;
    pushChange();
}

void XocDiaRoom::accept(PlayerId player, std::size_t door, double ratio) {
    const std::int64_t total = totals(hand_->bets)[door];
    // The fraction is dropped: a ratio of 0.5 on a total of 1001 accepts 500.
    hand_->accepted[door] = std::int64_t(double(total) * ratio);
    // The host is stored as 0, which settle reads as a door that falls to host_.
    hand_->coveredBy[door] = player == host_ ? 0 : player;
    if (!isCountDoor(door)) hand_->hostEvenOrOdd = kSelections[door];
    pushChange();
}

void XocDiaRoom::becomeHost(PlayerId player) {
    host_ = player;
    // The new host's stakes of this hand, if any, are void: a host does not bet.
    hand_->bets.erase(player);
    pushChange();
}

// ----------------------------------------------------------------- the bots

void XocDiaRoom::botsBet() {
    for (PlayerId p : seatedIds()) {
        if (!isBot(p) || p == host_) continue;
        const std::int64_t count = random().between(kBotBetsMin, kBotBetsMax);
        for (std::int64_t i = 0; i < count; ++i) {
            // Bets fall between 1 and 13.5 seconds into the 15 second phase, which keeps them
            // clear of its end.
            const eng::Millis at = random().between(1'000, kPhases[1].length - 1'500);
            clock().after(phaseTimers_, at, [this, p] {
                const auto door =
                    std::size_t(random().between(0, 9) < 7 ? random().between(4, 5) : random().between(0, 3));
                const std::int64_t amount =
                    setup().requirement *
                    kChipMultiples[std::size_t(random().between(0, int(kChipMultiples.size()) - 1))];
                // Checked when the timer fires rather than when it is planned, because the bot's
                // earlier bets have reduced what it can still stake.
                if (betRefusal(p, door, amount).empty()) addBet(p, door, amount);
            });
        }
    }
}

void XocDiaRoom::botHostAccepts() {
    // Bets are closed by now, so one set of totals serves for the whole function. The host goes
    // straight to accept, and the tests for a positive total stand in for acceptRefusal.
    const Doors total = totals(hand_->bets);
    for (std::size_t d = 0; d < kEven; ++d)
        if (total[d] > 0 && random().between(0, 2) > 0) accept(host_, d, 1);
    // The host cuts the heavier of even and odd down towards the lighter.
    const std::size_t heavy = total[kEven] >= total[kOdd] ? kEven : kOdd;
    const std::size_t light = heavy == kEven ? kOdd : kEven;
    // Lets the heavier side exceed the lighter by at most ten requirements: with 5000 on even,
    // 2000 on odd and a requirement of 100 the ratio is 3000 / 5000 = 0.6. The test for a positive
    // total also avoids dividing by zero.
    if (total[heavy] > 0)
        accept(host_, heavy, std::min(1.0, double(total[light] + setup().requirement * 10) / double(total[heavy])));
}

void XocDiaRoom::botsAcceptCountDoors() {
    const Doors total = totals(hand_->bets);
    for (std::size_t d = 0; d < kEven; ++d) {
        if (total[d] <= 0 || hand_->accepted.contains(d)) continue;
        // Seats are tried in order and each bot has an even chance to pass; the first that may
        // take the door ends the search, so a door gets at most one taker.
        for (PlayerId p : seatedIds()) {
            if (!isBot(p) || p == host_ || random().between(0, 1) == 0) continue;
            if (acceptRefusal(p, d, 1).empty()) {
                accept(p, d, 1);
                break;
            }
        }
    }
}

// ----------------------------------------------------------------- balancing and settling

Doors XocDiaRoom::totals(const std::map<PlayerId, Doors>& stakes) const {
    Doors sum{};
    for (const auto& [player, doors] : stakes)
        for (std::size_t d = 0; d < kDoors; ++d) sum[d] += doors[d];
    return sum;
}

void XocDiaRoom::balanceStakes() {
    // With a host, a count door that nobody accepted goes back whole, the even or odd door the host
    // accepted keeps its share and the other is covered whole. The house covers everything.
    const Doors total = totals(hand_->bets);
    // Works on a copy, so the original bets can still be shown beside the balanced ones.
    std::map<PlayerId, Doors> kept = hand_->bets;
    if (host_) {
        for (std::size_t d = 0; d < kDoors; ++d) {
            // Starts as fully covered, which is what remains for the even or odd door that the
            // host didn't accept.
            std::int64_t cover = total[d];
            if (isCountDoor(d))
                cover = hand_->accepted.contains(d) ? hand_->accepted[d] : 0;
            else if (hand_->accepted.contains(d))
                cover = hand_->accepted[d];
            if (cover >= total[d]) continue;
            // Each stake shrinks by the same share, rounded down, so the stakes kept never add up
            // to more than the cover: with 3000 of 5000 covered, a stake of 2000 keeps 1200.
            for (auto& [player, doors] : kept) doors[d] = total[d] > 0 ? doors[d] * cover / total[d] : 0;
        }
    }
    hand_->balanced = kept;
}

void XocDiaRoom::settle() {
    const int red = hand_->red.value_or(0);
    std::map<PlayerId, std::int64_t> change;
    for (const auto& [player, doors] : *hand_->balanced) {
        for (std::size_t d = 0; d < kDoors; ++d) {
            const std::int64_t stake = doors[d];
            if (stake <= 0) continue;
            // Picks who plays against the stake: the player who took the door, otherwise the host,
            // otherwise 0 for the house.
            const PlayerId counter = hand_->coveredBy.contains(d) && hand_->coveredBy[d] ? hand_->coveredBy[d] : host_;
            const bool won = wins(d, red);
            // Multiplies before dividing to lose no more than the last fraction: 100 wins 1200 on
            // four of a colour, 260 on three and 100 on even or odd. A stake of 3 at 13 fifths
            // wins 7.
            const std::int64_t amount = won ? stake * kPayFifths[d] / 5 : stake;
            std::int64_t moved = 0;
            if (counter && won)
                moved = transfer(counter, player, amount);
            else if (counter)
                moved = -transfer(player, counter, amount);
            else
                moved = settleWithHouse(player, won ? amount : -amount);
            // Books the amount that transfer or settleWithHouse returned, seen from the bettor,
            // and the opposite for the counterpart, so what is won between players sums to zero.
            change[player] += moved;
            if (counter) change[counter] -= moved;
        }
    }
    // Runs after all payments, so the balance listed is final even for someone who both bet and
    // covered a door. Players with no stake left and no door to cover aren't listed.
    for (const auto& [player, amount] : change)
        hand_->results.push_back(
            {{"id", player}, {"FinishedMoney", balance(player)}, {"EndMatchWinningMoney", amount}});
    // Added before enter pushes the result, so that message's history already ends with this
    // outcome.
    history_.push_back(red);
    while (history_.size() > kHistoryLength) history_.pop_front();
}

const RegisterRoomGame kXocDia({
    .codes = {"xocdia2"},
    .moves = {"Xocdia2AddBet", "Xocdia2AcceptBet", "Xocdia2BecomeHost"},
    .seats = [](const std::string&) { return 9; },
    .make = makeRoom<XocDiaRoom>,
});

} // namespace

} // namespace standin::xocdia
