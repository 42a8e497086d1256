#pragma once

// What the card mini slots of the stand-in share: cards in the compact form of the wire ("Ah", "Tc"),
// the draws from a deck, the hands that pay, the dated rounds of their histories and the jackpot of a
// stake.
#include "Catalogue.h"
#include "Standin.h"

#include "engine/core/Json.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace standin::cardslots {

/// Ranks 2 to 14 (the ace high) and suits 0 to 3 (s, h, d, c).
struct Card {
    int rank = 2;
    int suit = 0;
    [[nodiscard]] std::string code() const {
        static constexpr const char* kRanks = "23456789TJQKA";
        static constexpr const char* kSuits = "shdc";
        return {kRanks[rank - 2], kSuits[suit]};
    }
    /// A card from its compact code, either case; none for no card.
    static std::optional<Card> parse(const std::string& code) {
        if (code.size() != 2) return std::nullopt;
        static const std::string kRanks = "23456789TJQKA", kSuits = "shdc";
        const auto r = kRanks.find(char(std::toupper(static_cast<unsigned char>(code[0]))));
        const auto s = kSuits.find(char(std::tolower(static_cast<unsigned char>(code[1]))));
        if (r == std::string::npos || s == std::string::npos) return std::nullopt;
        return Card{int(r) + 2, int(s)};
    }
};

/// `count` different cards of the deck (`baCay`: 2 to 9 and the ace only), or a test's fixed cards.
inline std::vector<Card> draw(Standin& s, const std::string& game, int count, bool baCay) {
    if (auto fixed = s.takeFixedDeal(game)) {
        std::vector<Card> cards;
        eng::JsonView(*fixed)["cards"].forEach([&](eng::JsonView v) {
            if (auto c = Card::parse(v.str())) cards.push_back(*c);
        });
        if (int(cards.size()) == count) return cards;
    }
    std::vector<Card> deck;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 2; rank <= 14; ++rank)
            if (!baCay || rank <= 9 || rank == 14) deck.push_back({rank, suit});
    std::vector<Card> cards;
    for (int i = 0; i < count; ++i) {
        const auto at = std::size_t(s.random().between(0, std::int64_t(deck.size()) - 1));
        cards.push_back(deck[at]);
        deck.erase(deck.begin() + std::ptrdiff_t(at));
    }
    return cards;
}

/// The reels' entries of a result: one list per reel holding the card of its middle row.
inline eng::Json reelsOf(const std::vector<Card>& cards) {
    eng::Json reels = eng::Json::array();
    for (const Card& c : cards) reels.push_back(eng::Json::array({c.code()}));
    return reels;
}

inline bool flush(const std::vector<Card>& cards) {
    return std::all_of(cards.begin(), cards.end(), [&](const Card& c) { return c.suit == cards[0].suit; });
}

/// Consecutive ranks, the ace counting low or high.
inline bool straight(const std::vector<Card>& cards) {
    std::vector<int> ranks;
    for (const Card& c : cards) ranks.push_back(c.rank);
    std::sort(ranks.begin(), ranks.end());
    if (std::adjacent_find(ranks.begin(), ranks.end()) != ranks.end()) return false;
    if (ranks.back() - ranks.front() == int(ranks.size()) - 1) return true;
    if (ranks.back() != 14) return false;
    ranks.pop_back();
    ranks.insert(ranks.begin(), 1);
    return ranks.back() - ranks.front() == int(ranks.size()) - 1;
}

/// How many cards of each rank, most first.
inline std::vector<int> groups(const std::vector<Card>& cards) {
    std::map<int, int> counts;
    for (const Card& c : cards) ++counts[c.rank];
    std::vector<int> out;
    for (auto [rank, n] : counts) out.push_back(n);
    std::sort(out.rbegin(), out.rend());
    return out;
}

/// The value of a jackpot of the catalogue now, or 0.
inline std::int64_t jackpotValue(Standin& s, const std::string& code) {
    std::int64_t pot = 0;
    eng::JsonView(Catalogue::jackpots(s.clock().now()))["results"].forEach([&](eng::JsonView j) {
        if (j["code"].str() == code) pot = j["value"].i64();
    });
    return pot;
}

/// The latest rounds of a game: the player's own and the big wins of all, as the history push lists them.
class History {
public:
    static constexpr std::size_t kKept = 10;
    void add(PlayerId player, const eng::Json& round, bool big) {
        keep(mine_[player], round.dump());
        if (big) keep(bigWins_, round.dump());
    }
    void seed(const eng::Json& round) { keep(bigWins_, round.dump()); }
    [[nodiscard]] eng::Json push(PlayerId player) const {
        auto it = mine_.find(player);
        const std::deque<std::string> none;
        const auto& mine = it == mine_.end() ? none : it->second;
        return {{"last10BigWin", eng::Json(std::vector<std::string>(bigWins_.begin(), bigWins_.end()))},
                {"myLast10", eng::Json(std::vector<std::string>(mine.begin(), mine.end()))}};
    }

private:
    static void keep(std::deque<std::string>& list, std::string entry) {
        list.push_back(std::move(entry));
        while (list.size() > kKept) list.pop_front();
    }
    std::map<PlayerId, std::deque<std::string>> mine_;
    std::deque<std::string> bigWins_;
};

/// A round as the histories hold it.
inline eng::Json round(Standin& s, const std::string& username, std::int64_t stake, std::int64_t won, bool jackpot) {
    return {{"startedTime", startedTime(s.clock().now())},
            {"username", username},
            {"moneyPerLine", stake},
            {"matchWonType", jackpot ? "MATCH_WON_TYPE_JACKPOT" : "MATCH_WON_TYPE_NORMAL"},
            {"sumWonMoney", won}};
}

/// Whether a stake is one of the game's list in the bet lists (`key`), or of the fixed list without one.
inline bool listedStake(const std::string& key, std::int64_t stake) {
    bool listed = false;
    if (key.empty()) return stake == 100 || stake == 1'000 || stake == 10'000;
    eng::JsonView(Catalogue::slotStakes())[key].forEach([&](eng::JsonView v) { listed |= v.i64() == stake; });
    return listed;
}

} // namespace standin::cardslots
