/*
 * Scores rows of cards as short integer lists that compare from left to right, and uses them to
 * check that an arrangement grows stronger from top to bottom. fouled() converts the identifiers,
 * score() sorts the ranks of each row and hands them to the scorer for three or five cards, and
 * fouls() compares neighbouring rows. An empty score stands for a row that cannot be scored and
 * makes the arrangement foul.
 */
#include "game/controller/logic/MauBinhRank.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kRankAce = 14;
constexpr int kRankRoyalType = 9, kRankStraightFlushType = 8, kRankFourType = 7, kRankFullHouseType = 6,
              kRankFlushType = 5, kRankStraightType = 4, kRankThreeType = 3, kRankTwoPairType = 2, kRankPairType = 1,
              kRankHighType = 0;
constexpr int kRankFiveHigh = 5;

// At most six values fit: the type and five ranks.
MauBinhScore make(std::initializer_list<int> values) {
    MauBinhScore s;
    for (int v : values) s.v[std::size_t(s.size++)] = v;
    return s;
}

// Needs the ranks highest first, so that equal ranks are neighbours: K K 4 gives {1, 13, 4}.
MauBinhScore scoreThree(const int* r) {
    if (r[0] == r[1] && r[1] == r[2]) return make({kRankThreeType, r[0]});
    if (r[0] == r[1]) return make({kRankPairType, r[0], r[2]});
    if (r[1] == r[2]) return make({kRankPairType, r[1], r[0]});
    return make({kRankHighType, r[0], r[1], r[2]});
}

// Tests run from the strongest hand down, and later ones rely on the earlier returns: the test for
// three equal ranks need not rule out a full house.
MauBinhScore scoreFive(const int* r, bool flush) {
    const bool straight = r[0] == r[1] + 1 && r[1] == r[2] + 1 && r[2] == r[3] + 1 && r[3] == r[4] + 1;
    const bool fiveHigh = r[0] == kRankAce && r[1] == 5 && r[2] == 4 && r[3] == 3 && r[4] == 2;
    if ((straight || fiveHigh) && flush) {
        // Scored by its five, not its ace, so that 6 5 4 3 2 beats it.
        if (fiveHigh) return make({kRankStraightFlushType, kRankFiveHigh});
        return r[0] == kRankAce ? make({kRankRoyalType}) : make({kRankStraightFlushType, r[0]});
    }
    // In sorted order the odd card is first or last, so r[1] is one of the four either way.
    if ((r[0] == r[1] && r[1] == r[2] && r[2] == r[3]) || (r[1] == r[2] && r[2] == r[3] && r[3] == r[4]))
        return make({kRankFourType, r[1]});
    if (r[0] == r[1] && r[1] == r[2] && r[3] == r[4]) return make({kRankFullHouseType, r[0], r[3]});
    if (r[0] == r[1] && r[2] == r[3] && r[3] == r[4]) return make({kRankFullHouseType, r[2], r[0]});
    if (flush) return make({kRankFlushType, r[0], r[1], r[2], r[3], r[4]});
    if (straight) return make({kRankStraightType, r[0]});
    if (fiveHigh) return make({kRankStraightType, kRankFiveHigh});
    if (r[0] == r[1] && r[1] == r[2]) return make({kRankThreeType, r[0], r[3], r[4]});
    if (r[1] == r[2] && r[2] == r[3]) return make({kRankThreeType, r[1], r[0], r[4]});
    if (r[2] == r[3] && r[3] == r[4]) return make({kRankThreeType, r[2], r[0], r[1]});
    if (r[0] == r[1] && r[2] == r[3]) return make({kRankTwoPairType, r[0], r[2], r[4]});
    if (r[0] == r[1] && r[3] == r[4]) return make({kRankTwoPairType, r[0], r[3], r[2]});
    if (r[1] == r[2] && r[3] == r[4]) return make({kRankTwoPairType, r[1], r[3], r[0]});
    if (r[0] == r[1]) return make({kRankPairType, r[0], r[2], r[3], r[4]});
    if (r[1] == r[2]) return make({kRankPairType, r[1], r[0], r[3], r[4]});
    if (r[2] == r[3]) return make({kRankPairType, r[2], r[0], r[1], r[4]});
    if (r[3] == r[4]) return make({kRankPairType, r[3], r[0], r[1], r[2]});
    return make({kRankHighType, r[0], r[1], r[2], r[3], r[4]});
}

} // namespace

MauBinhScore MauBinhScore::of(const std::vector<int>& values) {
    MauBinhScore s;
    for (int v : values)
        if (s.size < int(s.v.size())) s.v[std::size_t(s.size++)] = v;
    return s;
}

MauBinhScore MauBinhRank::score(const CardRank* cards, int count) {
    if (count != 3 && count != 5) return {};
    int r[5];
    bool flush = true;
    for (int i = 0; i < count; ++i) {
        r[i] = cards[i].rank;
        flush = flush && cards[i].suit == cards[0].suit;
    }
    // Highest first; insertion sort, as a row has at most five cards.
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && r[j] > r[j - 1]; --j) std::swap(r[j], r[j - 1]);
    return count == 3 ? scoreThree(r) : scoreFive(r, flush);
}

bool MauBinhRank::fouls(const MauBinhScore& upper, const MauBinhScore& lower) {
    // A three-card score can be shorter: {1, 13, 4} over {1, 13, 9, 5, 2} is settled at 4 against
    // 9 and does not foul.
    const int n = std::min(upper.size, lower.size);
    for (int i = 0; i < n; ++i)
        if (upper.v[std::size_t(i)] != lower.v[std::size_t(i)])
            return upper.v[std::size_t(i)] > lower.v[std::size_t(i)];
    return true;
}

bool MauBinhRank::fouled(const std::vector<std::string>& ids) {
    CardRank cards[13];
    const int n = int(std::min<std::size_t>(ids.size(), 13));
    for (int i = 0; i < n; ++i) cards[i] = PlayingLogic::convertTypeCardMauBinh(ids[std::size_t(i)]);
    // A row that runs past n gets the empty score: with 10 identifiers the bottom row would need 8
    // + 5 = 13, so fouls() has nothing to compare and returns true.
    auto row = [&](int from, int size) { return from + size <= n ? score(cards + from, size) : MauBinhScore{}; };
    const MauBinhScore top = row(0, 3), middle = row(3, 5), bottom = row(8, 5);
    return fouls(top, middle) || fouls(middle, bottom);
}

} // namespace game
