// Phỏm at the stand-in's tables, for four ("phom") and for two ("phomSolo"): a shuffled deal of nine
// cards and ten for the first player, turns of draw or eat and then discard on the fixed 15 s turn,
// eats paid at once, the last turn of each player in which melds are laid down and cards hung, a
// full hand (Ù) that ends the match at once, and the settlement by the points left in hand. Bots do
// all of it; a player who lets the time run out draws, lays down what the hand holds and discards
// the highest free card.
#include "Room.h"
#include "Rooms.h"
#include "Standin.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <set>

namespace standin::phom {

namespace {

// ----------------------------------------------------------------- cards and melds

/// A card is rank * 4 + suit: ranks 0 to 12 are A, 2 to 10, J, Q and K (the ace low); suits are
/// spades, clubs, diamonds and hearts.
using Card = int;
using Cards = std::vector<Card>;

constexpr int kDeck = 52;
constexpr int kHand = 9;
constexpr std::string_view kRanks = "A23456789TJQK";
constexpr std::string_view kSuits = "scdh";

int rankOf(Card c) { return c / 4; }
int suitOf(Card c) { return c % 4; }
/// The points of a card left in hand: ace 1 to king 13.
int pointsOf(Card c) { return rankOf(c) + 1; }

std::string idOf(Card c) { return {kRanks[std::size_t(rankOf(c))], kSuits[std::size_t(suitOf(c))]}; }

std::optional<Card> cardOf(std::string_view id) {
    if (id.size() != 2) return std::nullopt;
    const auto rank = kRanks.find(char(std::toupper(static_cast<unsigned char>(id[0]))));
    const auto suit = kSuits.find(char(std::tolower(static_cast<unsigned char>(id[1]))));
    if (rank == std::string_view::npos || suit == std::string_view::npos) return std::nullopt;
    return int(rank) * 4 + int(suit);
}

eng::Json idsOf(const Cards& cards) {
    eng::Json out = eng::Json::array();
    for (Card c : cards) out.push_back(idOf(c));
    return out;
}

bool contains(const Cards& cards, Card c) { return std::find(cards.begin(), cards.end(), c) != cards.end(); }

void erase(Cards& cards, Card c) {
    if (auto it = std::find(cards.begin(), cards.end(), c); it != cards.end()) cards.erase(it);
}

/// Three or four cards of one rank, or three or more of one suit in a row (no wrap).
bool isMeld(Cards cards) {
    if (cards.size() < 3) return false;
    std::sort(cards.begin(), cards.end());
    if (std::all_of(cards.begin(), cards.end(), [&](Card c) { return rankOf(c) == rankOf(cards[0]); })) return true;
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (suitOf(cards[i]) != suitOf(cards[0]) || (i && rankOf(cards[i]) != rankOf(cards[i - 1]) + 1)) return false;
    return true;
}

/// Every meld that the cards hold with at most one of `locked` in it.
std::vector<Cards> meldsOf(const Cards& hand, const Cards& locked) {
    std::vector<Cards> out;
    auto fair = [&](const Cards& m) {
        return std::count_if(m.begin(), m.end(), [&](Card c) { return contains(locked, c); }) <= 1;
    };
    std::array<Cards, 13> byRank;
    for (Card c : hand) byRank[std::size_t(rankOf(c))].push_back(c);
    for (const Cards& group : byRank) {
        if (group.size() == 4 && fair(group)) out.push_back(group);
        if (group.size() >= 3)
            for (std::size_t skip = 0; skip < group.size(); ++skip) {
                Cards three;
                for (std::size_t i = 0; i < group.size(); ++i)
                    if (i != skip || group.size() == 3) three.push_back(group[i]);
                if (three.size() == 3 && fair(three)) out.push_back(three);
                if (group.size() == 3) break;
            }
    }
    for (int suit = 0; suit < 4; ++suit)
        for (int start = 0; start < 13; ++start)
            for (int end = start + 2; end < 13; ++end) {
                Cards run;
                for (int r = start; r <= end; ++r) run.push_back(r * 4 + suit);
                if (!std::all_of(run.begin(), run.end(), [&](Card c) { return contains(hand, c); })) break;
                if (fair(run)) out.push_back(run);
            }
    return out;
}

/// The best choice of separate melds: the most cards, then the fewest points left; every locked
/// card must stand in one of them, or there is no choice (none when `mustCover` fails).
struct Partition {
    std::vector<Cards> melds;
    int covered = 0;
    int leftPoints = 0;
};

std::optional<Partition> bestPartition(const Cards& hand, const Cards& locked) {
    const std::vector<Cards> melds = meldsOf(hand, locked);
    std::optional<Partition> best;
    std::vector<Cards> chosen;
    std::set<Card> used;
    const auto consider = [&] {
        if (!std::all_of(locked.begin(), locked.end(), [&](Card c) { return !contains(hand, c) || used.contains(c); }))
            return;
        Partition p{chosen, int(used.size()), 0};
        for (Card c : hand)
            if (!used.contains(c)) p.leftPoints += pointsOf(c);
        if (!best || p.covered > best->covered || (p.covered == best->covered && p.leftPoints < best->leftPoints))
            best = p;
    };
    const std::function<void(std::size_t)> search = [&](std::size_t from) {
        consider();
        for (std::size_t i = from; i < melds.size(); ++i) {
            const Cards& m = melds[i];
            if (std::any_of(m.begin(), m.end(), [&](Card c) { return used.contains(c); })) continue;
            chosen.push_back(m);
            used.insert(m.begin(), m.end());
            search(i + 1);
            for (Card c : m) used.erase(c);
            chosen.pop_back();
        }
    };
    search(0);
    return best;
}

// ----------------------------------------------------------------- the table

constexpr eng::Millis kTurn = 15'000;
/// The first turn waits for the client's deal of 37 cards to land.
constexpr eng::Millis kDealGrace = 4'000;
constexpr std::int64_t kBotThinkMin = 900, kBotThinkMax = 2'000;
/// Discards each player makes in a match; the last of them ends the player's last turn.
constexpr int kPops = 4;
/// Stakes paid for an eat, and for an eat of a player's last discard.
constexpr std::int64_t kEatStakes = 1, kLastEatStakes = 4;
/// Stakes that each loser pays the winner by rank (second, third, fourth), and for no meld.
constexpr std::array<std::int64_t, 3> kRankStakes = {1, 2, 3};
constexpr std::int64_t kMomStakes = 4;
constexpr std::int64_t kFullStakes = 5;

const std::string kDrawOrEat = "phase_draw_or_eat", kPop = "phase_pop", kShowHangPop = "phase_show_hang_pop";

class PhomRoom final : public Room {
public:
    using Room::Room;

