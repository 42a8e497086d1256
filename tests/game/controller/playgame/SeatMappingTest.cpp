/*
 * Checks how the seat numbers of the server become positions on the screen, with the own player at
 * position 0, and how many seat points each game code has. A position serves as an index into the
 * list of points, so the two must agree for each code.
 */
#include "game/controller/playgame/SeatMapping.h"
#include "game/model/LocalData.h"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>

using namespace game;

TEST(SeatMapping, TurnsServerSeatsIntoScreenPositions) {
    struct Case {
        const char* code;
        int own, seat, position;
        bool isOwn = false;
    };
    // Seated at a table of four, the position is own minus seat, wrapped: own 2 and seat 3 give
    // -1, which becomes 3. bacay2 wraps at 8, so own 5 and seat 6 give 7. Solo codes put the
    // opponent at 2 whatever its seat. With own -1, tienlen does not turn the table, and seat 3
    // stays 3.
    for (const Case& c : {
             Case{"tienlen", 0, 0, 0, true},
             Case{"tienlen", 0, 1, 3},
             Case{"tienlen", 0, 2, 2},
             Case{"tienlen", 0, 3, 1},
             Case{"tienlen", 2, 3, 3},
             Case{"tienlen", 2, 0, 2},
             Case{"tienlen", 2, 1, 1},
             Case{"maubinh", 3, 0, 3},
             Case{"tienlen", -1, 3, 3},
             Case{"tienlenSolo", 1, 0, 2},
             Case{"tienlenSolo", 1, 1, 0, true},
             Case{"phomSolo", 0, 3, 2},
             Case{"bacay2", 7, 0, 7},
             Case{"bacay2", 7, 6, 1},
             Case{"bacay2", 5, 6, 7},
             Case{"bacay2", 5, 0, 5},
             Case{"bacay2", 5, 4, 1},
             Case{"xocdia2", 9, 9, 0, true},
             Case{"xocdia2", 9, 3, 4},
             Case{"xocdia2", 2, 11, 11},
             Case{"xocdia2", -1, 2, 5},
             Case{"xocdia2", 2, 3, 7},
         })
        EXPECT_EQ(SeatMapping::position(c.code, c.own, c.seat, c.isOwn), c.position)
            << c.code << " own " << c.own << " seat " << c.seat;
    // Seats that a message put far off land off every table, without wrapping onto one.
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    // A plain int subtraction such as 2 - kMin would overflow. The largest table here has 9
    // points, indexes 0 to 8, so a result of 9 or more cannot hit a point.
    for (auto [code, own, seat] : {std::tuple{"tienlen", 2, kMin}, std::tuple{"tienlen", kMax, 0},
                                   std::tuple{"xocdia2", 9, kMax}, std::tuple{"xocdia2", -1, kMin}})
        EXPECT_GE(SeatMapping::position(code, own, seat, false), 9) << code << " own " << own << " seat " << seat;
}

TEST(SeatMapping, SeatPointsFollowTheGameCode) {
    EXPECT_EQ(LocalData::local("tienlen").size(), 4u);
    EXPECT_EQ(LocalData::local("tienlen")[3], (eng::Point{985, 273}));
    // Index 2 has to exist even for two players, because that is where the opponent is placed.
    EXPECT_EQ(LocalData::local("tienlenSolo")[2], (eng::Point{985, 92}));
    EXPECT_EQ(LocalData::local("xocdia2").size(), 9u);
    EXPECT_EQ(LocalData::local("bacay2").size(), 8u);
    // A code without seat points gives an empty list, so callers must check before indexing.
    EXPECT_TRUE(LocalData::local("dragontiger").empty());
    EXPECT_EQ(SeatMapping::tableSize("bacay2"), 8);
    EXPECT_EQ(SeatMapping::tableSize("phom"), 4);
}
