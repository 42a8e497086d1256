// Tiến Lên Miền Nam at the stand-in's tables, for four ("tienlen") and for two ("tienlenSolo"): real
// shuffled deals, legal plays only, bots that play, the 30 s turn on the stand-in's clock, in-turn
// payments for chopped twos and the settlement of every hand.
#include "Room.h"
#include "Rooms.h"
#include "Standin.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <optional>
#include <set>

namespace standin::tienlen {

namespace {

// ----------------------------------------------------------------- cards and combinations

// Ranks 0 to 12 are 3 to 10, J, Q, K, A and 2.
constexpr int kHand = 13;
// The highest rank. Loops that run up to but not including it leave the twos out, as straights and
// pair runs require.
constexpr int kTwo = 12;
constexpr int kAce = 11;
// The position of a name in this list is its rank, so the order here decides which card is higher.
constexpr SpacedCards kSpaced({"3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a", "2"});

// A card is rank * 4 + suit, so comparing two cards as plain integers compares rank first and suit
// second. Card 51 is rank 12, suit 3: the highest two. Sorting, beats and the bots' picks all rely
// on this.
int rankOf(Card c) { return c / 4; }
int suitOf(Card c) { return c % 4; }
bool isRed(Card c) { return suitOf(c) >= 2; }

std::optional<Card> cardOf(std::string_view id) { return kSpaced.card(id); }
eng::Json idsOf(const Cards& cards) { return kSpaced.ids(cards); }

enum class Kind { Single, Pair, Triple, Quad, Straight, PairRun };

// `top` alone decides between two combos of equal kind and length, because it carries both rank
// and suit.
struct Combo {
    Kind kind;
    int length; // cards of a straight, pairs of a run, else the count
    Card top;
};

/// What a set of cards makes, if anything; `cards` ascending.
std::optional<Combo> classify(const Cards& cards) {
    const int n = int(cards.size());
    if (n == 0) return std::nullopt;
    if (n == 1) return Combo{Kind::Single, 1, cards[0]};
    // With the cards ascending, equal ranks at both ends mean equal ranks throughout. Twos alone
    // are settled here, before the next test turns away whatever else ends in a two.
    const bool sameRank = rankOf(cards.front()) == rankOf(cards.back());
    if (sameRank && n <= 4) {
        constexpr std::array<Kind, 5> kByCount = {Kind::Single, Kind::Single, Kind::Pair, Kind::Triple, Kind::Quad};
        return Combo{kByCount[std::size_t(n)], n, cards.back()};
    }
    if (rankOf(cards.back()) == kTwo) return std::nullopt; // no straight or run holds a two
    // A straight needs three cards or more, each one rank above the one before. Cards 3, 4, 5 pass
    // with length 3; a repeated rank breaks the chain and leaves the cards to the pair test below.
    bool straight = n >= 3;
    for (int i = 1; i < n && straight; ++i)
        straight = rankOf(cards[std::size_t(i)]) == rankOf(cards[std::size_t(i - 1)]) + 1;
    if (straight) return Combo{Kind::Straight, n, cards.back()};
    // Steps through the cards two at a time: each two must share a rank, and that rank must be one
    // above the previous pair's. 3 3 4 4 5 5 gives a length of 3, counted in pairs and not in
    // cards.
    bool run = n >= 6 && n % 2 == 0;
    for (int i = 0; i < n && run; i += 2) {
        run = rankOf(cards[std::size_t(i)]) == rankOf(cards[std::size_t(i + 1)]) &&
              (i == 0 || rankOf(cards[std::size_t(i)]) == rankOf(cards[std::size_t(i - 2)]) + 1);
    }
    if (run) return Combo{Kind::PairRun, n / 2, cards.back()};
    return std::nullopt;
}

bool isTwos(const Combo& c) { return (c.kind == Kind::Single || c.kind == Kind::Pair) && rankOf(c.top) == kTwo; }
// The length test holds for any run that classify returns, as it accepts none under three pairs.
// Note that isTwos leaves out three and four twos.
bool isBomb(const Combo& c) { return c.kind == Kind::Quad || (c.kind == Kind::PairRun && c.length >= 3); }

/// Whether `a` may be played on `b`: the same kind and size with a higher top card, or a bomb that
/// chops twos or a smaller bomb.
bool beats(const Combo& a, const Combo& b) {
    // The chopping rules come first because they cross kinds, which the last line cannot do. Three
    // pairs chop a single two but not a pair of twos; a quad chops either, and also three pairs;
    // four pairs chop a quad as well. Quad on quad, or runs of equal length, fall to the top card.
    const bool quad = a.kind == Kind::Quad;
    const int run = a.kind == Kind::PairRun ? a.length : 0;
    if (b.kind == Kind::Single && rankOf(b.top) == kTwo && (quad || run >= 3)) return true;
    if (b.kind == Kind::Pair && rankOf(b.top) == kTwo && (quad || run >= 4)) return true;
    if (b.kind == Kind::PairRun && b.length == 3 && (quad || run == 4)) return true;
    if (b.kind == Kind::Quad && run == 4) return true;
    return a.kind == b.kind && a.length == b.length && a.top > b.top;
}

/// The cards of each rank, ascending.
std::array<Cards, 13> byRank(const Cards& hand) {
    std::array<Cards, 13> out;
    for (Card c : hand) out[std::size_t(rankOf(c))].push_back(c);
    return out;
}

// ----------------------------------------------------------------- money

// Stakes paid, per card left, for a hand without a single play, for each two chopped or left and for
// each bomb chopped or left.
constexpr std::int64_t kPerCard = 1;
// Replaces the count per card, so thirteen unplayed cards cost 26 stakes and not 13, whatever they
// contain.
constexpr std::int64_t kNoPlay = 26;
constexpr std::int64_t kBlackTwo = 3;
constexpr std::int64_t kRedTwo = 6;
constexpr std::int64_t kBombChopped = 6;
constexpr std::int64_t kQuadLeft = 6;
constexpr std::int64_t kThreePairsLeft = 4;
constexpr std::int64_t kFourPairsLeft = 8;

std::int64_t twoValue(Card c) { return isRed(c) ? kRedTwo : kBlackTwo; }

/// The longest run of consecutive pairs (without twos) in a hand.
int longestPairRun(const Cards& hand) {
    // A rank with three or four cards counts as one pair here, so 3 3 3 4 4 5 5 gives 3. An empty
    // or single rank starts the count again from zero.
    const auto ranks = byRank(hand);
    int best = 0, current = 0;
    for (int r = 0; r < kTwo; ++r) {
        current = ranks[std::size_t(r)].size() >= 2 ? current + 1 : 0;
        best = std::max(best, current);
    }
    return best;
}

struct Penalty {
    std::vector<std::string> keys;
    std::int64_t stakes = 0;
};

/// What a losing hand pays and names, beyond its cards.
Penalty penaltyOf(const Cards& hand) {
    Penalty p;
    const auto ranks = byRank(hand);
    for (Card c : ranks[kTwo]) {
        p.keys.push_back(std::string(1, SpacedCards::kSuitLetters[std::size_t(suitOf(c))]) + "_2");
        p.stakes += twoValue(c);
    }
    // Stops before the twos: four of them are charged one by one above, 3 + 3 + 6 + 6 = 18, and
    // not as a quad too.
    for (int r = 0; r < kTwo; ++r)
        if (ranks[std::size_t(r)].size() == 4) {
            p.keys.push_back("qua_cards");
            p.stakes += kQuadLeft;
        }
    // Only the longest run is charged, at one of two rates, so four pairs cost 8 and not 8 + 4. A
    // quad inside the run has been charged above and still counts here as one of its pairs.
    const int run = longestPairRun(hand);
    if (run >= 4) {
        p.keys.push_back("double_cards_4_order");
        p.stakes += kFourPairsLeft;
    } else if (run == 3) {
        p.keys.push_back("double_cards_3_order");
        p.stakes += kThreePairsLeft;
    }
    return p;
}

/// The instant win that a freshly dealt hand holds, or "".
std::string instantWin(const Cards& hand) {
    // The tests run in a fixed order and the first match names the win, so a hand that fits
    // several gets one name. Four twos therefore come before a hand that is also all one colour.
    if (hand.size() != std::size_t(kHand)) return "";
    const auto ranks = byRank(hand);
    if (ranks[kTwo].size() == 4) return "4_2_cards";
    bool dragon = true;
    // Needs one card of every rank from 3 to the ace; the thirteenth card may be anything.
    for (int r = 0; r < kTwo; ++r) dragon = dragon && !ranks[std::size_t(r)].empty();
    if (dragon) return "12_cards_straight";
    if (longestPairRun(hand) >= 5) return "5_pairs_straight";
    int pairs = 0, triples = 0;
    for (const auto& group : ranks) {
        // Halving the size makes a quad count as two pairs and a triple as one. Twos count in both
        // totals, unlike in the run test above.
        pairs += int(group.size()) / 2;
        triples += group.size() >= 3 ? 1 : 0;
    }
    if (pairs >= 6) return "6_dup";
    if (triples >= 4) return "4_trip";
    const bool red = isRed(hand.front());
    if (std::all_of(hand.begin(), hand.end(), [red](Card c) { return isRed(c) == red; })) return "same_color";
    return "";
}

// ----------------------------------------------------------------- the bots' play

/// The lowest pick of `k` cards of one rank whose top card beats `above` (-1: any).
std::optional<Cards> sameRank(const Cards& group, int k, Card above) {
    // `group` must be ascending. With {8, 9, 11}, k = 2 and above = 9, the top 9 fails and 11
    // passes, giving {8, 11}: the top does the beating, and the rest are the cheapest cards left.
    if (int(group.size()) < k) return std::nullopt;
    // The k - 1 lowest cards and the lowest top that beats.
    for (int top = k - 1; top < int(group.size()); ++top)
        if (group[std::size_t(top)] > above) {
            Cards pick(group.begin(), group.begin() + (k - 1));
            pick.push_back(group[std::size_t(top)]);
            return pick;
        }
    return std::nullopt;
}

/// The lowest straight (per = 1) or run of pairs (per = 2) of `length` ranks whose top beats `above`.
std::optional<Cards> sequence(const std::array<Cards, 13>& ranks, int length, int per, Card above) {
    // The bound keeps the last rank at the ace or lower, so no two is ever picked. Only that last
    // rank has to beat `above`; the ranks before it give their lowest cards. Starts are tried from
    // the bottom, so the first hit has the lowest top.
    for (int start = 0; start + length <= kTwo; ++start) {
        Cards pick;
        bool ok = true;
        for (int r = start; r < start + length - 1 && ok; ++r) {
            const Cards& g = ranks[std::size_t(r)];
            ok = int(g.size()) >= per;
            if (ok) pick.insert(pick.end(), g.begin(), g.begin() + per);
        }
        if (!ok) continue;
        if (auto top = sameRank(ranks[std::size_t(start + length - 1)], per, above)) {
            pick.insert(pick.end(), top->begin(), top->end());
            return pick;
        }
    }
    return std::nullopt;
}

/// A bot's lead: the lowest card with what goes with it (a straight, a triple or a pair).
Cards lead(const Cards& hand) {
    // `hand` must be sorted and not empty. Each shape returned contains hand.front(), which is
    // what lets a bot meet the rule that the first play of the first hand must include the lowest
    // card.
    const auto ranks = byRank(hand);
    const int low = rankOf(hand.front());
    int length = 0;
    while (low + length < kTwo && !ranks[std::size_t(low + length)].empty()) ++length;
    // A straight is taken at its full length, one card per rank, even where that splits pairs: 3 3
    // 4 5 9 leads 3 4 5. With only twos left the length is 0 and the hand goes on to the group
    // below.
    if (length >= 3) {
        Cards pick;
        for (int r = low; r < low + length; ++r) pick.push_back(ranks[std::size_t(r)].front());
        return pick;
    }
    const Cards& group = ranks[std::size_t(low)];
    if (group.size() == 3) return group;
    // Four of a kind also ends up here and leads just two of its cards.
    if (group.size() >= 2) return {group[0], group[1]};
    return {hand.front()};
}

/// The lowest play that beats `last`, bombs for twos included; none when there is none.
std::optional<Cards> answer(const Cards& hand, const Combo& last) {
    const auto ranks = byRank(hand);
    std::optional<Cards> best;
    // Each candidate is sorted, classified and put through beats, so the searches may offer picks
    // that do not fit. Of those that pass, the one with the lowest top stays.
    auto consider = [&](std::optional<Cards> pick) {
        if (!pick) return;
        std::sort(pick->begin(), pick->end());
        auto combo = classify(*pick);
        if (!combo || !beats(*combo, last)) return;
        if (!best || combo->top < classify(*best)->top) best = pick;
    };
    switch (last.kind) {
    case Kind::Single:
    case Kind::Pair:
    case Kind::Triple:
    case Kind::Quad:
        // For these kinds length is the number of cards, so one call covers a single up to a quad.
        for (const auto& group : ranks) consider(sameRank(group, last.length, last.top));
        break;
    case Kind::Straight:
        consider(sequence(ranks, last.length, 1, last.top));
        break;
    case Kind::PairRun:
        consider(sequence(ranks, last.length, 2, last.top));
        break;
    }
    // A plain answer is preferred: a higher two is played on a two before any bomb is looked for.
    // Bombs are tried only on twos or another bomb, as beats accepts them on nothing else.
    if (best || !(isTwos(last) || isBomb(last))) return best;
    for (const auto& group : ranks) consider(sameRank(group, 4, -1));
    // With `above` at -1 any top will do; beats then drops what is too small, such as three pairs
    // on a pair of twos.
    for (int pairs : {3, 4}) consider(sequence(ranks, pairs, 2, -1));
    return best;
}

// ----------------------------------------------------------------- the table

constexpr eng::Millis kTurn = 30'000;
// At thirteen cards a player, the pause before the first turn is 100 * 13 * 4 + 200 = 5,400 ms for
// four and 2,800 ms for two.
constexpr eng::Millis kDealStep = 100;
constexpr eng::Millis kCardFlight = 200;
constexpr std::int64_t kBotThinkMin = 900, kBotThinkMax = 2'200;
/// A bot keeps its twos for later while it holds more cards than this, one time in two.
constexpr std::size_t kKeepTwosAbove = 6;

// startHand deals and waits, then firstTurn starts a loop in which play and pass, called from
// move, timeOut or botTurn, hand the turn on through nextTurn until finish settles. Human moves
// are checked by refusal; the timed and bot moves call play and pass directly, so they must pick
// legal cards themselves.
class TienLenRoom final : public Room {
public:
    using Room::Room;

