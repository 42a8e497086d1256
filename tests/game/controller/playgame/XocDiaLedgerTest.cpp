/*
 * Checks a stake ledger by the moves, totals and own amounts it gives back, then the cutting of an
 * amount into stacked chips and the reading of a session from JSON. The ledger tests build stakes
 * with line and hand them to applyBetInfo or applyBalanced together with the own id and the seat
 * test shown. A ledger remembers what players last reported, so the order of pushes inside a test
 * decides what counts as a change.
 */
#include "game/controller/playgame/XocDiaLedger.h"
#include "game/controller/playgame/ChipStack.h"

#include <gtest/gtest.h>

#include <set>

using namespace game;
using Kind = XocDiaLedger::Move::Kind;
using Move = XocDiaLedger::Move;

namespace {

constexpr std::int64_t kMe = 1, kOther = 2, kUnseen = 3;

/// Stakes on the doors 0, 1, 3, 4 red, even and odd.
XocDiaStakes line(std::int64_t id, std::array<std::int64_t, 6> doors) {
    XocDiaStakes s{id, {}};
    // The array index is the door number the moves carry, so 4 is even and 5 is odd. An empty door
    // list gives six zeros: a player who is known but has nothing staked.
    for (std::size_t d = 0; d < 6; ++d) s.bets.at(d) = doors[d];
    return s;
}

bool shown(std::int64_t id) { return id != kUnseen; }

} // namespace

