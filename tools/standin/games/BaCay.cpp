// Ba Cây at the stand-in's tables ("bacay2"): up to eight seats, one of which holds the bank. A hand
// runs through six phases on the stand-in's clock: three cards are dealt, everyone but the bank
// stakes between the table's stake and twice it, players may join the group pot and make side bets
// with each other, each player sees the own cards, the cards are scored (the last digit of their
// sum, three court cards above everything) and paid against the bank, the pot and the side bets,
// and the best hands are offered the bank. Bots stake, join the pot, answer side bets and take the
// bank when it is offered to them.
#include "Room.h"
#include "Rooms.h"
#include "Standin.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace standin::bacay {

namespace {

// Runs one table as a chain of timed phases: startHand builds a Hand, and enter sets a phase, does
// its work, pushes the new state, schedules the bots and sets the timer that enters the next
// phase. Requests come in through move, which asks refusal first; bots reach the same stake,
// joinGroup and invite from timers. session turns the shared Hand into the view of one player,
// hiding cards by phase. The Hand lives in hand_ until the last phase ends, while owner_ outlasts
// it. The order of the enumerators matters: they index kPhases, are stepped through by adding one
// and are compared with >=.
enum class Phase { Start, MandatoryBet, GroupBet, DealCards, Result, ChangeOwner };
struct PhaseInfo {
    const char* name;
    eng::Millis length;
};
constexpr std::array<PhaseInfo, 6> kPhases = {{{"PHASE_1_START", 3'000},
                                               {"PHASE_2_MANDATORY_BET", 8'000},
                                               {"PHASE_3_GROUP_BET", 10'000},
                                               {"PHASE_4_DEAL_CARDS", 8'000},
                                               {"PHASE_5_RESULT", 5'000},
                                               {"PHASE_6_CHANGE_OWNER", 5'000}}};

// Each suit must stay one letter: deal joins suit, space and rank, and rankOf cuts off exactly two
// characters.
constexpr std::array<const char*, 4> kSuits = {"s", "c", "d", "h"};
// The order carries the values: cardPoints turns the index into points, so "a" at 0 counts 1 and
// "9" at 8 counts 9.
constexpr std::array<const char*, 13> kRanks = {"a", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k"};
/// Three court cards: above every count.
constexpr int kThreeCourts = 10;
/// A player needs this many stakes to hold the bank.
constexpr std::int64_t kOwnerStakes = 20;
// Sent in place of a card that the viewer may not see yet, so the number of cards stays the same.
constexpr const char* kFaceDown = "0 0";

/// The rank of a spaced identifier ("h 10" gives "10").
std::string rankOf(const std::string& card) { return card.size() > 2 ? card.substr(2) : ""; }

// The ten and the courts count 10, and a rank outside kRanks counts 0.
int cardPoints(const std::string& card) {
    const std::string rank = rankOf(card);
    for (int i = 0; i < int(kRanks.size()); ++i)
        if (rank == kRanks[std::size_t(i)]) return i < 9 ? i + 1 : 10;
    return 0;
}

// Gives 0 to 9, or 10 for three courts. "s 10", "h k" and "d 5" make 25 and so 5; "s j", "s q" and
// "h k" would make 30 and so 0, but being three courts they score 10.
int score(const std::vector<std::string>& cards) {
    int courts = 0, sum = 0;
    for (const auto& card : cards) {
        const std::string rank = rankOf(card);
        courts += rank == "j" || rank == "q" || rank == "k" ? 1 : 0;
        sum += cardPoints(card);
    }
    return courts == 3 ? kThreeCourts : sum % 10;
}

// A side bet between two players other than the bank. Only an agreed one is paid, and invite keeps
// at most one for two players, whichever of them asked first.
struct PairBet {
    PlayerId inviter = 0, invited = 0;
    std::int64_t amount = 0;
    bool agreed = false;
};

class BaCayRoom final : public Room {
public:
    using Room::Room;
    void move(const Request& request) override;

protected:
    // A hand counts as running from startHand until the timer of the last phase clears hand_.
    [[nodiscard]] bool handRunning() const override { return hand_.has_value(); }
    [[nodiscard]] eng::Json session(PlayerId viewer) const override;
    void startHand() override;
    [[nodiscard]] PlayerId owner() const override { return owner_; }

private:
    // Everything that lasts for one hand; clearing it as a whole leaves no stakes, bets or offers
    // for the next.
    struct Hand {
        std::int64_t matchId = 0;
        Phase phase = Phase::Start;
        std::vector<PlayerId> players;
        // Filled for every player before the first push, because session and score read it with
        // at().
        std::map<PlayerId, std::vector<std::string>> cards;
        // Stakes against the bank. A player without an entry has not staked yet; enter fills the
        // gaps when GroupBet begins.
        std::map<PlayerId, std::int64_t> stakes;
        std::vector<PlayerId> group;
        std::vector<PairBet> pairs;
        // Net win or loss of each player over the bank, the pot and the side bets; a player
        // without an entry is reported as 0.
        std::map<PlayerId, std::int64_t> change;
        std::string ownerWinningType;
        std::vector<PlayerId> offered;
        // The first offered player to say yes; later answers do not replace it.
        std::optional<PlayerId> taker;
    };

    void enter(Phase phase);
    void pushChange();
    void deal();
    void setOwner(PlayerId player);
    void stake(PlayerId player, std::int64_t amount);
    void joinGroup(PlayerId player);
    void invite(PlayerId from, PlayerId to, std::int64_t amount);
    void acceptAll(PlayerId player);
    void settle();
    void offerBank();
    void botsAct(Phase phase);
    [[nodiscard]] std::string refusal(const Request& request) const;
    [[nodiscard]] bool inHand(PlayerId player) const;
    // With a requirement of 100 a player needs a balance of 2,000.
    [[nodiscard]] bool canOwn(PlayerId player) const { return balance(player) >= setup().requirement * kOwnerStakes; }
    [[nodiscard]] std::vector<PlayerId> bettors() const;

    std::optional<Hand> hand_;
    PlayerId owner_ = 0;
    std::int64_t hands_ = 0;
    // Holds the phase's own timer and the bots' timers together, so that one cancel on entering a
    // phase drops whatever is left of the previous one.
    eng::Owner phaseTimers_;
};

// ----------------------------------------------------------------- the flow of a hand

void BaCayRoom::startHand() {
    hand_ = Hand{};
    // The count of hands goes into the last six digits: the third hand of room 7 is 7000003.
    hand_->matchId = setup().id * 1'000'000 + ++hands_;
    hand_->players = seatedIds();
    deal();
    // The bank stays with its holder from hand to hand unless they left the seats or their balance
    // fell below the limit.
    if (!owner_ || !inHand(owner_) || !canOwn(owner_)) {
        // The richest seat takes a bank that nobody holds.
        PlayerId richest = 0;
        for (PlayerId p : hand_->players)
            if (canOwn(p) && (!richest || balance(p) > balance(richest))) richest = p;
        // When nobody reaches the limit the first seated player holds the bank all the same, so
        // that a hand always has one. This needs at least one seated player.
        setOwner(richest ? richest : hand_->players.front());
    }
    pushToHumans(pushName("start_game_session"), [this](PlayerId viewer) { return session(viewer); });
    enter(Phase::Start);
}

void BaCayRoom::deal() {
    std::vector<std::string> deck;
    for (const char* suit : kSuits)
        for (const char* rank : kRanks) deck.push_back(std::string(suit) + " " + rank);
    // Shuffles from the back: each place takes a random card from those up to and including
    // itself, so each card of the deck stays in it exactly once.
    for (std::size_t i = deck.size(); i > 1; --i)
        std::swap(deck[i - 1], deck[std::size_t(random().between(0, std::int64_t(i) - 1))]);
    std::map<PlayerId, std::vector<std::string>> fixed;
    // Fixed cards are listed by seat, not by player id. All of them leave the deck before any
    // random card is dealt, so that no card can turn up in two hands.
    if (auto given = standin().takeFixedDeal(setup().gameCode)) {
        eng::JsonView hands = eng::JsonView(*given)["hands"];
        for (PlayerId p : hand_->players) {
            std::vector<std::string> cards;
            hands[std::size_t(seatOf(p))].forEach([&](eng::JsonView c) {
                auto it = std::find(deck.begin(), deck.end(), c.str());
                // A card already taken, or not in the deck, is skipped, and so is any beyond the
                // third.
                if (it != deck.end() && cards.size() < 3) cards.push_back(c.str()), deck.erase(it);
            });
            if (!cards.empty()) fixed[p] = cards;
        }
    }
    // A fixed hand of fewer than three cards is filled up from the shuffled deck. Eight seats use
    // at most 24 of the 52 cards.
    for (PlayerId p : hand_->players) {
        auto& cards = hand_->cards[p];
        cards = fixed.count(p) ? fixed[p] : std::vector<std::string>{};
        while (cards.size() < 3) cards.push_back(deck.back()), deck.pop_back();
    }
}

void BaCayRoom::enter(Phase phase) {
    // Must come first: the timers set further down belong to the same owner and would be cancelled
    // with the old ones.
    phaseTimers_.cancelOwned();
    hand_->phase = phase;
    // Whoever let the MandatoryBet phase pass without a stake is in for one requirement, so settle
    // finds a stake for each player but the bank.
    if (phase == Phase::GroupBet)
        for (PlayerId p : bettors())
            if (!hand_->stakes.count(p)) hand_->stakes[p] = setup().requirement; // the stake is mandatory
    // Settling and offering come before pushChange, so that the push for the phase already carries
    // the results or the offered players.
    if (phase == Phase::Result) settle();
    if (phase == Phase::ChangeOwner) offerBank();
    pushChange();
    botsAct(phase);
    clock().after(phaseTimers_, kPhases[std::size_t(phase)].length, [this, phase] {
        if (phase != Phase::ChangeOwner) return enter(Phase(int(phase) + 1));
        // The taker is read before the hand is cleared. Without a taker the bank stays where it
        // is, and startHand checks its holder again.
        if (hand_->taker) setOwner(*hand_->taker);
        hand_.reset();
        handOver(1'000);
    });
}

eng::Json BaCayRoom::session(PlayerId viewer) const {
    const Hand& h = *hand_;
    // From Result on all cards are open. Before that a viewer sees only the own cards, and those
    // only from DealCards on.
    const bool shown = h.phase >= Phase::Result;
    eng::Json stakes = eng::Json::object();
    for (const auto& [p, amount] : h.stakes) stakes[std::to_string(p)] = amount;
    eng::Json pairs = eng::Json::array();
    for (const auto& b : h.pairs)
        pairs.push_back(
            {{"NguoiMoi", b.inviter}, {"NguoiNhan", b.invited}, {"SoTien", b.amount}, {"DaDongY", b.agreed}});
    eng::Json data = eng::Json::array();
    for (PlayerId p : h.players) {
        eng::Json cards = eng::Json::array();
        const bool own = p == viewer && h.phase >= Phase::DealCards;
        for (const auto& c : h.cards.at(p)) cards.push_back(shown || own ? c : kFaceDown);
        data.push_back({{"id", p}, {"money", balance(p)}, {"cards", cards}});
    }
    eng::Json s = {{"phase", kPhases[std::size_t(h.phase)].name},
                   {"matchId", std::to_string(h.matchId)},
                   {"player_ids", h.players},
                   {"betGroup", h.group},
                   {"betsVsOwner", stakes},
                   {"betsPair", pairs},
                   {"owner_id", owner_},
                   {"players_data", data}};
    // Scores are left out until the cards are open, as they would give away the hidden hands.
    if (shown) {
        eng::Json results = eng::Json::array();
        for (PlayerId p : h.players)
            results.push_back(
                {{"Id", p}, {"BacayScore", score(h.cards.at(p))}, {"change", h.change.count(p) ? h.change.at(p) : 0}});
        s["results"] = results;
        s["ownerWinningType"] = h.ownerWinningType;
    }
    if (h.phase == Phase::ChangeOwner) s["canBeNewOwnerIds"] = h.offered;
    return s;
}

void BaCayRoom::pushChange() {
    pushToHumans(pushName("change_game_session"), [this](PlayerId viewer) { return session(viewer); });
}

void BaCayRoom::setOwner(PlayerId player) {
    // Nothing is announced when the bank stays with the same player.
    if (player == owner_) return;
    owner_ = player;
    pushToHumans("new_owner_in_room", [this](PlayerId viewer) { return eng::Json{{"room", record(viewer)}}; });
}

// ----------------------------------------------------------------- the players' requests

bool BaCayRoom::inHand(PlayerId player) const {
    // Also false when no hand is running, so callers need no check of their own.
    return hand_ && std::find(hand_->players.begin(), hand_->players.end(), player) != hand_->players.end();
}

// Everyone in the hand who plays against the bank, in the order of players.
std::vector<PlayerId> BaCayRoom::bettors() const {
    std::vector<PlayerId> out;
    for (PlayerId p : hand_->players)
        if (p != owner_) out.push_back(p);
    return out;
}

// Gives the reason to refuse, or an empty text to accept. The order of the checks counts: without
// a hand there is no phase to read, and the later checks take a player of the hand who is not the
// bank for granted.
std::string BaCayRoom::refusal(const Request& request) const {
    const PlayerId player = request.player->id;
    const std::int64_t r = setup().requirement;
    const std::int64_t amount = request.data["moneyValue"].i64();
    if (!hand_) return "err:game_already_end";
    // Only the phase is checked here; move itself looks up whether the player was offered the
    // bank.
    if (request.method == "bacay2_best_hand_become_owner")
        return hand_->phase == Phase::ChangeOwner ? "" : "err:wrong_phase";
    if (!inHand(player)) return "err:player_not_in_game";
    if (player == owner_) return "err:owner_masturbate";
    if (request.method == "bacay2_mandatory_bet") {
        if (hand_->phase != Phase::MandatoryBet) return "err:wrong_phase";
        // Any amount in the range will do: with a requirement of 100, 150 passes while 99 and 201
        // are refused.
        if (amount < r || amount > 2 * r) return "wrong_action";
        return balance(player) < amount ? "err:not_enough_money" : "";
    }
    // All the remaining requests belong to the group phase.
    if (hand_->phase != Phase::GroupBet) return "err:wrong_phase";
    if (request.method == "bacay2_join_pair_bet" || request.method == "bacay2_join_all_pair_bet") {
        // Unlike the stake against the bank, a side bet is exactly one or two requirements: of
        // 100, 150 and 200 the middle one is refused.
        if (amount != r && amount != 2 * r) return "wrong_action";
        if (request.method == "bacay2_join_pair_bet") {
            const PlayerId enemy = request.data["enemyId"].i64();
            if (!inHand(enemy) || enemy == owner_ || enemy == player) return "err:wrong_pair_bet_key";
        }
    }
    return "";
}

void BaCayRoom::move(const Request& request) {
    const PlayerId player = request.player->id;
    if (const std::string why = refusal(request); !why.empty()) return standin().refuse(request, why);
    // The answer goes out before the change is made, so it comes ahead of the pushes that the
    // change causes.
    standin().reply(request, eng::Json::object());
    const std::int64_t amount = request.data["moneyValue"].i64();
    if (request.method == "bacay2_mandatory_bet") {
        stake(player, amount);
    } else if (request.method == "bacay2_join_group_bet") {
        joinGroup(player);
    } else if (request.method == "bacay2_join_pair_bet") {
        invite(player, request.data["enemyId"].i64(), amount);
    } else if (request.method == "bacay2_join_all_pair_bet") {
        // Each invitation goes through invite, so a player who had already asked for the same
        // amount is agreed with at once.
        for (PlayerId p : bettors())
            if (p != player) invite(player, p, amount);
    } else if (request.method == "bacay2_get_all_pair_bet") {
        acceptAll(player);
    } else if (request.method == "bacay2_best_hand_become_owner") {
        const bool offered = std::find(hand_->offered.begin(), hand_->offered.end(), player) != hand_->offered.end();
        // An answer from a player who was not offered the bank, a refusal, or a yes after the
        // first one changes nothing.
        if (request.data["choice"].boolean() && offered && !hand_->taker) hand_->taker = player;
    }
}

void BaCayRoom::stake(PlayerId player, std::int64_t amount) {
    // A second stake in the same phase replaces the first.
    hand_->stakes[player] = amount;
    pushChange();
}

void BaCayRoom::joinGroup(PlayerId player) {
    // Joining twice would put the player into the pot twice and make settle charge them twice.
    if (std::find(hand_->group.begin(), hand_->group.end(), player) != hand_->group.end()) return;
    if (balance(player) < setup().requirement) return;
    // No money moves yet; settle collects the requirement. The order of joining is kept because it
    // decides a tie.
    hand_->group.push_back(player);
    pushChange();
}

// Handles both an invitation and its answer. If A asks B for 100 and B then asks A for 200, the
// bet stays at 100 and open; if B asks for 100, it is agreed.
void BaCayRoom::invite(PlayerId from, PlayerId to, std::int64_t amount) {
    for (auto& b : hand_->pairs) {
        const bool same = (b.inviter == from && b.invited == to) || (b.inviter == to && b.invited == from);
        if (!same) continue;
        // An answer with the same amount agrees; a second invitation changes nothing agreed.
        if (b.invited == from && b.amount == amount) b.agreed = true;
        return pushChange();
    }
    hand_->pairs.push_back({from, to, amount, false});
    pushChange();
}

// Agrees to every open invitation made to the player, whatever its amount, but not to those the
// player sent.
void BaCayRoom::acceptAll(PlayerId player) {
    for (auto& b : hand_->pairs)
        if (b.invited == player) b.agreed = true;
    pushChange();
}

// ----------------------------------------------------------------- the bots

void BaCayRoom::botsAct(Phase phase) {
    for (PlayerId p : hand_->players) {
        if (!isBot(p) || p == owner_) continue;
        // Ends 1,500 ms before the phase does, so a bot acts while its phase still runs: in the
        // 8,000 ms of MandatoryBet between 800 and 6,500. A phase must therefore last longer than
        // 2,300 ms.
        const eng::Millis at = random().between(800, kPhases[std::size_t(phase)].length - 1'500);
        if (phase == Phase::MandatoryBet) {
            // The stake rises in quarters of the requirement: for 100 it is 100, 125, 150, 175 or
            // 200, which stays within the range that refusal allows players.
            const std::int64_t r = setup().requirement;
            clock().after(phaseTimers_, at,
                          [this, p, amount = r + r * random().between(0, 4) / 4] { stake(p, amount); });
        } else if (phase == Phase::GroupBet) {
            clock().after(phaseTimers_, at, [this, p] {
                if (random().between(0, 1) == 1) joinGroup(p);
                for (auto& b : hand_->pairs)
                    if (b.invited == p && !b.agreed && random().between(0, 2) > 0) b.agreed = true;
                for (PlayerId q : bettors())
                    if (q != p && !isBot(q) && random().between(0, 2) == 0)
                        invite(p, q, setup().requirement * random().between(1, 2));
                pushChange();
            });
        } else if (phase == Phase::ChangeOwner &&
                   std::find(hand_->offered.begin(), hand_->offered.end(), p) != hand_->offered.end()) {
            // The taker is checked when the timer fires, since a player or another bot may have
            // accepted in the meantime.
            clock().after(phaseTimers_, at, [this, p] {
                if (!hand_->taker && random().between(0, 2) == 0) hand_->taker = p;
            });
        }
    }
}

// ----------------------------------------------------------------- settling

void BaCayRoom::settle() {
    // Pays the bank's bets first, then the pot, then the side bets, so each transfer works on the
    // balances left by those before it.
    Hand& h = *hand_;
    auto points = [&](PlayerId p) { return score(h.cards.at(p)); };
    // Counted from the bank's side: won is the number of players it beat or drew with. If both end
    // above zero, ownerWinningType stays empty.
    int won = 0, lost = 0;
    for (const auto& [p, amount] : h.stakes) {
        if (p == owner_) continue;
        // The bank takes a draw.
        const bool beat = points(p) > points(owner_);
        // The change is booked from what transfer returns, not from the stake, so the results show
        // the money that was moved.
        const std::int64_t moved = beat ? transfer(owner_, p, amount) : transfer(p, owner_, amount);
        h.change[p] += beat ? moved : -moved;
        h.change[owner_] += beat ? -moved : moved;
        (beat ? lost : won) += 1;
    }
    if (lost > 0 && won == 0)
        h.ownerWinningType = "OWNER_LOST_ALL";
    else if (won > 0 && lost == 0)
        h.ownerWinningType = "OWNER_WIN_ALL";
    // A pot with a single player has nobody to pay it and is skipped.
    if (h.group.size() >= 2) {
        // Among equal scores the first element wins, here the earliest to join. With 7, 9 and 9 in
        // that order the second player collects one requirement from each of the other two.
        const PlayerId best = *std::max_element(h.group.begin(), h.group.end(),
                                                [&](PlayerId a, PlayerId b) { return points(a) < points(b); });
        for (PlayerId p : h.group) {
            if (p == best) continue;
            const std::int64_t moved = transfer(p, best, setup().requirement);
            h.change[p] -= moved;
            h.change[best] += moved;
        }
    }
    for (const auto& b : h.pairs) {
        // Bets nobody agreed to and draws move no money.
        if (!b.agreed || points(b.inviter) == points(b.invited)) continue;
        const PlayerId winner = points(b.inviter) > points(b.invited) ? b.inviter : b.invited;
        const PlayerId loser = winner == b.inviter ? b.invited : b.inviter;
        const std::int64_t moved = transfer(loser, winner, b.amount);
        h.change[loser] -= moved;
        h.change[winner] += moved;
    }
    // Sent once after all the transfers, so no balance goes out from halfway through the settling.
    notifyBalances();
}

// Runs after settle, so the limit is checked against the new balances. All players tied for the
// best score are offered the bank, and if nobody can hold it the list stays empty.
void BaCayRoom::offerBank() {
    int best = -1;
    for (PlayerId p : hand_->players)
        if (p != owner_ && canOwn(p)) best = std::max(best, score(hand_->cards.at(p)));
    for (PlayerId p : hand_->players)
        if (p != owner_ && canOwn(p) && score(hand_->cards.at(p)) == best) hand_->offered.push_back(p);
}

// These names must match the ones compared in refusal and move, which tell the requests apart by
// their text.
const RegisterRoomGame kBaCay({
    .codes = {"bacay2"},
    .moves = {"bacay2_mandatory_bet", "bacay2_join_group_bet", "bacay2_join_pair_bet", "bacay2_join_all_pair_bet",
              "bacay2_get_all_pair_bet", "bacay2_best_hand_become_owner"},
    .seats = [](const std::string&) { return 8; },
    .make = makeRoom<BaCayRoom>,
});

} // namespace

} // namespace standin::bacay