    void move(const Request& request) override;

protected:
    [[nodiscard]] bool handRunning() const override { return match_.has_value(); }
    [[nodiscard]] eng::Json session(PlayerId viewer) const override;
    void startHand() override;

private:
    struct Match {
        std::int64_t matchId = 0;
        std::vector<PlayerId> players; // in seat order, from the first player
        std::map<PlayerId, Cards> hands, popped, locks, hung;
        std::map<PlayerId, std::vector<Cards>> shown;
        std::map<PlayerId, int> pops;
        Cards deck;
        PlayerId turn = 0;
        std::string phase;
        eng::Millis turnEnds = 0;
        std::optional<Card> discard; // the latest discard, while it can be eaten
        PlayerId discarder = 0;
    };
    /// What a push says beyond the state: the step that just happened.
    struct Step {
        std::optional<Card> popped;
        bool eaten = false;
        std::optional<Card> drawnBy; // the card drawn, told to the drawer only
        PlayerId drawer = 0;
        std::vector<Cards> newMelds;
        std::optional<std::map<PlayerId, std::vector<Cards>>> shownBefore;
    };

    void deal();
    [[nodiscard]] PlayerId next(PlayerId after) const;
    void beginTurn(PlayerId player, const std::string& phase, eng::Millis length = kTurn);
    void pushChange(const Step& step);
    [[nodiscard]] eng::Json state(PlayerId viewer) const;

