/*
 * Checks the book of collected slot pieces, which turns the server's counts into complete sets and
 * leftover pieces. The order of calls is select, then asked for each request, then answered for
 * each reply, matched first in, first out. The first counts for a stake are drawn at once; later
 * ones only name the grown pieces, and the picture changes when landed is called after their
 * flight. The prize and event name of a stake are checked last.
 */
#include "game/controller/game/minigame/SlotPieceBook.h"

#include <gtest/gtest.h>

using game::SlotPieceBook;
using Piece = SlotPieceBook::Piece;

namespace {

/// A book at stake 250 that has asked once.
SlotPieceBook asking(std::int64_t stake = 250) {
    SlotPieceBook book;
    book.select(stake);
    book.asked(stake);
    return book;
}

SlotPieceBook::Answer answer(SlotPieceBook& book, const char* counts, bool ok = true) {
    const eng::Json j = eng::Json::parse(counts);
    return book.answered(ok, eng::JsonView(j));
}

} // namespace

TEST(SlotPieceBook, FirstCountsShowThePiecesBeyondTheCompleteSets) {
    struct Case {
        const char* counts;
        std::int64_t sets;
        std::array<Piece, 8> pieces;
    };
    const Piece dark{}, one{true, 1};
    // The smallest count is the number of complete sets, and each piece shows its count less that
    // smallest. In the first case the smallest is 1, so there is one set and piece 0 has 2 - 1 = 1
    // left over.
    for (const Case& c : {
             Case{R"({"0":2,"1":1,"2":1,"3":1,"4":1,"5":1,"6":1,"7":1})",
                  1,
                  {one, dark, dark, dark, dark, dark, dark, dark}},
             Case{R"({"0":3,"1":3,"2":3,"3":3,"4":3,"5":3,"6":3,"7":3})", 3, {}},
             // A missing key stays dark; the smallest is over the keys present, others beyond the
             // eight included.
             Case{R"({"0":2,"1":1,"2":3,"3":1,"4":1,"5":1,"6":1,"9":1})",
                  1,
                  {one, dark, Piece{true, 2}, dark, dark, dark, dark, dark}},
             Case{R"({"0":"2","1":0,"2":0,"3":0,"4":0,"5":0,"6":0,"7":0})",
                  0,
                  {Piece{true, 2}, dark, dark, dark, dark, dark, dark, dark}},
         }) {
        SlotPieceBook book = asking();
        EXPECT_TRUE(answer(book, c.counts).redraw) << c.counts;
        EXPECT_EQ(book.sets(), c.sets) << c.counts;
        EXPECT_EQ(book.pieces(), c.pieces) << c.counts;
    }
}

TEST(SlotPieceBook, LaterCountsNameTheGrownPiecesAndALandingCompletesASet) {
    SlotPieceBook book = asking();
    answer(book, R"({"0":1,"1":1,"2":1,"3":1,"4":1,"5":1,"6":1,"7":0})");
    book.asked(250);
    const auto grown = answer(book, R"({"0":2,"1":1,"2":1,"3":1,"4":1,"5":1,"6":2,"7":1})");
    EXPECT_FALSE(grown.redraw);
    // Pieces 0, 6 and 7 went from 1 to 2, 1 to 2 and 0 to 1; the rest kept their counts.
    EXPECT_EQ(grown.grown, (std::vector<int>{0, 6, 7}));
    EXPECT_EQ(book.pieces()[1], (Piece{true, 1})); // not redrawn before a landing
    EXPECT_TRUE(book.landed());                    // every count now exceeds the old smallest, 0
    EXPECT_EQ(book.sets(), 1);
    // The new smallest is 1, so piece 0 keeps 2 - 1 = 1, while pieces 1 and 7 keep 1 - 1 = 0 and
    // go dark.
    EXPECT_EQ(book.pieces()[0], (Piece{true, 1}));
    EXPECT_EQ(book.pieces()[1], Piece{});
    EXPECT_EQ(book.pieces()[7], Piece{});
    EXPECT_FALSE(book.landed()); // the second flight of the pair completes nothing more
}

TEST(SlotPieceBook, AKeyThatWasMissingNeverCountsAsGrown) {
    SlotPieceBook book = asking();
    answer(book, R"({"0":1,"1":1})");
    book.asked(250);
    // Key 2 has no earlier count to compare with, so its 5 is not growth, and keys 0 and 1 stand
    // still.
    EXPECT_TRUE(answer(book, R"({"0":1,"1":1,"2":5})").grown.empty());
}

TEST(SlotPieceBook, AnEmptyAnswerLeavesTheNextCountsFirst) {
    SlotPieceBook book = asking();
    // Empty counts still redraw the board but leave nothing to compare with, so the next answer is
    // drawn whole and names no grown pieces.
    EXPECT_TRUE(answer(book, "{}").redraw);
    book.asked(250);
    const auto next = answer(book, R"({"0":2,"1":1,"2":1,"3":1,"4":1,"5":1,"6":1,"7":1})");
    EXPECT_TRUE(next.redraw);
    EXPECT_TRUE(next.grown.empty());
}

TEST(SlotPieceBook, AnswersAreMatchedToRequestsInOrderAndOtherStakesDropped) {
    SlotPieceBook book = asking(250);
    book.select(500); // the stake changed before its counts came
    book.asked(500);
    // The first answer is the one for 250: it would show the counts of another collection.
    EXPECT_FALSE(answer(book, R"({"0":9,"1":1,"2":1,"3":1,"4":1,"5":1,"6":1,"7":1})").redraw);
    EXPECT_EQ(book.pieces(), (std::array<Piece, 8>{}));
    // The answer for 250 used up its place in the queue, and the request for 500 is still open.
    EXPECT_TRUE(book.waiting());
    // A refusal takes its request's turn too.
    book.asked(500);
    // Two requests for 500 are open here. If the refusal did not take the first one's place, the
    // book would go on waiting after the good answer below.
    EXPECT_FALSE(answer(book, R"({"0":1})", false).redraw);
    EXPECT_TRUE(answer(book, R"({"0":2,"1":1,"2":1,"3":1,"4":1,"5":1,"6":1,"7":1})").redraw);
    EXPECT_EQ(book.sets(), 1);
    EXPECT_FALSE(book.waiting());
    EXPECT_FALSE(answer(book, R"({"0":5})").redraw); // nobody asked
}

TEST(SlotPieceBook, APrizeComesFromTheTableOrIs300TimesTheStake) {
    const eng::Json table = {{"250", 75'000}, {"1000", "300000"}};
    EXPECT_EQ(SlotPieceBook::prize(eng::JsonView(table), 250), 75'000);
    EXPECT_EQ(SlotPieceBook::prize(eng::JsonView(table), 1'000), 300'000);
    // A stake without an entry falls back to the factor: 777 * 300 = 233,100, and below, with no
    // table at all, 25 * 300 = 7,500. An entry may be a number or a text of digits.
    EXPECT_EQ(SlotPieceBook::prize(eng::JsonView(table), 777), 233'100);
    EXPECT_EQ(SlotPieceBook::prize(eng::JsonView(), 25), 7'500);
    EXPECT_EQ(SlotPieceBook::eventName(250), "EVENT_HOURLY_SLOTACP_250");
}