    void move(const Request& request) override;

protected:
    // True from the deal until finish resets the hand, so it includes the dealing pause, when
    // nobody has the turn yet.
    [[nodiscard]] bool handRunning() const override { return hand_.has_value(); }
    [[nodiscard]] eng::Json session(PlayerId viewer) const override;
    void startHand() override;

private:
    // Each player's cards stay ascending, which the binary search, front() and classify depend on.
    // moves, last and lastOwner are filled by a play and cleared together when a trick ends;
    // lastOwner 0 means that the table is empty, and turn 0 that dealing is still going on.
    struct Hand {
        std::int64_t matchId = 0;
        std::vector<PlayerId> players; // in seat order
        std::map<PlayerId, Cards> cards;
        std::set<PlayerId> played;
        std::vector<Cards> moves; // of the current trick
        std::optional<Combo> last;
        PlayerId lastOwner = 0;
        std::set<PlayerId> passed;
        int turnCounter = 0;
        PlayerId turn = 0;
        eng::Millis turnStarted = 0;
        std::optional<Card> mustInclude;
        std::optional<eng::Json> payment;
    };

    [[nodiscard]] Cards deal(const std::vector<PlayerId>& players, std::map<PlayerId, Cards>& hands);
    void firstTurn(PlayerId leader);
    void play(PlayerId player, Cards cards);
    void pass(PlayerId player);
    void nextTurn(PlayerId player);
    void timeOut();
    void botTurn();
    void pushChange();
    void finish(PlayerId winner, const std::string& instant);
    [[nodiscard]] PlayerId nextActive(PlayerId after) const;
    [[nodiscard]] std::string refusal(PlayerId player, const std::optional<Cards>& cards) const;