    [[nodiscard]] std::string refusal(PlayerId player, const std::string& method, const Request& request) const;
    void draw(PlayerId player);
    void eat(PlayerId player);
    void pop(PlayerId player, Card card);
    void show(PlayerId player, const Cards& cards);
    void hang(PlayerId player, Card card, PlayerId target, int combo);
    void afterTake(PlayerId player, Step step);
    [[nodiscard]] bool canEat(PlayerId player) const;
    [[nodiscard]] std::optional<std::pair<PlayerId, int>> hangTarget(Card card, PlayerId target, int combo) const;
    void autoPlay();
    [[nodiscard]] Card freeCard(PlayerId player) const;
    void finish(PlayerId fullHand, bool tenCards);

    std::optional<Match> match_;
    eng::Owner turnTimers_;
    std::int64_t matches_ = 0;
    PlayerId lastWinner_ = 0;
};

void PhomRoom::deal() {
    Match& m = *match_;
    Cards deck(kDeck);
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), random().engine());
    std::set<Card> used;
    // A fixed deal names the hands by server seat; a seat it leaves out is dealt from the rest.
    if (auto fixed = standin().takeFixedDeal(setup().gameCode)) {
        eng::JsonView given = eng::JsonView(*fixed)["hands"];
        for (PlayerId p : m.players) {
            const std::size_t size = p == m.players.front() ? kHand + 1 : kHand;
            given[seatOf(p)].forEach([&](eng::JsonView id) {
                auto card = cardOf(id.str());
                if (card && m.hands[p].size() < size && used.insert(*card).second) m.hands[p].push_back(*card);
            });
        }
    }
    std::size_t at = 0;
    for (PlayerId p : m.players) {
        const std::size_t size = p == m.players.front() ? kHand + 1 : kHand;
        while (m.hands[p].size() < size && at < deck.size())
            if (used.insert(deck[at++]).second) m.hands[p].push_back(deck[at - 1]);
    }
    for (; at < deck.size(); ++at)
        if (!used.contains(deck[at])) m.deck.push_back(deck[at]);
}

void PhomRoom::startHand() {
    Match m;
    m.matchId = setup().id * 1'000'000 + ++matches_;
    m.players = seatedIds();
    if (auto first = std::find(m.players.begin(), m.players.end(), lastWinner_); first != m.players.end())
        std::rotate(m.players.begin(), first, m.players.end());
    for (PlayerId p : m.players) {
        for (auto* map : {&m.hands, &m.popped, &m.locks, &m.hung}) map->try_emplace(p);
        m.shown.try_emplace(p);
        m.pops[p] = 0;
    }
    match_ = std::move(m);
    deal();
    // The first player holds ten cards and begins by discarding.
    beginTurn(match_->players.front(), kPop, kTurn + kDealGrace);
    pushChange({});
}

PlayerId PhomRoom::next(PlayerId after) const {
    const auto& players = match_->players;
    const auto at = std::size_t(std::find(players.begin(), players.end(), after) - players.begin());
    return players[(at + 1) % players.size()];
}

void PhomRoom::beginTurn(PlayerId player, const std::string& phase, eng::Millis length) {
    match_->turn = player;
    match_->phase = phase;
    match_->turnEnds = clock().now() + length;
    turnTimers_.cancelOwned();
    clock().after(turnTimers_, length, [this] { autoPlay(); });
    if (isBot(player))
        clock().after(turnTimers_, length - kTurn + random().between(kBotThinkMin, kBotThinkMax),
                      [this] { autoPlay(); });
}

