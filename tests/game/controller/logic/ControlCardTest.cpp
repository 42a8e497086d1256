/*
 * Checks how a card identifier is read into suit, value and texture name, and how ControlCard
 * sorts cards by those numbers. The card's kind decides the reading, so it is set before setCard
 * is called. Sorting takes either cards or pointers to objects that offer face(), and returns a
 * new list.
 */
#include "game/controller/logic/ControlCard.h"
#include "game/controller/logic/CardFace.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

std::vector<CardFace> hand(CardKind kind, std::initializer_list<const char*> ids) {
    std::vector<CardFace> out;
    for (const char* id : ids) {
        CardFace card{kind};
        card.setCard(id);
        out.push_back(card);
    }
    return out;
}

std::vector<std::string> ids(const std::vector<CardFace>& cards) {
    std::vector<std::string> out;
    for (const auto& c : cards) out.push_back(c.id);
    return out;
}

} // namespace

TEST(CardFace, ReadsEachKindOfIdentifier) {
    struct Case {
        CardKind kind;
        const char* id;
        int suit, value;
        const char* texture;
    };
    // Suits read as s 0, c 1, d 2 and h 3. The same "s 2" is worth 15 for TLMN, where twos are
    // highest, but 2 for Game. Phom identifiers put the value first in either letter case, with T
    // for 10 and the ace as 1, and their texture name is turned into the spaced form.
    for (const Case& c : {Case{CardKind::TLMN, "s 2", 0, 15, "s 2"}, Case{CardKind::TLMN, "s a", 0, 14, "s a"},
                          Case{CardKind::Game, "s 2", 0, 2, "s 2"}, Case{CardKind::Game, "d 10", 2, 10, "d 10"},
                          Case{CardKind::Phom, "ah", 3, 1, "h a"}, Case{CardKind::Phom, "Ah", 3, 1, "h a"},
                          Case{CardKind::Phom, "AH", 3, 1, "h a"}, Case{CardKind::Phom, "Tc", 1, 10, "c 10"},
                          Case{CardKind::TLMN, "x 1", 0, 0, "x 1"}}) {
        CardFace card{c.kind};
        // The result tells whether the identifier changed, not whether it was understood: "x 1"
        // returns true as well and reads as suit 0, value 0.
        EXPECT_TRUE(card.setCard(c.id));
        EXPECT_EQ(card.id, c.id);
        EXPECT_EQ(card.suit, c.suit) << c.id;
        EXPECT_EQ(card.value, c.value) << c.id;
        EXPECT_EQ(card.textureName(), c.texture) << c.id;
    }
}

TEST(CardFace, TheBackKeepsTheLastFaceAndARepeatChangesNothing) {
    CardFace card{CardKind::TLMN};
    EXPECT_FALSE(card.setCard("")); // a new card already shows its back
    EXPECT_TRUE(card.setCard("h a"));
    EXPECT_FALSE(card.setCard("h a"));
    for (const char* back : {"0 0", ""}) {
        EXPECT_TRUE(card.setCard(back));
        EXPECT_TRUE(card.faceDown());
        EXPECT_EQ(card.textureName(), "");
        // Suit and value are still those of "h a", so code that needs to know whether a face shows
        // must ask faceDown().
        EXPECT_EQ(card.suit, 3);
        EXPECT_EQ(card.value, 14);
    }
    EXPECT_TRUE(card.setCard("h a"));
    EXPECT_FALSE(card.faceDown());
}

TEST(ControlCard, SortsByValueOrBySuitAndKeepsTheGivenList) {
    struct Case {
        std::initializer_list<const char*> given;
        int type;
        std::vector<std::string> sorted;
    };
    // Type 1 orders by value and breaks ties by suit, so the four twos end as s, c, d, h. Type 0
    // orders by suit first, then by value, which puts "s a" before "c 10". Another type, such as
    // 7, leaves the order alone.
    for (const Case& c : {
             Case{{"h 2", "s 3", "d k", "h 3", "s a", "c 10"}, 1, {"s 3", "h 3", "c 10", "d k", "s a", "h 2"}},
             Case{{"h 2", "s 3", "d k", "h 3", "s a", "c 10"}, 0, {"s 3", "s a", "c 10", "d k", "h 3", "h 2"}},
             Case{{"h 2", "d 2", "c 2", "s 2", "s 3"}, 1, {"s 3", "s 2", "c 2", "d 2", "h 2"}},
             Case{{"h 2", "d 2", "c 2", "s 2", "s 3"}, 0, {"s 3", "s 2", "c 2", "d 2", "h 2"}},
             Case{{"s 3", "c 4", "d 5"}, 1, {"s 3", "c 4", "d 5"}},
             Case{{"h 2", "s 3", "d k"}, 7, {"h 2", "s 3", "d k"}},
             Case{{"c 9"}, 0, {"c 9"}},
             Case{{}, 1, {}},
         }) {
        const auto given = hand(CardKind::TLMN, c.given);
        const auto before = ids(given);
        EXPECT_EQ(ids(ControlCard::sortCard(given, c.type)), c.sorted);
        EXPECT_EQ(ids(given), before);
    }
}

TEST(ControlCard, SortsCardsThatLeadToAFace) {
    struct Widget {
        CardFace f;
        const CardFace& face() const { return f; }
    };
    Widget a{hand(CardKind::TLMN, {"h 2"})[0]}, b{hand(CardKind::TLMN, {"s 3"})[0]};
    const std::vector<const Widget*> sorted = ControlCard::sortCard(std::vector<const Widget*>{&a, &b}, 1);
    EXPECT_EQ(sorted, (std::vector<const Widget*>{&b, &a})); // the same objects, reordered
}
