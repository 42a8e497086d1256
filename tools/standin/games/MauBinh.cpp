// Mậu Binh at the stand-in's tables: real shuffled deals of 13 cards, 55 s to arrange them into rows
// of 3, 5 and 5 (uploads, hand-ins and arranging again), bots that arrange greedily, white wins
// found in the deal, and the settlement row by row between every two players with the bonuses of
// strong rows, fouls, three-row wins (sập hầm), sweeps of the whole table (sập làng) and the compare
// of aces.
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

namespace standin::maubinh {

namespace {

// ----------------------------------------------------------------- cards

// Ranks 2 to 14, the ace high, are the places 0 to 12 of the order.
constexpr std::size_t kHand = 13, kTop = 3, kRow = 5;
constexpr int kAceRank = 14;
constexpr SpacedCards kSpaced({"2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a"});

int rankOf(Card c) { return c / 4 + 2; }
int suitOf(Card c) { return c % 4; }
bool isRed(Card c) { return suitOf(c) >= 2; }

eng::Json idsOf(const Cards& cards) { return kSpaced.ids(cards); }

// ----------------------------------------------------------------- rows

/// Hand classes of a row, weakest first.
enum Class { HighCard, OnePair, TwoPairs, Trips, Straight, Flush, FullHouse, Quads, StraightFlush };

/// A row's strength as one number: the class, then up to five ranks of four bits each, so that a
/// stronger row is a larger number. A three-card row counts only pairs and trips.
struct Strength {
    Class kind = HighCard;
    std::int64_t value = 0;
};

Strength strengthOf(const Cards& row) {
    std::array<int, 15> count{};
    for (Card c : row) ++count[std::size_t(rankOf(c))];
    // Ranks ordered by how many of them, then by rank: the order in which they break ties.
    std::vector<int> ranks;
    for (int r = kAceRank; r >= 2; --r)
        if (count[std::size_t(r)]) ranks.push_back(r);
    std::stable_sort(ranks.begin(), ranks.end(),
                     [&](int a, int b) { return count[std::size_t(a)] > count[std::size_t(b)]; });
    const int most = count[std::size_t(ranks.front())];
    const int second = ranks.size() > 1 ? count[std::size_t(ranks[1])] : 0;
    Class kind = most == 4   ? Quads
                 : most == 3 ? (second == 2 ? FullHouse : Trips)
                 : most == 2 ? (second == 2 ? TwoPairs : OnePair)
                             : HighCard;
    if (row.size() == kRow && ranks.size() == kRow) {
        const bool flush =
            std::all_of(row.begin(), row.end(), [&](Card c) { return suitOf(c) == suitOf(row.front()); });
        const bool wheel = ranks.front() == kAceRank && ranks[1] == 5;
        const bool straight = ranks.front() - ranks.back() == 4 || wheel;
        if (wheel) ranks = {5, 4, 3, 2, 1};
        kind = straight && flush ? StraightFlush : flush ? Flush : straight ? Straight : HighCard;
    }
    std::int64_t value = kind;
    for (std::size_t i = 0; i < kRow; ++i) value = value * 16 + (i < ranks.size() ? ranks[i] : 0);
    return {kind, value};
}

/// Whether the rows (top, middle, bottom) keep their order: each strictly weaker than the one below.
bool fouled(const std::array<Cards, 3>& rows) {
    const Strength top = strengthOf(rows[0]), middle = strengthOf(rows[1]), bottom = strengthOf(rows[2]);
    // A three-card row counts its ranks against the middle's first three.
    auto topAgainst = [](const Strength& s) { return s.value >> 8; };
    return topAgainst(top) >= topAgainst(middle) || middle.value >= bottom.value;
}

/// The chi that winning a row with this class is worth: the strong rows pay more.
std::int64_t rowChi(int row, Class kind) {
    if (row == 0) return kind == Trips ? 3 : 1;
    if (row == 1) return kind == StraightFlush ? 10 : kind == Quads ? 8 : kind == FullHouse ? 2 : 1;
    return kind == StraightFlush ? 5 : kind == Quads ? 4 : 1;
}

std::array<Cards, 3> split(const Cards& thirteen) {
    return {Cards(thirteen.begin(), thirteen.begin() + kTop), Cards(thirteen.begin() + kTop, thirteen.begin() + 8),
            Cards(thirteen.begin() + 8, thirteen.end())};
}

/// The best five of `cards`, by index, and the rest.
std::pair<Cards, Cards> bestFive(const Cards& cards) {
    const int n = int(cards.size());
    std::int64_t best = -1;
    std::array<int, kRow> pick{};
    std::array<int, kRow> idx{};
    for (idx[0] = 0; idx[0] < n; ++idx[0])
        for (idx[1] = idx[0] + 1; idx[1] < n; ++idx[1])
            for (idx[2] = idx[1] + 1; idx[2] < n; ++idx[2])
                for (idx[3] = idx[2] + 1; idx[3] < n; ++idx[3])
                    for (idx[4] = idx[3] + 1; idx[4] < n; ++idx[4]) {
                        Cards five;
                        for (int i : idx) five.push_back(cards[std::size_t(i)]);
                        const std::int64_t v = strengthOf(five).value;
                        if (v > best) best = v, pick = idx;
                    }
    Cards chosen, rest;
    for (int i = 0; i < n; ++i)
        (std::find(pick.begin(), pick.end(), i) != pick.end() ? chosen : rest).push_back(cards[std::size_t(i)]);
    return {chosen, rest};
}

/// A bot's arrangement: the strongest five at the bottom, the strongest of the rest in the middle.
Cards arrange(const Cards& hand) {
    auto [bottom, rest] = bestFive(hand);
    auto [middle, top] = bestFive(rest);
    Cards out = top;
    out.insert(out.end(), middle.begin(), middle.end());
    out.insert(out.end(), bottom.begin(), bottom.end());
    return out;
}

// ----------------------------------------------------------------- white wins

struct WhiteWin {
    const char* type;
    std::int64_t chi;
};

/// Whether the rank counts split into runs of 3, 5 and 5 (an ace may end a run low or high).
bool threeStraights(std::array<int, 15> count, std::vector<int> lengths) {
    if (lengths.empty()) return true;
    const int length = lengths.back();
    lengths.pop_back();
    // Rank 1 stands for the ace played low.
    for (int start = 1; start + length - 1 <= kAceRank; ++start) {
        auto has = [&](int r) { return count[std::size_t(r == 1 ? kAceRank : r)] > 0; };
        bool ok = true;
        for (int r = start; r < start + length && ok; ++r) ok = has(r);
        if (!ok) continue;
        for (int r = start; r < start + length; ++r) --count[std::size_t(r == 1 ? kAceRank : r)];
        if (threeStraights(count, lengths)) return true;
        for (int r = start; r < start + length; ++r) ++count[std::size_t(r == 1 ? kAceRank : r)];
    }
    return false;
}

/// Whether the suits split into flushes of 3, 5 and 5.
bool threeFlushes(const Cards& hand) {
    std::array<int, 4> suits{};
    for (Card c : hand) ++suits[std::size_t(suitOf(c))];
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            for (int c = 0; c < 4; ++c) {
                std::array<int, 4> need{};
                need[std::size_t(a)] += int(kTop);
                need[std::size_t(b)] += int(kRow);
                need[std::size_t(c)] += int(kRow);
                if (need == suits) return true;
            }
    return false;
}

/// The white win that a dealt hand holds, the strongest first; none for an ordinary hand.
std::optional<WhiteWin> whiteWinOf(const Cards& hand) {
    std::array<int, 15> count{};
    for (Card c : hand) ++count[std::size_t(rankOf(c))];
    const int distinct = int(std::count_if(count.begin(), count.end(), [](int n) { return n > 0; }));
    const bool oneSuit = std::all_of(hand.begin(), hand.end(), [&](Card c) { return suitOf(c) == suitOf(hand[0]); });
    const int red = int(std::count_if(hand.begin(), hand.end(), isRed));
    int pairs = 0, trips = 0;
    for (int n : count) {
        pairs += n / 2;
        trips += n >= 3 ? 1 : 0;
    }
    const int exactPairs = int(std::count(count.begin(), count.end(), 2));
    const int exactTrips = int(std::count(count.begin(), count.end(), 3));
    if (distinct == 13 && oneSuit) return WhiteWin{"dragon_rolling_straight", 72};
    if (distinct == 13) return WhiteWin{"dragon_straight", 36};
    if (red == 13 || red == 0) return WhiteWin{"same_color", 24};
    if (red == 12 || red == 1) return WhiteWin{"12_same_color", 12};
    if (exactPairs == 5 && exactTrips == 1) return WhiteWin{"5_pair_1_three_of_a_kind", 8};
    if (trips >= 4) return WhiteWin{"4_three_of_a_kind", 8};
    if (pairs >= 6) return WhiteWin{"6_pair", 6};
    if (threeFlushes(hand)) return WhiteWin{"3_flush", 6};
    if (threeStraights(count, {5, 5, 3})) return WhiteWin{"3_straight", 6};
    return std::nullopt;
}

// ----------------------------------------------------------------- the table

constexpr eng::Millis kArrange = 55'000;
/// What the server waits beyond the arranging time for hand-ins on their way.
constexpr eng::Millis kGrace = 1'500;
/// Once everyone has handed in, the hand is settled this much later, unless someone arranges again.
constexpr eng::Millis kAllIn = 3'000;
constexpr std::int64_t kBotThinkMin = 9'000, kBotThinkMax = 30'000;
/// The results of a hand show this long before the next one is counted down.
constexpr eng::Millis kRevealPause = 12'000;
constexpr std::int64_t kFoulRows = 1;
/// Players it takes for a sweep of the whole table.
constexpr std::size_t kSweepPlayers = 4;

struct Versus {
    std::array<std::int64_t, 3> rows{}; // top, middle, bottom
    std::int64_t c = 0, la = 0, a = 0, white = 0, aces = 0;
    [[nodiscard]] std::int64_t total() const { return rows[0] + rows[1] + rows[2] + c + la + a + white + aces; }
};

class MauBinhRoom final : public Room {
public:
    using Room::Room;

