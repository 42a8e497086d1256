/*
 * Checks the reading of a slot spin and the bookkeeping of stake changes sent to the server. A
 * spin without a grid that can be drawn is refused as a whole, while bad amounts only count as
 * nothing won. The stake book takes answers in the order the stakes were sent, and returns a stake
 * only when the screen has to go back to it.
 */
#include "game/controller/game/minigame/SlotSpinResult.h"
#include "game/controller/game/minigame/SlotStakeBook.h"

#include <gtest/gtest.h>

namespace game {
namespace {

std::optional<SlotSpinResult> readText(const char* text) { return SlotSpinResult::read(eng::Json::parse(text)); }

TEST(SlotSpinResult, ReadsTheGridAmountsAndWonLines) {
    auto r = readText(R"({"slotResult": [[1,2,3],["4","5","6"],[7,1,2],[3,4,5],[6,7,1]],
                          "sumWonMoney": 1500,
                          "mapPaylineIndexToWonMoney": {"7": 1000, "0": 500, "3": 0, "25": 900, "x": 4}})");
    ASSERT_TRUE(r);
    // The server counts symbols from 1 and the grid from 0, so 1 2 3 becomes 0 1 2; digits sent as
    // text are read the same way.
    EXPECT_EQ(r->grid[0], (std::array<int, 3>{0, 1, 2}));
    EXPECT_EQ(r->grid[1], (std::array<int, 3>{3, 4, 5}));
    EXPECT_EQ(r->grid[4], (std::array<int, 3>{5, 6, 0}));
    EXPECT_EQ(r->sumWonMoney, 1500);
    // The server's order is kept; a zero amount and keys that are no line are left out.
    ASSERT_EQ(r->wonLines.size(), 2u);
    EXPECT_EQ(r->wonLines[0], (std::pair<int, std::int64_t>{7, 1000}));
    EXPECT_EQ(r->wonLines[1], (std::pair<int, std::int64_t>{0, 500}));
}

TEST(SlotSpinResult, AGridThatCannotBeShownGivesNone) {
    // A grid needs five columns of three whole numbers from 1 to 7. The cases break one condition
    // each: four columns, a short column, 8, 0, a fraction, a letter and a text in place of the
    // array.
    for (const char* text : {
             R"({})",
             R"({"slotResult": [[1,2,3],[1,2,3],[1,2,3],[1,2,3]]})",
             R"({"slotResult": [[1,2,3],[1,2,3],[1,2,3],[1,2,3],[1,2]]})",
             R"({"slotResult": [[1,2,3],[1,2,3],[1,2,3],[1,2,3],[1,2,8]]})",
             R"({"slotResult": [[1,2,3],[1,2,3],[1,2,3],[1,2,3],[0,2,3]]})",
             R"({"slotResult": [[1,2,3],[1,2,3],[1,2,3],[1,2,3],[1.5,2,3]]})",
             R"({"slotResult": [[1,2,3],[1,2,3],[1,2,3],[1,2,3],["x",2,3]]})",
             R"({"slotResult": "1,2,3"})",
         })
        EXPECT_FALSE(readText(text)) << text;
}

TEST(SlotSpinResult, MissingAmountsReadAsNothingWon) {
    auto r = readText(R"({"slotResult": [[1,1,1],[1,1,1],[1,1,1],[1,1,1],[1,1,1]], "sumWonMoney": "lots",
                          "mapPaylineIndexToWonMoney": [1, 2]})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->sumWonMoney, 0);
    EXPECT_TRUE(r->wonLines.empty());
}

TEST(SlotStakeBook, ARefusalOfTheLatestBringsBackTheLastAccepted) {
    SlotStakeBook book;
    book.sent(25);
    EXPECT_FALSE(book.holds(25));
    // An accepted stake gives no value back, since the screen already shows it.
    EXPECT_FALSE(book.answered(true));
    EXPECT_TRUE(book.holds(25));

    book.sent(50);
    book.sent(100);
    EXPECT_FALSE(book.holds(100));      // changes on the way
    EXPECT_FALSE(book.answered(false)); // 50 refused, but 100 is newer
    // The refusal of 100 answers the newest request, so the book falls back to 25, the last stake
    // accepted; 50 was refused and is no candidate.
    EXPECT_EQ(book.answered(false), std::optional<std::int64_t>(25));
    EXPECT_TRUE(book.holds(25));
}

TEST(SlotStakeBook, WithNoneAcceptedNothingIsHeld) {
    SlotStakeBook book;
    book.sent(25);
    // The only stake sent is refused and none was accepted before, so there is nothing to go back
    // to.
    EXPECT_FALSE(book.answered(false));
    EXPECT_FALSE(book.accepted());
    EXPECT_FALSE(book.waiting());
    EXPECT_FALSE(book.holds(25));
    EXPECT_FALSE(book.answered(true)); // a stray answer changes nothing
    EXPECT_FALSE(book.accepted());
}

} // namespace
} // namespace game