// The reports in before set the baseline, then one push is measured against it. An amount going
// from 1'000 to 6'000 on door 4 must give one move of 5'000.
TEST(XocDiaLedger, BetInfoFliesWhatChangedSinceThePlayersLastReport) {
    struct Case {
        const char* what;
        std::vector<std::vector<XocDiaStakes>> before;
        std::vector<XocDiaStakes> push;
        // With betting on, a change flies In whichever way it went; with it off, a drop flies
        // Back. With rebuild on, the own stakes are given at full size with no earlier report
        // needed.
        bool betting, rebuild;
        std::vector<Move> moves;
    };
    const std::vector<Case> cases = {
        {"a first report flies nothing", {}, {line(kMe, {0, 0, 0, 0, 1'000, 0})}, true, false, {}},
        {"a bet flies its change in",
         {{line(kMe, {0, 0, 0, 0, 1'000, 0})}},
         {line(kMe, {0, 0, 0, 0, 6'000, 0})},
         true,
         false,
         {{Kind::In, kMe, 4, 5'000}}},
        {"a lower amount while betting flies in by its size",
         {{line(kOther, {0, 3'000, 0, 0, 0, 0})}},
         {line(kOther, {0, 1'000, 0, 0, 0, 2'000})},
         true,
         false,
         {{Kind::In, kOther, 1, 2'000}, {Kind::In, kOther, 5, 2'000}}},
        {"outside betting a change flies back to a seat",
         {{line(kOther, {0, 0, 0, 0, 0, 5'000})}},
         {line(kOther, {0, 0, 0, 0, 0, 1'000})},
         false,
         false,
         {{Kind::Back, kOther, 5, 4'000}}},
        {"and to nobody without a seat",
         {{line(kUnseen, {0, 0, 0, 0, 0, 5'000})}},
         {line(kUnseen, {0, 0, 0, 0, 0, 1'000})},
         false,
         false,
         {}},
        {"a rejoined table stands the own stakes",
         {},
         {line(kMe, {0, 0, 0, 2'000, 37'000, 0}), line(kOther, {1'000, 0, 0, 0, 0, 0})},
         false,
         true,
         {{Kind::Rebuild, kMe, 3, 2'000}, {Kind::Rebuild, kMe, 4, 37'000}}},
    };
    for (const Case& c : cases) {
        XocDiaLedger ledger;
        for (const auto& push : c.before) ledger.applyBetInfo(push, kMe, true, false, shown);
        const auto out = ledger.applyBetInfo(c.push, kMe, c.betting, c.rebuild, shown);
        EXPECT_EQ(out.moves, c.moves) << c.what;
        // Every total is written, the own stakes only once the ledger knows the own player.
        const auto totals = ledger.totals();
        for (std::size_t d = 0; d < 6; ++d) EXPECT_EQ(out.totals[d], totals[d]) << c.what;
        EXPECT_EQ(out.own[4].has_value(), ledger.of(kMe) != nullptr) << c.what;
    }
}

TEST(XocDiaLedger, TwoBetsOfOnePushFlyAsOneChipOfTheirSum) {
    XocDiaLedger ledger;
    // The zero report is needed: without it the 2'000 would be a first report, which flies
    // nothing.
    ledger.applyBetInfo({line(kMe, {})}, kMe, true, false, shown);
    const auto out = ledger.applyBetInfo({line(kMe, {0, 0, 0, 0, 2'000, 0})}, kMe, true, false, shown);
    EXPECT_EQ(out.moves, (std::vector<Move>{{Kind::In, kMe, 4, 2'000}}));
    EXPECT_EQ(out.own[4], 2'000);
}

TEST(XocDiaLedger, BalancingReturnsWhatWasCutAndWritesEvenAndOdd) {
    XocDiaLedger ledger;
    ledger.applyBetInfo({line(kMe, {}), line(kOther, {}), line(kUnseen, {})}, kMe, true, false, shown);
    ledger.applyBetInfo({line(kMe, {0, 0, 0, 0, 6'000, 0}), line(kOther, {0, 2'000, 0, 0, 0, 9'000}),
                         line(kUnseen, {0, 0, 0, 0, 4'000, 0})},
                        kMe, true, false, shown);
    const auto out = ledger.applyBalanced({line(kMe, {0, 0, 0, 0, 4'000, 0}), line(kOther, {0, 3'000, 0, 0, 0, 0}),
                                           line(kUnseen, {0, 0, 0, 0, 1'000, 0})},
                                          kMe, shown);
    // Even falls from 6'000 to 4'000 for kMe, so 2'000 goes back; odd falls from 9'000 to 0 for
    // kOther, so all of it does.
    EXPECT_EQ(out.moves, (std::vector<Move>{{Kind::Back, kMe, 4, 2'000}, {Kind::Back, kOther, 5, 9'000}}))
        << "a higher balanced amount flies nothing, nor a stake of a player without a seat";
    EXPECT_EQ(out.own[4], 4'000);
    EXPECT_EQ(out.own[5], 0) << "a stake balanced to 0 is written as 0";
    // The even total is the sum of the balanced push, 4'000 + 1'000. It takes in the unseen
    // player's new amount although that player's own entry stays at 4'000.
    EXPECT_EQ(out.totals[4], 5'000);
    EXPECT_FALSE(out.totals[5]) << "an odd sum of 0 leaves the total";
    EXPECT_FALSE(out.totals[1]) << "the count doors keep their totals";
    EXPECT_EQ(ledger.of(kOther)->SELECTION_1_RED, 3'000);
    EXPECT_EQ(ledger.of(kUnseen)->SELECTION_EVEN, 4'000) << "a player without a seat keeps its entry";
}

// Kinds are indexes into kMultiples, and a chip is worth its multiple times the stake. For 37'000
// at 1'000 the chips are 20 + 10 + 5 + 1 + 1, hence kinds 0, 1, 2, 3, 3.
TEST(ChipStack, SplitsLargestFirstInColumnsOfFive) {
    constexpr std::array<int, 4> kMultiples = {20, 10, 5, 1};
    struct Case {
        double amount, stake;
        std::vector<std::size_t> kinds;
    };
    // What is smaller than the smallest chip is dropped: 7.5 gives 5 + 1 + 1 and loses .5, and .5
    // alone gives no chips. A negative amount and a stake of 0 or less give none either.
    for (const Case& c : {Case{37'000, 1'000, {0, 1, 2, 3, 3}}, Case{130, 1, {0, 0, 0, 0, 0, 0, 1}},
                          Case{260, 1, std::vector<std::size_t>(13, 0)}, Case{7.5, 1, {2, 3, 3}}, Case{.5, 1, {}},
                          Case{-40, 1, {}}, Case{40, 0, {}}, Case{40, -2, {}}}) {
        const auto chips = ChipStack::split(c.amount, c.stake, kMultiples);
        ASSERT_EQ(chips.size(), c.kinds.size()) << c.amount << " at " << c.stake;
        for (std::size_t k = 0; k < chips.size(); ++k) {
            EXPECT_EQ(chips[k].kind, c.kinds[k]);
            // The seventh chip, k = 6, is the second of the second column: x is 18 and y is -4.
            EXPECT_FLOAT_EQ(chips[k].x, float(k / 5) * 18) << "every fifth chip starts a column";
            EXPECT_FLOAT_EQ(chips[k].y, -float(k % 5) * 4);
        }
    }
}

TEST(XocDiaSession, FieldsThatAreEmptyCountAsAbsentAndIdsComeFromKeys) {
    // The input mixes types: matchId is a number but is read as text, and the 4 red stake is text
    // but is read as 20.
    const eng::Json data = {
        {"phase", "PHASE_1_BET"},
        {"matchId", 12},
        {"hostPlayerId", 0},
        {"acceptedMap", eng::Json::object()},
        {"hostAcceptEvenOrOdd", ""},
        {"betInfo", {{"5", {{"SELECTION_ODD", 300}, {"SELECTION_4_RED", "20"}}}, {"x1", {{"SELECTION_ODD", 1}}}}},
        {"players_data", nullptr},
        {"shakingResult", false},
        {"outcomeHistory", {{"MaxLen", 3}, {"Elements", {"OUTCOME_2_RED", nullptr}}}}};
    const XocDiaSession s = XocDiaSession::read(data);
    EXPECT_EQ(s.matchId, "12");
    EXPECT_EQ(s.hostPlayerId, 0) << "a host of 0 is given";
    EXPECT_TRUE(s.acceptedMap && s.acceptedMap->empty()) << "an empty object is present";
    EXPECT_TRUE(s.hostAcceptEvenOrOdd.empty());
    ASSERT_TRUE(s.betInfo);
    ASSERT_EQ(s.betInfo->size(), 1u) << "a key that is no id is skipped";
    EXPECT_EQ((*s.betInfo)[0].id, 5);
    EXPECT_EQ((*s.betInfo)[0].bets.SELECTION_ODD, 300);
    EXPECT_EQ((*s.betInfo)[0].bets.SELECTION_4_RED, 20);
    EXPECT_FALSE(s.betInfoBalanced);
    EXPECT_FALSE(s.players_data);
    EXPECT_TRUE(s.shakingResult.empty());
    ASSERT_TRUE(s.outcomeHistory);
    // The null entry becomes an empty text and keeps its place; a MaxLen of 3 does not pad the two
    // elements.
    EXPECT_EQ(s.outcomeHistory->Elements, (std::vector<std::string>{"OUTCOME_2_RED", ""}));
    EXPECT_FALSE(XocDiaSession::read(eng::Json::array()).hostPlayerId) << "nothing read from a list";
}

// An outcome wins its red-count door and its parity door. Two red has no count door, so it wins
// even alone.
TEST(XocDiaSession, EachOutcomeWinsItsDoors) {
    using Doors = std::vector<std::string_view>;
    EXPECT_EQ(xocDiaWinningDoors("OUTCOME_0_RED"), (Doors{"SELECTION_0_RED", "SELECTION_EVEN"}));
    EXPECT_EQ(xocDiaWinningDoors("OUTCOME_1_RED"), (Doors{"SELECTION_1_RED", "SELECTION_ODD"}));
    EXPECT_EQ(xocDiaWinningDoors("OUTCOME_2_RED"), (Doors{"SELECTION_EVEN"}));
    EXPECT_EQ(xocDiaWinningDoors("OUTCOME_3_RED"), (Doors{"SELECTION_3_RED", "SELECTION_ODD"}));
    EXPECT_EQ(xocDiaWinningDoors("OUTCOME_4_RED"), (Doors{"SELECTION_4_RED", "SELECTION_EVEN"}));
    EXPECT_TRUE(xocDiaWinningDoors("OUTCOME_5_RED").empty());
    EXPECT_TRUE(xocDiaEven("OUTCOME_4_RED"));
    // An unknown outcome is not even, so a false here does not mean that odd won.
    EXPECT_FALSE(xocDiaEven("anything else"));
}