    std::optional<Hand> hand_;
    /// The turn's timeout and a bot's move, cancelled together when the turn moves on.
    eng::Owner turnTimers_;
    // Counts the hands started at this table; it numbers the matches and marks the first hand.
    std::int64_t hands_ = 0;
    PlayerId lastWinner_ = 0;
};

Cards TienLenRoom::deal(const std::vector<PlayerId>& players, std::map<PlayerId, Cards>& hands) {
    // The hands come back in the order dealt. The returned list is all of them joined, from which
    // startHand takes the lowest card in play.
    hands = dealHands(players, std::size_t(kHand), kSpaced);
    Cards order; // as dealt, for the start push
    for (PlayerId p : players) order.insert(order.end(), hands[p].begin(), hands[p].end());
    return order;
}

void TienLenRoom::startHand() {
    Hand hand;
    // Table 7's third hand becomes 7,000,003, so numbers of different tables stay apart for fewer
    // than a million hands each.
    hand.matchId = setup().id * 1'000'000 + ++hands_;
    hand.players = seatedIds();
    std::map<PlayerId, Cards> dealt;
    const Cards all = deal(hand.players, dealt);
    // Only the copy in the hand is sorted; `dealt` keeps the dealing order for the push to each
    // viewer.
    for (auto& [player, cards] : dealt) {
        hand.cards[player] = cards;
        std::sort(hand.cards[player].begin(), hand.cards[player].end());
    }
    const Card lowest = *std::min_element(all.begin(), all.end());
    PlayerId leader = 0;
    // The last winner leads if still seated, with any cards. Otherwise the holder of the lowest
    // dealt card leads, and only in the table's first hand must that card be in the opening play.
    // At a table for two the lowest card may be higher than a three.
    if (std::find(hand.players.begin(), hand.players.end(), lastWinner_) != hand.players.end()) {
        leader = lastWinner_;
    } else {
        for (PlayerId p : hand.players)
            if (hand.cards[p].front() == lowest) leader = p;
        if (hands_ == 1) hand.mustInclude = lowest;
    }
    hand_ = std::move(hand);
    pushToHumans(pushName("start_game_session"), [&](PlayerId viewer) {
        auto it = dealt.find(viewer);
        return eng::Json{{"cards", it == dealt.end() ? eng::Json::array() : idsOf(it->second)},
                         {"players_id", hand_->players}};
    });
    const eng::Millis dealt13 = kDealStep * kHand * eng::Millis(hand_->players.size()) + kCardFlight;
    // Nobody can move during the pause, since turn is still 0 and refusal answers that it is not
    // their turn. The instant wins are tested afterwards in seat order, so of two such hands the
    // earlier seat takes it.
    clock().after(turnTimers_, dealt13, [this, leader] {
        for (PlayerId p : hand_->players)
            if (auto win = instantWin(hand_->cards[p]); !win.empty()) return finish(p, win);
        firstTurn(leader);
    });
}

void TienLenRoom::firstTurn(PlayerId leader) {
    // The turn and its start time are set before the push, because session reads both to fill in
    // the player and the time left.
    hand_->turn = leader;
    hand_->turnStarted = clock().now();
    pushChange();
    nextTurn(leader);
}

eng::Json TienLenRoom::session(PlayerId viewer) const {
    // Requires a running hand. A viewer who is not in the hand gets the same state without the
    // "cards" member; the others' hands appear only as counts.
    const Hand& h = *hand_;
    eng::Json left = eng::Json::object();
    for (const auto& [player, cards] : h.cards) left[std::to_string(player)] = cards.size();
    eng::Json s = {{"matchId", h.matchId},
                   {"player_ids_in_round", h.players},
                   {"total_card_left", left},
                   {"cards_on_table", h.moves.empty() ? eng::Json::array() : idsOf(h.moves.back())},
                   {"owner_id_of_cards_on_table", h.lastOwner},
                   {"turn_counter", h.turnCounter}};
    if (auto it = h.cards.find(viewer); it != h.cards.end()) s["cards"] = idsOf(it->second);
    if (!h.moves.empty()) {
        eng::Json moves = eng::Json::array();
        for (const auto& m : h.moves) moves.push_back(idsOf(m));
        s["all_moves_of_current_turn"] = moves;
    }
    if (h.turn) {
        s["current_player_id_turn"] = h.turn;
        // In whole seconds, rounded down and held at zero: 12,500 ms into the turn leaves 17,500
        // ms, sent as 17.
        s["turn_time"] = std::max<eng::Millis>(0, kTurn - (clock().now() - h.turnStarted)) / 1000;
    }
    return s;
}

void TienLenRoom::pushChange() {
    pushToHumans(pushName("change_game_session"), [this](PlayerId viewer) {
        eng::Json s = session(viewer);
        if (hand_->payment) s["result_in_turn"] = *hand_->payment;
        return s;
    });
    // A chop is reported in one change push only; left in place it would be sent again with the
    // next turn.
    hand_->payment.reset();
}

std::string TienLenRoom::refusal(PlayerId player, const std::optional<Cards>& cards) const {
    if (!hand_) return "err:game_already_end";
    const Hand& h = *hand_;
    if (!h.cards.contains(player)) return "err:player_not_in_game";
    if (h.turn != player) return "err:not_current_turn";
    // No cards means a pass, which is allowed only when there is something on the table to pass
    // on.
    if (!cards) return h.lastOwner ? "" : "err:cannot_skip_first_turn";
    const Cards& hand = h.cards.at(player);
    for (Card c : *cards)
        if (!std::binary_search(hand.begin(), hand.end(), c)) return "err:no_cards_like_that";
    if (h.mustInclude && std::find(cards->begin(), cards->end(), *h.mustInclude) == cards->end())
        return "err:first_turn_need_smallest";
    const auto combo = classify(*cards);
    // An empty list of cards makes no combo and is refused here. With nothing on the table any
    // combo will do.
    if (!combo || (h.last && !beats(*combo, *h.last))) return "err:invalid_move";
    return "";
}

void TienLenRoom::move(const Request& request) {
    const PlayerId player = request.player->id;
    // Left unset for a skip, so refusal and the end of this method can tell a pass from a play of
    // no cards.
    std::optional<Cards> cards;
    if (request.method == "tienlen_play_cards") {
        cards.emplace();
        bool readable = true;
        request.data["cards"].forEach([&](eng::JsonView id) {
            auto card = cardOf(id.str());
            readable = readable && card;
            if (card) cards->push_back(*card);
        });
        std::sort(cards->begin(), cards->end());
        const bool repeated = std::adjacent_find(cards->begin(), cards->end()) != cards->end();
        // A bad or repeated card is reported here only to the player whose turn it is. In the
        // other cases refusal gives the more fitting reason, and it refuses them all, so such
        // cards do not reach play.
        if (hand_ && hand_->turn == player && (!readable || repeated))
            return standin().refuse(request, "err:no_cards_like_that");
    }
    if (const std::string why = refusal(player, cards); !why.empty()) return standin().refuse(request, why);
    standin().reply(request, eng::Json::object());
    if (cards)
        play(player, *cards);
    else
        pass(player);
}

void TienLenRoom::play(PlayerId player, Cards cards) {
    Hand& h = *hand_;
    const Combo combo = *classify(cards);
    // Only a bomb earns this payment; a higher two on a two does not. A chopped pair of one black
    // and one red two is worth 3 + 6 = 9 stakes, a chopped bomb a flat 6. It must run before the
    // trick is updated below, as it reads the beaten cards and their owner.
    if (h.last && (isTwos(*h.last) || isBomb(*h.last)) && isBomb(combo)) {
        std::int64_t stakes = 0;
        for (Card c : h.moves.back()) stakes += isBomb(*h.last) ? 0 : twoValue(c);
        if (isBomb(*h.last)) stakes = kBombChopped;
        const std::int64_t paid = transfer(h.lastOwner, player, stakes * setup().requirement);
        h.payment = eng::Json::array({"chop", h.lastOwner, paid, player});
    }
    Cards& hand = h.cards[player];
    for (Card c : cards) hand.erase(std::find(hand.begin(), hand.end(), c));
    h.played.insert(player);
    h.moves.push_back(cards);
    h.last = combo;
    h.lastOwner = player;
    // The rule of the lowest card holds for one play only.
    h.mustInclude.reset();
    ++h.turnCounter;
    // The hand ends before a next turn is chosen, so no further timer starts.
    if (hand.empty()) return finish(player, "");
    h.turn = nextActive(player);
    h.turnStarted = clock().now();
    pushChange();
    nextTurn(h.turn);
}

void TienLenRoom::pass(PlayerId player) {
    Hand& h = *hand_;
    h.passed.insert(player);
    ++h.turnCounter;
    PlayerId next = nextActive(player);
    // The owner of the last play has not passed in this trick, so reaching that player again means
    // that the others have. After A plays, B passes, C plays and D and A pass, the search skips B
    // and returns C, who leads.
    if (next == h.lastOwner) { // everyone else passed: the last player leads a new trick
        h.moves.clear();
        h.last.reset();
        h.lastOwner = 0;
        h.passed.clear();
        h.turnCounter = 0;
    }
    h.turn = next;
    h.turnStarted = clock().now();
    pushChange();
    nextTurn(next);
}

PlayerId TienLenRoom::nextActive(PlayerId after) const {
    const auto& players = hand_->players;
    const auto at = std::size_t(std::find(players.begin(), players.end(), after) - players.begin());
    // Starts one seat on and wraps around, with `after` itself as the last candidate, so a player
    // whose opponents have all passed is found too.
    for (std::size_t step = 1; step <= players.size(); ++step) {
        const PlayerId p = players[(at + step) % players.size()];
        if (!hand_->passed.contains(p)) return p;
    }
    return after;
}

void TienLenRoom::nextTurn(PlayerId player) {
    // Cancelling comes first: a timeout or bot move left from the previous turn would otherwise
    // act for the new player. A bot gets both timers and moves first, as its thinking ends by
    // 2,200 ms.
    turnTimers_.cancelOwned();
    clock().after(turnTimers_, kTurn, [this] { timeOut(); });
    if (isBot(player)) clock().after(turnTimers_, random().between(kBotThinkMin, kBotThinkMax), [this] { botTurn(); });
}

void TienLenRoom::timeOut() {
    // A player who lets the time run out passes, or leads the lowest card.
    const PlayerId player = hand_->turn;
    // An empty table cannot be passed on. The lowest card is a legal lead in any case, including
    // when the first play must contain it.
    if (hand_->lastOwner)
        pass(player);
    else
        play(player, {hand_->cards[player].front()});
}

void TienLenRoom::botTurn() {
    const PlayerId player = hand_->turn;
    const Cards& hand = hand_->cards[player];
    // The end of a trick clears `last`, so the bot leads here and passes only when there is a play
    // to pass on.
    if (!hand_->last) return play(player, lead(hand));
    auto pick = answer(hand, *hand_->last);
    // The cards are ascending, so the back is the highest. Answering a two with a two does not
    // count as spending one.
    const bool spendsTwo = pick && rankOf(pick->back()) == kTwo && !isTwos(*hand_->last);
    if (spendsTwo && hand.size() > kKeepTwosAbove && random().between(0, 1) == 0) pick.reset();
    if (pick)
        play(player, *pick);
    else
        pass(player);
}

void TienLenRoom::finish(PlayerId winner, const std::string& instant) {
    turnTimers_.cancelOwned();
    Hand& h = *hand_;
    std::map<PlayerId, std::int64_t> change;
    std::map<PlayerId, std::vector<std::string>> keys;
    for (PlayerId p : h.players) {
        // Each loser pays the winner separately. One who has played and holds five cards with a
        // red two pays 5 + 6 = 11 stakes, times the table's requirement. One who has not played
        // pays the flat 26 and still gets the penalties named; after an instant win all pay 26 and
        // none are named.
        if (p == winner) continue;
        const Cards& left = h.cards[p];
        std::int64_t stakes = kNoPlay;
        if (instant.empty() && h.played.contains(p)) {
            Penalty penalty = penaltyOf(left);
            stakes = kPerCard * std::int64_t(left.size()) + penalty.stakes;
            keys[p] = std::move(penalty.keys);
        } else if (instant.empty()) {
            keys[p] = penaltyOf(left).keys;
        }
        const std::int64_t paid = transfer(p, winner, stakes * setup().requirement);
        // The booked change is the amount that transfer returns, not the amount asked for, so the
        // results show what moved.
        change[p] -= paid;
        change[winner] += paid;
    }
    // Winner first, then by fewest cards left. The sort is stable, so equal counts keep their seat
    // order and still get different ranks, starting at 0.
    std::vector<PlayerId> order = h.players;
    std::stable_sort(order.begin(), order.end(), [&](PlayerId a, PlayerId b) {
        return (a != winner && b == winner) ? false : (a == winner) || h.cards[a].size() < h.cards[b].size();
    });
    eng::Json results = eng::Json::array();
    eng::Json shown = eng::Json::object();
    for (PlayerId p : h.players) {
        const int rank = int(std::find(order.begin(), order.end(), p) - order.begin());
        results.push_back({{"id", p},
                           {"money", balance(p)},
                           {"change", change[p]},
                           {"rank", rank},
                           {"instant_win_type", p == winner ? instant : ""},
                           {"card_types_left", keys[p]}});
        shown[std::to_string(p)] = idsOf(h.cards[p]);
    }
    // Nobody's turn: the rings stop, and no bar is set for a hand that is over.
    const eng::Json data = {{"matchId", h.matchId},
                            {"results", results},
                            {"players_cards", shown},
                            {"current_player_id_turn", 0},
                            {"turn_counter", 0}};
    lastWinner_ = winner;
    // From here `h` no longer refers to a live hand, which is why the results were gathered first.
    // handRunning is already false when the push and handOver run.
    hand_.reset();
    pushToHumans(pushName("finish_game_session"), [&](PlayerId) { return data; });
    handOver();
}

// Both codes share one room class and differ here in the seats, 2 or 4. Of the two moves, move
// tests only for the play and takes the other as a pass.
const RegisterRoomGame kTienLen({
    .codes = {"tienlen", "tienlenSolo"},
    .moves = {"tienlen_play_cards", "tienlen_skip_turn"},
    .seats = [](const std::string& code) { return code == "tienlenSolo" ? 2 : 4; },
    .make = makeRoom<TienLenRoom>,
});

} // namespace

} // namespace standin::tienlen
