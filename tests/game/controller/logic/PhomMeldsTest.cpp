#include "game/controller/logic/ControlCard.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace game;

namespace {

/// A hand written as "4s 5s 6s* Td": compact identifiers, an asterisk for an eaten card.
PhomMelds::Hand hand(const std::string& text) {
    PhomMelds::Hand out;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        const bool eaten = word.back() == '*';
        if (eaten) word.pop_back();
        out.push_back(PhomCard::of(word, eaten));
    }
    return out;
}

std::string text(const PhomCard& c) { return c.face.id + (c.ktStealCard ? "*" : ""); }

/// Melds written back as "4s 5s 6s* | 9h 9d 9c", in their order.
std::string melds(const PhomMelds::Hand& h, const std::vector<PhomMelds::Meld>& ms) {
    std::string out;
    for (const auto& m : ms) {
        if (!out.empty()) out += " | ";
        for (std::size_t i = 0; i < m.size(); ++i) out += (i ? " " : "") + text(h[m[i]]);
    }
    return out;
}

std::string order(const PhomMelds::Hand& h, const std::vector<std::size_t>& places) {
    std::string out;
    for (std::size_t p : places) out += (out.empty() ? "" : " ") + text(h[p]);
    return out;
}

} // namespace

TEST(PhomMelds, MeldTest) {
    struct Case {
        const char* cards;
        bool meld;
    };
    for (const Case& c : {
             Case{"3s 4s 5s", true},
             Case{"5s 4s 3s", true},
             Case{"4s 3s 5s", true},
             Case{"Ad 2d 3d", true},
             Case{"Qc Kc Ac", false},
             Case{"Kc Ac 2c", false},
             Case{"7d 7c 7h 7s", true},
             Case{"5s 6s 8s", false},
             Case{"5s 5h 6s", false},
             Case{"3s* 4s 5s*", false},
             Case{"3s* 4s 5s", true},
             Case{"7d 7c", false},
             Case{"3s 4s 5h", false},
             Case{"9c Tc Jc Qc Kc", true},
             Case{"7d* 7c* 7h", false},
         }) {
        EXPECT_EQ(PhomMelds::checkCardDeck(hand(c.cards)), c.meld) << c.cards;
    }
    // Cards that never showed a face read as suit 0 and value 0, and three of them pass as a set.
    EXPECT_TRUE(PhomMelds::checkCardDeck({PhomCard{}, PhomCard{}, PhomCard{}}));
}

TEST(PhomMelds, ThreeCardMeldsInHandOrder) {
    const auto h = hand("5c 5d 5h 5s 6s 7s 8s");
    EXPECT_EQ(melds(h, PhomMelds::countDeck(h)), "5c 5d 5h | 5c 5d 5s | 5c 5h 5s | 5d 5h 5s | 5s 6s 7s | 6s 7s 8s");
    EXPECT_TRUE(PhomMelds::countDeck(hand("2c 5d 9h Ks")).empty());
    // No listed meld holds two eaten cards.
    EXPECT_EQ(melds(hand("3s* 4s 5s* 6s"), PhomMelds::countDeck(hand("3s* 4s 5s* 6s"))), "4s 5s* 6s");
}

TEST(PhomMelds, FullHand) {
    struct Case {
        const char* hand;
        const char* full;
    };
    for (const Case& c : {
             Case{"4s 5s 6s 3s 2s 7s 8s Kd Kh Kc", "4s 5s 3s 2s | 6s 7s 8s | Kd Kh Kc"},
             // The free card joins nothing: the three melds are the fallback.
             Case{"5s 5h 5d 9c 9d 9h Jc Qc Kc 2d", "5s 5h 5d | 9c 9d 9h | Jc Qc Kc"},
             // An eaten card is never the free card.
             Case{"5s 5h 5d 9c 9d 9h Jc Qc Kc 2d*", ""},
             Case{"3s 4s 5s 6s 7s 3h 4h 5h 6h 7h", "3s 4s 5s 6s 7s | 3h 4h 5h 6h 7h"},
             Case{"3s 4s 5s 6s 7s 8s 9h 9d 9c", "3s 4s 5s 6s 7s 8s | 9h 9d 9c"},
             // The growth of one pair is carried into the next: 7d stays with the sevens.
             Case{"7h Td 7s 7c 7d 2c 9d 6d 5d 8d", "7h 7s 7c | Td 9d 8d | 7d 6d 5d"},
             // Nine cards in three separate melds are not full: pass 1 needs a free card.
             Case{"5s 5h 5d 9c 9d 9h Jc Jd Jh", ""},
             Case{"2c 5d 9h Ks 3h", ""},
         }) {
        const auto h = hand(c.hand);
        EXPECT_EQ(melds(h, PhomMelds::checkFullDeck(h)), c.full) << c.hand;
    }
}

TEST(PhomMelds, LayDownChoice) {
    struct Case {
        const char* hand;
        const char* down;
    };
    for (const Case& c : {
             Case{"9c 5s Jd 5h 2h 5d 3c Kd As", "5s 5h 5d"},
             Case{"4s 5s 6s* 7s 9h 9d 9c Kc 2d", "4s 5s 6s* 7s | 9h 9d 9c"},
             Case{"4s 5s* 6s 7s 9h 9d 9c* Kc 2d Qh", "4s 5s* 6s 7s | 9h 9d 9c*"},
             // Three eaten cards and no full hand: one meld at most.
             Case{"4s 5s* 6s 9h 9d 9c* Jc Jd Jh*", "4s 5s* 6s"},
             Case{"5s 5h 5d 9c 9d 9h Jc Jd Jh", "5s 5h 5d | 9c 9d 9h"},
             // The only eaten card is in no meld.
             Case{"5s 5h 5d 9c* Kd", ""},
             Case{"2c 5d 9h Ks", ""},
             // A full hand comes first.
             Case{"4s 5s 6s 3s 2s 7s 8s Kd Kh Kc", "4s 5s 3s 2s | 6s 7s 8s | Kd Kh Kc"},
         }) {
        const auto h = hand(c.hand);
        EXPECT_EQ(melds(h, PhomMelds::getDeckToAutoDownCard(h)), c.down) << c.hand;
    }
}