    void move(const Request& request) override;

protected:
    [[nodiscard]] bool handRunning() const override { return hand_.has_value(); }
    [[nodiscard]] eng::Json session(PlayerId viewer) const override;
    void startHand() override;

private:
    struct Seat {
        Cards dealt;
        Cards arranged;
        bool finished = false;
        std::optional<WhiteWin> white;
    };
    struct Hand {
        std::int64_t matchId = 0;
        std::vector<PlayerId> players; // in seat order
        std::map<PlayerId, Seat> seats;
        eng::Millis started = 0;
    };

    void deal(Hand& hand);
    void pushChange();
    void checkAllIn();
    void finish();
    [[nodiscard]] eng::Json playersData() const;
    [[nodiscard]] std::optional<Cards> readArrangement(PlayerId player, eng::JsonView rows) const;
    [[nodiscard]] std::map<PlayerId, std::map<PlayerId, Versus>> compareAll() const;
    [[nodiscard]] Versus compare(PlayerId p, PlayerId q) const;

    std::optional<Hand> hand_;
    /// The deadline, the bots' hand-ins and the settling once all are in, ended with the hand.
    eng::Owner handTimers_;
    eng::Owner allInTimer_;
    std::int64_t hands_ = 0;
};

void MauBinhRoom::deal(Hand& hand) {
    for (auto& [p, cards] : dealHands(hand.players, kHand, kSpaced)) hand.seats[p].dealt = std::move(cards);
    for (PlayerId p : hand.players) {
        Seat& seat = hand.seats[p];
        seat.arranged = isBot(p) ? arrange(seat.dealt) : seat.dealt;
        seat.white = whiteWinOf(seat.dealt);
        // A white win is settled by its cards: there is nothing to hand in.
        seat.finished = seat.white.has_value();
    }
}

void MauBinhRoom::startHand() {
    Hand hand;
    hand.matchId = setup().id * 1'000'000 + ++hands_;
    hand.players = seatedIds();
    hand.started = clock().now();
    deal(hand);
    hand_ = std::move(hand);
    pushToHumans(pushName("start_game_session"), [](PlayerId) { return eng::Json::object(); });
    pushChange();
    clock().after(handTimers_, kArrange + kGrace, [this] { finish(); });
    for (PlayerId p : hand_->players)
        if (isBot(p) && !hand_->seats[p].finished)
            clock().after(handTimers_, random().between(kBotThinkMin, kBotThinkMax), [this, p] {
                hand_->seats[p].finished = true;
                pushChange();
                checkAllIn();
            });
}

eng::Json MauBinhRoom::playersData() const {
    const eng::Millis left = std::max<eng::Millis>(0, kArrange - (clock().now() - hand_->started));
    eng::Json out = eng::Json::array();
    for (PlayerId p : hand_->players)
        out.push_back(
            {{"id", p}, {"finish_organizing_cards", hand_->seats.at(p).finished}, {"turn_time", left / 1000}});
    return out;
}

eng::Json MauBinhRoom::session(PlayerId viewer) const {
    const Hand& h = *hand_;
    eng::Json s = {{"matchId", h.matchId},
                   {"players_id", h.players},
                   {"players_data", playersData()},
                   {"remainingDuration", std::max<eng::Millis>(0, kArrange - (clock().now() - h.started)) / 1000}};
    if (auto it = h.seats.find(viewer); it != h.seats.end()) {
        const Seat& seat = it->second;
        s["cards"] = idsOf(seat.dealt);
        const auto rows = split(seat.arranged);
        s["cards_data"] = {{"top", idsOf(rows[0])}, {"middle", idsOf(rows[1])}, {"bottom", idsOf(rows[2])}};
        s["white_win_type"] = seat.white ? seat.white->type : "";
    }
    return s;
}

void MauBinhRoom::pushChange() {
    pushToHumans(pushName("change_game_session"), [this](PlayerId viewer) { return session(viewer); });
}

std::optional<Cards> MauBinhRoom::readArrangement(PlayerId player, eng::JsonView rows) const {
    Cards out;
    bool readable = true;
    for (auto [name, size] : {std::pair{"top", kTop}, std::pair{"middle", kRow}, std::pair{"bottom", kRow}}) {
        readable = readable && rows[name].isArray() && rows[name].size() == size;
        rows[name].forEach([&](eng::JsonView id) {
            auto card = kSpaced.card(id.str());
            readable = readable && card;
            if (card) out.push_back(*card);
        });
    }
    Cards mine = hand_->seats.at(player).dealt, given = out;
    std::sort(mine.begin(), mine.end());
    std::sort(given.begin(), given.end());
    if (!readable || mine != given) return std::nullopt;
    return out;
}

void MauBinhRoom::move(const Request& request) {
    const PlayerId player = request.player->id;
    if (!hand_) return standin().refuse(request, "err:game_already_end");
    auto it = hand_->seats.find(player);
    if (it == hand_->seats.end()) return standin().refuse(request, "err:player_not_in_game");
    Seat& seat = it->second;
    if (seat.white) return standin().refuse(request, "err:game_already_end");
    if (request.method == "maubinh_start_organize_cards_again") {
        if (!seat.finished) return standin().refuse(request, "err:wrong_phase");
        seat.finished = false;
        allInTimer_.cancelOwned();
        standin().reply(request, eng::Json::object());
        return pushChange();
    }
    if (seat.finished) return standin().refuse(request, "err:wrong_phase");
    auto cards = readArrangement(player, request.data["cards_data"]);
    if (!cards) return standin().refuse(request, "err:invalid_cards_data");
    seat.arranged = *cards;
    standin().reply(request, eng::Json::object());
    if (request.method != "maubinh_finish_organize_cards") return;
    seat.finished = true;
    pushChange();
    checkAllIn();
}

void MauBinhRoom::checkAllIn() {
    for (const auto& [p, seat] : hand_->seats)
        if (!seat.finished) return;
    allInTimer_.cancelOwned();
    clock().after(allInTimer_, kAllIn, [this] { finish(); });
}

Versus MauBinhRoom::compare(PlayerId p, PlayerId q) const {
    const Seat& me = hand_->seats.at(p);
    const Seat& them = hand_->seats.at(q);
    Versus v;
    if (me.white || them.white) {
        const std::int64_t mine = me.white ? me.white->chi : 0, theirs = them.white ? them.white->chi : 0;
        v.white = mine > theirs ? mine : mine < theirs ? -theirs : 0;
        return v;
    }
    const auto mineRows = split(me.arranged), theirRows = split(them.arranged);
    const bool iFoul = fouled(mineRows), theyFoul = fouled(theirRows);
    if (iFoul && theyFoul) return v;
    int won = 0, lost = 0;
    for (int row = 0; row < 3; ++row) {
        const Strength a = strengthOf(mineRows[std::size_t(row)]), b = strengthOf(theirRows[std::size_t(row)]);
        if (theyFoul || (!iFoul && a.value > b.value)) {
            v.rows[std::size_t(row)] = theyFoul ? kFoulRows : rowChi(row, a.kind);
            ++won;
        } else if (iFoul || b.value > a.value) {
            v.rows[std::size_t(row)] = iFoul ? -kFoulRows : -rowChi(row, b.kind);
            ++lost;
        }
    }
    // Three rows won over one opponent pay twice.
    if (won == 3 || lost == 3) v.c = v.rows[0] + v.rows[1] + v.rows[2];
    return v;
}

std::map<PlayerId, std::map<PlayerId, Versus>> MauBinhRoom::compareAll() const {
    std::map<PlayerId, std::map<PlayerId, Versus>> out;
    const auto& players = hand_->players;
    for (PlayerId p : players)
        for (PlayerId q : players)
            if (p != q) out[p][q] = compare(p, q);
    // A player who wins all three rows against every one of three opponents takes it all twice more.
    if (players.size() == kSweepPlayers)
        for (PlayerId p : players) {
            const bool sweeps = std::all_of(players.begin(), players.end(), [&](PlayerId q) {
                return q == p || (out[p][q].c > 0 && out[p][q].white == 0);
            });
            if (!sweeps) continue;
            for (PlayerId q : players) {
                if (q == p) continue;
                const std::int64_t doubled = out[p][q].rows[0] + out[p][q].rows[1] + out[p][q].rows[2] + out[p][q].c;
                out[p][q].a = doubled;
                out[q][p].la = -doubled;
            }
        }
    // The compare of aces, between the players without a white win: each ace more is one chi.
    auto aces = [&](PlayerId p) {
        const Cards& c = hand_->seats.at(p).dealt;
        return std::int64_t(std::count_if(c.begin(), c.end(), [](Card x) { return rankOf(x) == kAceRank; }));
    };
    for (PlayerId p : players)
        for (PlayerId q : players)
            if (p != q && !hand_->seats.at(p).white && !hand_->seats.at(q).white) out[p][q].aces = aces(p) - aces(q);
    return out;
}

void MauBinhRoom::finish() {
    handTimers_.cancelOwned();
    allInTimer_.cancelOwned();
    const auto versus = compareAll();
    const std::int64_t stake = setup().requirement;
    std::map<PlayerId, std::int64_t> change;
    const auto& players = hand_->players;
    for (std::size_t i = 0; i < players.size(); ++i)
        for (std::size_t j = i + 1; j < players.size(); ++j) {
            const PlayerId p = players[i], q = players[j];
            const std::int64_t chi = versus.at(p).at(q).total();
            const std::int64_t paid = chi > 0 ? transfer(q, p, chi * stake) : transfer(p, q, -chi * stake);
            change[p] += chi > 0 ? paid : -paid;
            change[q] += chi > 0 ? -paid : paid;
        }
    eng::Json results = eng::Json::array();
    for (PlayerId p : players) {
        const Seat& seat = hand_->seats.at(p);
        const auto rows = split(seat.arranged);
        eng::Json byRow = {
            {"top", eng::Json::object()}, {"middle", eng::Json::object()}, {"bottom", eng::Json::object()}};
        eng::Json second = eng::Json::object();
        std::int64_t multiplier = 0, ace = 0, aceChange = 0;
        bool inAces = false;
        for (const auto& [q, v] : versus.at(p)) {
            const std::string key = std::to_string(q);
            const char* names[3] = {"top", "middle", "bottom"};
            for (std::size_t r = 0; r < 3; ++r) byRow[names[r]][key] = {{"multiplier", v.rows[r]}};
            second[key] = {{"top", v.rows[0]}, {"middle", v.rows[1]}, {"bottom", v.rows[2]},
                           {"c", v.c},         {"la", v.la},          {"a", v.a}};
            multiplier += v.total();
            ace += v.aces;
            inAces = inAces || (!seat.white && !hand_->seats.at(q).white);
        }
        aceChange = ace * stake;
        results.push_back({{"id", p},
                           {"white_win_type", seat.white ? seat.white->type : ""},
                           {"result_type", seat.white ? "white_win" : "normal"},
                           {"organized_cards_data",
                            {{"top", idsOf(rows[0])}, {"middle", idsOf(rows[1])}, {"bottom", idsOf(rows[2])}}},
                           {"compare_data", byRow},
                           {"compare_data_2", second},
                           {"multiplier", multiplier},
                           {"ace_multiplier", inAces ? ace : 0},
                           {"ace_change", inAces ? aceChange : 0},
                           {"change", change[p]},
                           {"money", balance(p)}});
    }
    const eng::Json data = {{"matchId", hand_->matchId}, {"results", results}, {"players_data", playersData()}};
    hand_.reset();
    pushToHumans(pushName("finish_game_session"), [&](PlayerId) { return data; });
    handOver(kRevealPause);
}

const RegisterRoomGame kMauBinh({
    .codes = {"maubinh"},
    .moves = {"maubinh_upload_cards", "maubinh_finish_organize_cards", "maubinh_start_organize_cards_again"},
    .seats = [](const std::string&) { return 4; },
    .make = makeRoom<MauBinhRoom>,
});

} // namespace

} // namespace standin::maubinh