eng::Json PhomRoom::state(PlayerId viewer) const {
    const Match& m = *match_;
    auto byPlayer = [](const std::map<PlayerId, Cards>& map) {
        eng::Json out = eng::Json::object();
        for (const auto& [p, cards] : map) out[std::to_string(p)] = idsOf(cards);
        return out;
    };
    eng::Json shown = eng::Json::object();
    for (const auto& [p, melds] : m.shown) {
        eng::Json list = eng::Json::array();
        for (const Cards& meld : melds) list.push_back(idsOf(meld));
        shown[std::to_string(p)] = list;
    }
    const double remaining = double(std::max<eng::Millis>(0, std::min(kTurn, m.turnEnds - clock().now()))) / 1000;
    eng::Json s = {{"matchId", std::to_string(m.matchId)},
                   {"phase", m.phase},
                   {"turnPlayerId", m.turn},
                   {"turnRemainingTime", remaining},
                   {"player_ids", m.players},
                   {"mapPlayerIdToPoppedCards", byPlayer(m.popped)},
                   {"mapPlayerIdToLocks", byPlayer(m.locks)},
                   {"mapPlayerIdToShowedCombos", shown},
                   {"mapPlayerIdToHungCards", byPlayer(m.hung)},
                   {"deckLen", m.deck.size()}};
    if (auto it = m.hands.find(viewer); it != m.hands.end())
        s["mapPlayerIdToHand"] = {{std::to_string(viewer), idsOf(it->second)}};
    return s;
}

eng::Json PhomRoom::session(PlayerId viewer) const {
    eng::Json s = state(viewer);
    // A player who comes back finds the discard that can be eaten.
    if (match_->discard) s["poppedCard"] = idOf(*match_->discard);
    return s;
}

void PhomRoom::pushChange(const Step& step) {
    pushToHumans(pushName("change_game_session"), [&](PlayerId viewer) {
        eng::Json s = state(viewer);
        // The client plays a discard each time it is named, so it is named once.
        if (step.popped) s["poppedCard"] = idOf(*step.popped);
        if (step.eaten) s["isEaten"] = true;
        if (step.drawnBy && viewer == step.drawer) s["drawnCard"] = idOf(*step.drawnBy);
        if (!step.newMelds.empty()) {
            eng::Json melds = eng::Json::array();
            for (const Cards& meld : step.newMelds) melds.push_back(idsOf(meld));
            s["clientShowedCombos"] = melds;
            // The melds just laid down come as the turn player's own, under their banner; the
            // shown melds of everyone follow with the next push.
            eng::Json before = eng::Json::object();
            for (const auto& [p, list] : *step.shownBefore) {
                eng::Json out = eng::Json::array();
                for (const Cards& meld : list) out.push_back(idsOf(meld));
                before[std::to_string(p)] = out;
            }
            s["mapPlayerIdToShowedCombos"] = before;
        }
        return s;
    });
}

// ----------------------------------------------------------------- moves

std::string PhomRoom::refusal(PlayerId player, const std::string& method, const Request& request) const {
    if (!match_) return "err:game_already_end";
    const Match& m = *match_;
    if (!m.hands.contains(player)) return "err:player_not_in_game";
    if (m.turn != player) return "err:not_current_turn";
    // The service's own keys, which the client turns into its texts.
    const bool takes = method == "PhomDrawCard" || method == "PhomEatCard";
    if (takes && m.phase != kDrawOrEat) return "isDrawnOrEaten";
    if (!takes && m.phase == kDrawOrEat) return "haveNotDrawnOrEaten";
    if (method == "PhomEatCard" && !canEat(player)) return "cant_eat_this_card";
    if (method == "PhomShowCombosByUser" || method == "PhomHangCard") {
        if (m.phase != kShowHangPop) return "itIsNotFinalRound";
    }
    if (method == "PhomPopCard") {
        auto card = cardOf(request.data["cardString"].str());
        if (!card || !contains(m.hands.at(player), *card)) return "err:no_cards_like_that";
        if (contains(m.locks.at(player), *card)) return "cant_pop_this_card";
    }
    return "";
}