TEST(PhomMelds, GrowingAMeldTakesWhatJoinsWalkAfterWalk) {
    // 4s 5s 6s with the spares 3s 7s 8s 2s: the first walk takes 3s and 2s (7s moved up past the
    // walk), the second 7s, the third 8s. Seen through the lay-down choice of a hand whose three
    // eaten cards allow one meld only.
    const auto h = hand("4s* 5s 6s 3s 7s 8s 2s Kd* Qh*");
    EXPECT_EQ(melds(h, PhomMelds::getDeckToAutoDownCard(h)), "4s* 5s 6s 3s 2s 7s 8s");
    // A set takes its fourth card; a meld holding an eaten card takes no second one.
    const auto set = hand("7d 7c 7h Kd 7s");
    EXPECT_EQ(melds(set, PhomMelds::getDeckToAutoDownCard(set)), "7d 7c 7h 7s");
    const auto eaten = hand("4s* 5s 6s 7s* 3s");
    EXPECT_EQ(melds(eaten, PhomMelds::getDeckToAutoDownCard(eaten)), "4s* 5s 6s 3s");
}

TEST(PhomMelds, SortPutsTheLayDownMeldsFirst) {
    struct Case {
        const char* hand;
        int type;
        const char* sorted;
    };
    for (const Case& c : {
             Case{"9c 5s Jd 5h 2h 5d 3c Kd As", 1, "5s 5h 5d As 2h 3c 9c Jd Kd"},
             Case{"9c 5s Jd 5h 2h 5d 3c Kd As", 2, "5s 5h 5d As 2h 3c 9c Jd Kd"},
             Case{"9c 5s Jd 5h 2h 5d Ks", 0, "5s 5h 5d Ks 9c Jd 2h"},
             Case{"9h 9s 9c 9d 2s", 2, "9h 9s 9c 9d 2s"},
             Case{"Kh 2c 2s Qd", 2, "2s 2c Qd Kh"},
             Case{"Kh 2c 2s Qd", 0, "2s 2c Qd Kh"},
             Case{"Kh 2c 2s Qd", 7, "Kh 2c 2s Qd"},
             Case{"", 1, ""},
             // A full hand with its free card at the end.
             Case{"5s 5h 5d 9c 9d 9h Jc Qc Kc 2d", 1, "5s 5h 5d 9c 9d 9h Jc Qc Kc 2d"},
         }) {
        const auto h = hand(c.hand);
        EXPECT_EQ(order(h, PhomMelds::sortCardPhom(h, c.type)), c.sorted) << c.hand << " type " << c.type;
    }
}

TEST(PhomMelds, HangTargets) {
    constexpr std::int64_t kOwn = 7;
    const auto h = hand("7s 9d Kh Ac 3s Qc");
    const PhomShownCombos shown = {{101, {{"4s", "5s", "6s"}}}, {102, {{"9c", "9h", "9s"}, {"Th", "Jh", "Qh"}}}};
    const std::vector<PhomComboIds> own = {{"2c", "3c", "4c"}};
    const PhomHangMap got = PhomMelds::checkGuiBaiPhom(h, shown, own, kOwn);
    const PhomHangMap want = {
        {"7s", {{101, 0, {"4s", "5s", "6s"}}}},  {"9d", {{102, 0, {"9c", "9h", "9s"}}}},
        {"Kh", {{102, 1, {"Th", "Jh", "Qh"}}}},  {"3s", {{101, 0, {"4s", "5s", "6s"}}}},
        {"Ac", {{kOwn, 0, {"2c", "3c", "4c"}}}},
    };
    EXPECT_EQ(got, want);

    // The own meld listed by the server too is a target once.
    PhomShownCombos withOwn = shown;
    withOwn.push_back({kOwn, {{"2c", "3c", "4c"}}});
    EXPECT_EQ(PhomMelds::checkGuiBaiPhom(h, withOwn, own, kOwn).at("Ac").size(), 1u);

    // A card with several targets lists them by owner and meld; an eaten hand card may be hung.
    const PhomShownCombos two = {{5, {{"8h", "8c", "8d"}, {"5s", "6s", "7s"}}}, {6, {{"9s", "Ts", "Js"}}}};
    const auto eight = hand("8s* 4h");
    const PhomHangMap both = PhomMelds::checkGuiBaiPhom(eight, two, {}, kOwn);
    ASSERT_EQ(both.size(), 1u);
    EXPECT_EQ(both.at("8s"), (std::vector<PhomHangTarget>{
                                 {5, 0, {"8h", "8c", "8d"}}, {5, 1, {"5s", "6s", "7s"}}, {6, 0, {"9s", "Ts", "Js"}}}));
    EXPECT_TRUE(PhomMelds::checkGuiBaiPhom(hand("2d"), two, {}, kOwn).empty());
}

TEST(PhomMelds, ControlCardCarriesTheRules) {
    EXPECT_TRUE(ControlCard::checkCardDeck(hand("As 2s 3s")));
    EXPECT_FALSE(ControlCard::compareTwoDeck({0, 1, 2}, {3, 4, 5}));
    EXPECT_TRUE(ControlCard::compareTwoDeck({0, 1, 2}, {2, 4, 5}));
}
