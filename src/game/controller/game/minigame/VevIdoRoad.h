#pragma once

#include "engine/geom/Geometry.h"
#include "game/controller/game/minigame/VevIdoRecords.h"

#include <vector>

namespace game {

/// Where the statistics of a Ror Ere history put their beads and points, in the popup's design
/// units. Every reader takes the history oldest first, as the server sends it.
struct VevIdoRoad {
    struct Bead {
        VevIdoSide side;
        int sum;
        float x, y;
    };
    struct Layout {
        std::vector<Bead> beads;
        int tai = 0, xiu = 0;
    };

    static constexpr int kRoadColumns = 25, kGridRows = 4, kGridColumns = 25, kChartRounds = 26;

    /// The bead road of the latest streaks: newest column on the right, a streak down its column and
    /// on at the top of the next to the left (6 beads in the newest column, 7 in the others). The
    /// record that would open a 26th column is counted and not drawn, and the walk stops there.
    [[nodiscard]] static Layout road(const std::vector<VevIdoHistoryRecord>& history);
    /// The last 100 rounds along a snake over four rows of 25, starting at the right of the bottom row.
    [[nodiscard]] static Layout grid(const std::vector<VevIdoHistoryRecord>& history);
    /// The last 26 rounds (all when fewer), oldest first: what both charts show.
    [[nodiscard]] static std::vector<VevIdoHistoryRecord> chartRounds(const std::vector<VevIdoHistoryRecord>& history);
    /// Points of the sum chart from its origin: 37 across per round, sum 18 on top and 12 down per point.
    [[nodiscard]] static std::vector<eng::Point> sumPoints(const std::vector<VevIdoHistoryRecord>& rounds);
    /// Points of one die's line from the die chart's origin: face 1 on top, 36.5 lower per face.
    [[nodiscard]] static std::vector<eng::Point> diePoints(const std::vector<VevIdoHistoryRecord>& rounds, int die);
};

} // namespace game