void PhomRoom::move(const Request& request) {
    const PlayerId player = request.player->id;
    const std::string& method = request.method;
    if (const std::string why = refusal(player, method, request); !why.empty()) return standin().refuse(request, why);
    if (method == "PhomDrawCard") {
        standin().reply(request, eng::Json::object());
        return draw(player);
    }
    if (method == "PhomEatCard") {
        standin().reply(request, eng::Json::object());
        return eat(player);
    }
    if (method == "PhomPopCard") {
        standin().reply(request, eng::Json::object());
        return pop(player, *cardOf(request.data["cardString"].str()));
    }
    if (method == "PhomShowCombosByUser") {
        Cards cards;
        bool readable = true;
        request.data["cardsToShow"].forEach([&](eng::JsonView id) {
            auto card = cardOf(id.str());
            readable = readable && card && contains(match_->hands[player], *card) && !contains(cards, *card);
            if (card) cards.push_back(*card);
        });
        if (!readable || cards.empty() || !match_->shown[player].empty())
            return standin().refuse(request, "dont_have_legal_way_to_show_these_combos");
        // The cards must split into melds that hold every eaten card still in hand.
        auto split = bestPartition(cards, match_->locks[player]);
        const bool locksIn = std::all_of(match_->locks[player].begin(), match_->locks[player].end(), [&](Card c) {
            return !contains(match_->hands[player], c) || contains(cards, c);
        });
        if (!split || split->covered != int(cards.size()) || !locksIn)
            return standin().refuse(request, "dont_have_legal_way_to_show_these_combos");
        standin().reply(request, eng::Json::object());
        return show(player, cards);
    }
    if (method == "PhomHangCard") {
        auto card = cardOf(request.data["cardString"].str());
        if (!card || !contains(match_->hands[player], *card) || contains(match_->locks[player], *card))
            return standin().refuse(request, "err:no_cards_like_that");
        auto target = hangTarget(*card, request.data["targetPlayerId"].i64(-1), request.data["comboId"].i32(-1));
        if (match_->shown[player].empty()) return standin().refuse(request, "you_dont_have_combos");
        if (!target) return standin().refuse(request, "cant_hang_the_card_to_the_combo");
        standin().reply(request, eng::Json::object());
        return hang(player, *card, target->first, target->second);
    }
}

bool PhomRoom::canEat(PlayerId player) const {
    const Match& m = *match_;
    if (!m.discard || m.discarder == player) return false;
    Cards hand = m.hands.at(player);
    hand.push_back(*m.discard);
    Cards locked = m.locks.at(player);
    locked.push_back(*m.discard);
    // The eaten card must join a meld, and every eaten card must still find one.
    auto split = bestPartition(hand, locked);
    return split.has_value();
}

void PhomRoom::draw(PlayerId player) {
    Match& m = *match_;
    if (m.deck.empty()) {
        if (canEat(player)) return eat(player);
        beginTurn(player, m.pops[player] == kPops - 1 ? kShowHangPop : kPop);
        return pushChange({});
    }
    const Card card = m.deck.back();
    m.deck.pop_back();
    m.hands[player].push_back(card);
    m.discard.reset();
    afterTake(player, Step{.drawnBy = card, .drawer = player});
}

void PhomRoom::eat(PlayerId player) {
    Match& m = *match_;
    const Card card = *m.discard;
    const PlayerId from = m.discarder;
    erase(m.popped[from], card);
    m.hands[player].push_back(card);
    m.locks[player].push_back(card);
    m.discard.reset();
    const std::int64_t stakes = m.pops[from] >= kPops ? kLastEatStakes : kEatStakes;
    const std::int64_t paid = transfer(from, player, stakes * setup().requirement);
    pushToHumans("PhomNotifyMoneyEatCard", [&](PlayerId) {
        return eng::Json{{std::to_string(player), paid}, {std::to_string(from), -paid}};
    });
    afterTake(player, Step{.eaten = true});
}

