/*
 * Checks the scoring of Mau Binh rows and the rule that each row must be weaker than the one below
 * it. A score is a list of numbers: the type of hand from 0 to 9 first, then the card values that
 * break ties, in order of weight. Two scores are compared number by number, and an arrangement is
 * judged by comparing its neighbouring rows. The foul checks return true for a foul.
 */
#include "game/controller/logic/MauBinhRank.h"
#include "game/controller/logic/ControlCard.h"

#include <gtest/gtest.h>

#include <array>

using namespace game;

namespace {

std::vector<std::string> row(std::initializer_list<const char*> ids) { return {ids.begin(), ids.end()}; }

// The order matters: the first three cards are the upper row, the next five the middle one and the
// last five the lower one.
std::vector<CardFace> arrangement(std::initializer_list<const char*> ids) {
    std::vector<CardFace> out;
    for (const char* id : ids) {
        CardFace card;
        card.setCard(id);
        out.push_back(card);
    }
    return out;
}

} // namespace

TEST(MauBinhRank, CountsEveryFiveCardHandAsPokerDoes) {
    std::array<CardRank, 52> deck;
    // Index 0 is suit 0 with value 2, and index 51 is suit 3 with value 14, the ace.
    for (int i = 0; i < 52; ++i) deck[std::size_t(i)] = {i % 4, 2 + i / 4};
    std::array<long, 10> byType{};
    CardRank hand[5];
    // Each index starts above the one before it, so each of the 2'598'960 hands is scored exactly
    // once.
    for (int a = 0; a < 48; ++a)
        for (int b = a + 1; b < 49; ++b)
            for (int c = b + 1; c < 50; ++c)
                for (int d = c + 1; d < 51; ++d)
                    for (int e = d + 1; e < 52; ++e) {
                        hand[0] = deck[std::size_t(a)], hand[1] = deck[std::size_t(b)], hand[2] = deck[std::size_t(c)];
                        hand[3] = deck[std::size_t(d)], hand[4] = deck[std::size_t(e)];
                        ++byType[std::size_t(MauBinhRank::score(hand, 5).v[0])];
                    }
    EXPECT_EQ(byType[0], 1'302'540);
    EXPECT_EQ(byType[1], 1'098'240);
    EXPECT_EQ(byType[2], 123'552);
    EXPECT_EQ(byType[3], 54'912);
    EXPECT_EQ(byType[4], 10'200);
    // Each suit has 1'287 sets of five cards, of which 10 are straight flushes, and 4 * 1'277
    // gives 5'108. A straight flush counted as a plain flush or straight would show up here or in
    // the line above.
    EXPECT_EQ(byType[5], 5'108);
    EXPECT_EQ(byType[6], 3'744);
    EXPECT_EQ(byType[7], 624);
    EXPECT_EQ(byType[8] + byType[9], 40);
    EXPECT_EQ(byType[9], 4) << "one ace-high straight flush per suit";
}

TEST(MauBinhRank, ScoresRowsWithTheirTieBreaks) {
    struct Case {
        std::vector<std::string> ids;
        std::vector<int> score;
    };
    // Groups come before single cards: two twos and three sevens score {6, 7, 2}. In A 2 3 4 5 the
    // ace counts low, so that straight scores 5, not 14. A row of three knows no straight or
    // flush, so A K Q of clubs is a plain high card. Four cards give an empty score, and two cards
    // without a face form a pair of value 0.
    const Case cases[] = {
        {row({"s a", "s k", "s q", "s j", "s 10"}), {9}},
        {row({"h a", "h 2", "h 3", "h 4", "h 5"}), {8, 5}},
        {row({"h 9", "h 8", "h 7", "h 6", "h 5"}), {8, 9}},
        {row({"d 7", "c 7", "h 7", "s 7", "h 2"}), {7, 7}},
        {row({"d 2", "c 2", "h 7", "s 7", "c 7"}), {6, 7, 2}},
        {row({"h k", "h j", "h 9", "h 4", "h 2"}), {5, 13, 11, 9, 4, 2}},
        {row({"s q", "s k", "s a", "s 2", "s 3"}), {5, 14, 13, 12, 3, 2}},
        {row({"h a", "d 2", "s 3", "c 4", "h 5"}), {4, 5}},
        {row({"h a", "d k", "s q", "c j", "h 10"}), {4, 14}},
        {row({"c 9", "d 9", "h 9", "s k", "h 2"}), {3, 9, 13, 2}},
        {row({"h k", "s k", "c 3", "d 3", "c 4"}), {2, 13, 3, 4}},
        {row({"c 9", "d 9", "h k", "s 4", "h 2"}), {1, 9, 13, 4, 2}},
        {row({"c a", "d q", "h 10", "s 4", "h 2"}), {0, 14, 12, 10, 4, 2}},
        {row({"c k", "d a", "h 2", "s 3", "h 4"}), {0, 14, 13, 4, 3, 2}},
        {row({"c 9", "d 9", "h 9"}), {3, 9}},
        {row({"c 9", "d 9", "h 2"}), {1, 9, 2}},
        {row({"c 9", "d 2", "h 2"}), {1, 2, 9}},
        {row({"c a", "d 2", "h 3"}), {0, 14, 3, 2}},
        {row({"c a", "c k", "c q"}), {0, 14, 13, 12}},
        {row({"c a", "c k", "c q", "c j"}), {}},
        {row({"", "0 0", "s 2"}), {1, 0, 2}},
    };
    for (const auto& c : cases) EXPECT_EQ(ControlCard::checkStrongCardWithRank(c.ids), c.score) << c.ids.front();
}

TEST(MauBinhRank, AnUpperRowFoulsUnlessItIsWeakerAndATieFouls) {
    EXPECT_FALSE(ControlCard::checkBinhLungWithArrScore({1, 9, 2}, {1, 9, 13, 4, 2}));
    EXPECT_TRUE(ControlCard::checkBinhLungWithArrScore({1, 14, 5}, {1, 13, 9, 4, 2}));
    // The upper row has only three cards to compare. They equal the first three below, and the
    // lower row's further 5 and 3 do not save it.
    EXPECT_TRUE(ControlCard::checkBinhLungWithArrScore({0, 14, 13, 12}, {0, 14, 13, 12, 5, 3}));
    EXPECT_TRUE(ControlCard::checkBinhLungWithArrScore({9}, {9}));
    // An empty score, as an incomplete row gets, counts as a foul.
    EXPECT_TRUE(ControlCard::checkBinhLungWithArrScore({}, {5, 14, 13, 12, 3, 2}));
    EXPECT_FALSE(ControlCard::checkBinhLungWithArrScore({8, 5}, {8, 6})) << "the five-high straight flush is lowest";
    EXPECT_FALSE(ControlCard::checkBinhLungWithArrScore({4, 5}, {4, 6}));
    EXPECT_FALSE(ControlCard::checkBinhLungWithArrScore({6, 9, 14}, {6, 10, 2})) << "the three decides";
}

TEST(MauBinhRank, AnArrangementIsFouledWhenARowIsNotWeakerThanTheOneBelow) {
    EXPECT_FALSE(ControlCard::checkBinhLungMauBinh(
        arrangement({"c 2", "d 3", "h 4", "c 9", "d 9", "h k", "d 4", "h 2", "s 2", "s 9", "s j", "s 4", "s k"})));
    // A pair of aces lies above a pair of kings.
    EXPECT_TRUE(ControlCard::checkBinhLungMauBinh(
        arrangement({"s a", "h a", "c 5", "c k", "d k", "h 9", "s 4", "h 2", "s 3", "d 7", "c 8", "h 10", "c q"})));
    // Both upper rows begin with A K Q, so they tie on the three cards of the first.
    EXPECT_TRUE(ControlCard::checkBinhLungMauBinh(
        arrangement({"s a", "h k", "c q", "d a", "c k", "h q", "s 5", "d 3", "s 2", "s 3", "s 4", "s 6", "s 7"})));
    // Three nines, three tens and four jacks: the first two rows share a type, and 9 against 10
    // settles it.
    EXPECT_FALSE(ControlCard::checkBinhLungMauBinh(
        arrangement({"c 9", "d 9", "h 9", "s 10", "h 10", "d 10", "c 5", "c 2", "s j", "h j", "d j", "c j", "h 3"})));
    EXPECT_TRUE(ControlCard::checkBinhLungMauBinh(
        arrangement({"c 2", "d 3", "h 4", "s a", "s k", "s q", "s j", "s 10", "h a", "h k", "h q", "h j", "h 10"})))
        << "two ace-high straight flushes tie";
    // With five of thirteen cards the lower rows are incomplete, and that is a foul too.
    EXPECT_TRUE(ControlCard::checkBinhLungMauBinh(arrangement({"c 2", "d 3", "h 4", "c 9", "d 9"})));
}
