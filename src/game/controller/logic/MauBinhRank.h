#pragma once

#include "game/controller/logic/PlayingLogic.h"

#include <array>
#include <vector>

namespace game {

/// The score of a Mậu Binh row: its hand type (0 high card to 9 the ace-high straight flush) and then
/// its tie-break ranks, most significant first. Held in place, so that scoring allocates nothing.
struct MauBinhScore {
    std::array<int, 6> v{};
    int size = 0;

    [[nodiscard]] bool empty() const { return size == 0; }
    [[nodiscard]] int type() const { return size ? v[0] : -1; }
    [[nodiscard]] std::vector<int> toVector() const { return {v.begin(), v.begin() + size}; }
    static MauBinhScore of(const std::vector<int>& values);
};

/// The ranking of Mậu Binh rows and the order that an arrangement must keep. The ace is high except
/// in the five-high straight, which is the lowest; a three-card row has no straights or flushes.
class MauBinhRank {
public:
    /// The score of a row of 3 or 5 cards; any other count gives the empty score.
    static MauBinhScore score(const CardRank* cards, int count);
    /// Whether an upper row that scored `upper` fouls the row below it that scored `lower`: it is not
    /// weaker over the elements both scores have (a tie fouls, and so does an empty score).
    static bool fouls(const MauBinhScore& upper, const MauBinhScore& lower);
    /// Whether the 13 identifiers of an arrangement (top 3, middle 5, bottom 5) foul; fewer foul.
    static bool fouled(const std::vector<std::string>& ids);
};

} // namespace game