void PhomRoom::afterTake(PlayerId player, Step step) {
    Match& m = *match_;
    const Cards& hand = m.hands[player];
    if (auto split = bestPartition(hand, m.locks[player]); split && split->covered >= int(hand.size()) - 1) {
        const bool ten = split->covered == int(hand.size());
        const Card free = ten ? -1 : *std::find_if(hand.begin(), hand.end(), [&](Card c) {
            return std::none_of(split->melds.begin(), split->melds.end(),
                                [&](const Cards& mm) { return contains(mm, c); });
        });
        if (ten || !contains(m.locks[player], free)) return finish(player, ten);
    }
    beginTurn(player, m.pops[player] == kPops - 1 ? kShowHangPop : kPop);
    pushChange(step);
}

void PhomRoom::pop(PlayerId player, Card card) {
    Match& m = *match_;
    erase(m.hands[player], card);
    m.popped[player].push_back(card);
    ++m.pops[player];
    m.discard = card;
    m.discarder = player;
    const bool over = std::all_of(m.players.begin(), m.players.end(), [&](PlayerId p) { return m.pops[p] >= kPops; });
    if (over) {
        turnTimers_.cancelOwned();
        return finish(0, false);
    }
    beginTurn(next(player), kDrawOrEat);
    pushChange(Step{.popped = card});
}

void PhomRoom::show(PlayerId player, const Cards& cards) {
    Match& m = *match_;
    Step step;
    step.shownBefore = m.shown;
    step.newMelds = bestPartition(cards, m.locks[player])->melds;
    for (Card c : cards) erase(m.hands[player], c);
    m.shown[player] = step.newMelds;
    pushChange(step);
}

std::optional<std::pair<PlayerId, int>> PhomRoom::hangTarget(Card card, PlayerId target, int combo) const {
    for (const auto& [owner, melds] : match_->shown)
        for (int i = 0; i < int(melds.size()); ++i) {
            if ((target != -1 && owner != target) || (combo != -1 && i != combo)) continue;
            Cards grown = melds[std::size_t(i)];
            grown.push_back(card);
            if (isMeld(grown)) return std::pair{owner, i};
        }
    return std::nullopt;
}

void PhomRoom::hang(PlayerId player, Card card, PlayerId target, int combo) {
    Match& m = *match_;
    erase(m.hands[player], card);
    m.shown[target][std::size_t(combo)].push_back(card);
    m.hung[player].push_back(card);
    pushChange({});
}

Card PhomRoom::freeCard(PlayerId player) const {
    const Match& m = *match_;
    const Cards& hand = m.hands.at(player);
    const Cards& locked = m.locks.at(player);
    const auto split = bestPartition(hand, locked);
    auto inMeld = [&](Card c) {
        return split && std::any_of(split->melds.begin(), split->melds.end(),
                                    [&](const Cards& meld) { return contains(meld, c); });
    };
    // The highest card outside the melds; a card of a meld only when nothing else may go.
    std::optional<Card> pick;
    for (bool fromMelds : {false, true})
        for (Card c : hand)
            if (!contains(locked, c) && inMeld(c) == fromMelds && (!pick || pointsOf(c) > pointsOf(*pick))) {
                if (!pick || !fromMelds) pick = c;
            }
    return pick.value_or(hand.back());
}

/// What a bot does now, and what the time running out does for anyone. Draw or eat (a bot eats when
/// it can, one time in two); on the last turn lay down what the hand holds and hang what fits, a
/// step at a time for a bot; then discard the highest free card.
void PhomRoom::autoPlay() {
    if (!match_) return;
    Match& m = *match_;
    const PlayerId player = m.turn;
    const bool bot = isBot(player);
    auto again = [&] {
        if (bot) clock().after(turnTimers_, random().between(kBotThinkMin, kBotThinkMax), [this] { autoPlay(); });
        return bot;
    };
    if (m.phase == kDrawOrEat) {
        if ((bot || m.deck.empty()) && canEat(player) && (m.deck.empty() || random().between(0, 1) == 0))
            eat(player);
        else
            draw(player); // the next phase schedules the bot's next step
        return;
    }
    if (m.phase == kShowHangPop) {
        if (m.shown[player].empty())
            if (auto split = bestPartition(m.hands[player], m.locks[player]); split && !split->melds.empty()) {
                Cards cards;
                for (const Cards& meld : split->melds) cards.insert(cards.end(), meld.begin(), meld.end());
                show(player, cards);
                if (again()) return;
            }
        if (!m.shown[player].empty())
            for (Card c : Cards(m.hands[player])) {
                auto target = hangTarget(c, -1, -1);
                if (!target || contains(m.locks[player], c) || m.hands[player].size() <= 1) continue;
                hang(player, c, target->first, target->second);
                if (again()) return;
            }
    }
    pop(player, freeCard(player));
}

void PhomRoom::finish(PlayerId fullHand, bool tenCards) {
    turnTimers_.cancelOwned();
    Match& m = *match_;
    std::map<PlayerId, std::int64_t> change;
    const std::int64_t stake = setup().requirement;
    PlayerId winner = fullHand;
    eng::Json instant = eng::Json::array();
    if (fullHand) {
        const auto full = bestPartition(m.hands[fullHand], m.locks[fullHand]);
        for (const Cards& meld : full->melds) instant.push_back(idsOf(meld));
        for (PlayerId p : m.players)
            if (p != fullHand) {
                const std::int64_t paid = transfer(p, fullHand, kFullStakes * stake);
                change[p] -= paid;
                change[fullHand] += paid;
            }
    } else {
        // Fewest points first; a player who laid down nothing (móm) comes after everyone.
        std::vector<PlayerId> order = m.players;
        auto points = [&](PlayerId p) {
            int sum = 0;
            for (Card c : m.hands[p]) sum += pointsOf(c);
            return sum;
        };
        std::stable_sort(order.begin(), order.end(), [&](PlayerId a, PlayerId b) {
            const bool momA = m.shown[a].empty(), momB = m.shown[b].empty();
            if (momA != momB) return !momA;
            return points(a) < points(b);
        });
        winner = order.front();
        for (std::size_t i = 1; i < order.size(); ++i) {
            const std::int64_t stakes =
                m.shown[order[i]].empty() ? kMomStakes : kRankStakes[std::min<std::size_t>(i - 1, 2)];
            const std::int64_t paid = transfer(order[i], winner, stakes * stake);
            change[order[i]] -= paid;
            change[winner] += paid;
        }
    }
    eng::Json results = eng::Json::array();
    eng::Json hands = eng::Json::object();
    for (PlayerId p : m.players) {
        results.push_back({{"id", p}, {"FinishedMoney", balance(p)}, {"EndMatchWinningMoney", change[p]}});
        hands[std::to_string(p)] = idsOf(m.hands[p]);
    }
    lastWinner_ = winner;
    const std::optional<Card> last = fullHand ? std::nullopt : m.discard;
    pushToHumans(pushName("change_game_session"), [&](PlayerId viewer) {
        eng::Json s = state(viewer);
        s["results"] = results;
        s["mapPlayerIdToHand"] = hands;
        s["isSomeoneHas9FullCombos"] = fullHand && !tenCards;
        s["isSomeoneHas10FullCombos"] = fullHand && tenCards;
        s["isNoDrawsWin"] = false;
        if (fullHand) s["instantWinHand"] = instant;
        if (last) s["poppedCard"] = idOf(*last);
        return s;
    });
    match_.reset();
    handOver();
}

const RegisterRoomGame kPhom({
    .codes = {"phom", "phomSolo"},
    .moves = {"PhomDrawCard", "PhomEatCard", "PhomPopCard", "PhomHangCard", "PhomShowCombosByUser"},
    .seats = [](const std::string& code) { return code == "phomSolo" ? 2 : 4; },
    .make = makeRoom<PhomRoom>,
});

} // namespace

} // namespace standin::phom
