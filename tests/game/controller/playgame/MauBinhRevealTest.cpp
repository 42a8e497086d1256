/*
 * Checks the timetable by which the hands of a finished Mau Binh round are revealed. Entries are
 * turned into a JSON session, read by MauBinhSession and handed to MauBinhReveal::plan, whose
 * steps each carry a kind, a player, a moment in milliseconds and, for some kinds, an amount or
 * cards. Steps start at 1,000 and follow 2,000 apart, and an optional stage takes up time only if
 * somebody needs it. In these tests two or more ordinary arrangements are revealed row by row,
 * while one or none leads to the all-at-once way.
 */
#include "game/controller/playgame/MauBinhReveal.h"

#include <gtest/gtest.h>

#include <map>

using namespace game;
using enum RevealKind;

namespace {

// An ordinary arrangement and a fouled one (a pair of aces over a pair of kings).
const eng::Json kFine = {{"top", {"c 2", "d 3", "h 4"}},
                         {"middle", {"c 9", "d 9", "h k", "d 4", "h 2"}},
                         {"bottom", {"s 2", "s 9", "s j", "s 4", "s k"}}};
const eng::Json kFouled = {{"top", {"s a", "h a", "c 5"}},
                           {"middle", {"c k", "d k", "h 9", "s 4", "h 3"}},
                           {"bottom", {"s 3", "d 7", "c 8", "h 10", "c q"}}};

// One player's result, ordinary and without extras unless a test says otherwise. The cards are
// only pointed to, so they must outlive the entry; the tests use the constants above.
struct Entry {
    std::int64_t id;
    const eng::Json* cards = &kFine;
    std::string white = "";
    std::int64_t ace = 0;
    eng::Json versus = eng::Json::object();
    std::string resultType = "";
};

std::vector<MauBinhResult> results(const std::vector<Entry>& entries) {
    eng::Json list = eng::Json::array();
    // The two totals differ on purpose: compare_data adds up to 2 - 1 = 1, while multiplier is 7.
    // The amount of a step thus tells which of them was used.
    for (const auto& e : entries)
        list.push_back(
            {{"id", e.id},
             {"white_win_type", e.white},
             {"result_type", e.resultType},
             {"organized_cards_data", *e.cards},
             {"compare_data", {{"top", {{"9", {{"multiplier", 2}}}}}, {"bottom", {{"8", {{"multiplier", -1}}}}}}},
             {"compare_data_2", e.versus},
             {"multiplier", 7},
             {"ace_multiplier", e.ace},
             {"money", 1000 + e.id}});
    const eng::Json session = {{"results", list}};
    // The dereference relies on the session having results, which the list built above provides,
    // even if it is empty.
    return *MauBinhSession::read(session).results;
}

// Row results are the same in each call, so only the three arguments decide which extra stages a
// test gets. The bottom value 3 comes back as the amount of the BottomChi step.
eng::Json versus(std::int64_t c, std::int64_t la = 0, std::int64_t a = 0) {
    return {{"5", {{"top", 1}, {"middle", -2}, {"bottom", 3}, {"c", c}, {"la", la}, {"a", a}}}};
}

/// The moments of one kind of step, by player.
std::map<std::int64_t, std::vector<eng::Millis>> at(const MauBinhReveal& r, RevealKind kind) {
    // Players without such a step have no key here. Indexing the returned map for one gives an
    // empty list, so a missing step fails the comparison instead of throwing.
    std::map<std::int64_t, std::vector<eng::Millis>> out;
    for (const auto& s : r.steps)
        if (s.kind == kind) out[s.player].push_back(s.at);
    return out;
}

// The last argument tells whether a player is seated; 99 is the one id that is not.
MauBinhReveal plan(const std::vector<Entry>& entries, std::int64_t own = 1) {
    return MauBinhReveal::plan(results(entries), own, [](std::int64_t id) { return id != 99; });
}

} // namespace

TEST(MauBinhReveal, FourOrdinaryArrangementsWithTwoInTheAcesShowMoneyTogether) {
    // Rows come at 1,000, 3,000 and 5,000. The aces of players 1 and 3 add a stage at 7,000, and
    // it delays the money of all four to 9,000, even for 2 and 4 who have no ace step. The zero in
    // versus adds no stage.
    const auto r = plan({{1, &kFine, "", 2, versus(0)}, {2}, {3, &kFine, "", -2}, {4}});
    EXPECT_FALSE(r.allAtOnce);
    EXPECT_EQ(at(r, BottomCard)[2], (std::vector<eng::Millis>{1'000}));
    EXPECT_EQ(at(r, MidCard)[2], (std::vector<eng::Millis>{3'000}));
    EXPECT_EQ(at(r, TopCard)[4], (std::vector<eng::Millis>{5'000}));
    EXPECT_EQ(at(r, SoAce), (std::map<std::int64_t, std::vector<eng::Millis>>{{1, {7'000}}, {3, {7'000}}}));
    for (std::int64_t p : {1, 2, 3, 4}) {
        EXPECT_EQ(at(r, TotalMoney)[p], (std::vector<eng::Millis>{9'000})) << p;
        EXPECT_EQ(at(r, Reset)[p], (std::vector<eng::Millis>{11'000})) << p;
    }
    EXPECT_EQ(r.steps[0].kind, BottomChi) << "the chi before the cards of one moment";
    EXPECT_EQ(r.steps[0].amount, 3);
    EXPECT_EQ(r.steps[1].cards, (CardIds{"s 2", "s 9", "s j", "s 4", "s k"}));
    EXPECT_TRUE(r.showings[0].faceUp) << "the own cards show from the start";
    EXPECT_FALSE(r.showings[1].faceUp) << "the others' stay down until their row";
}

TEST(MauBinhReveal, FouledArrangementsShowTheirOwnTotalsBesideTheStages) {
    // Two ordinary hands keep the staged way. The fouled players show one total at 1,000 while the
    // others go through their rows, and yet they wait for the common money step at 9,000, after
    // the SapHam stage at 7,000.
    const auto r = plan({{1, &kFouled}, {2, &kFine, "", 0, versus(6)}, {3, &kFouled}, {4, &kFine, "", 0, versus(-6)}});
    EXPECT_FALSE(r.allAtOnce);
    EXPECT_EQ(r.fouled, (std::set<std::int64_t>{1, 3}));
    EXPECT_EQ(at(r, AllChi), (std::map<std::int64_t, std::vector<eng::Millis>>{{1, {1'000}}, {3, {1'000}}}));
    for (const auto& s : r.steps)
        if (s.kind == AllChi) {
            EXPECT_EQ(s.amount, 1) << "each its own compare_data";
        }
    EXPECT_EQ(at(r, SapHam), (std::map<std::int64_t, std::vector<eng::Millis>>{{2, {7'000}}, {4, {7'000}}}));
    EXPECT_EQ(at(r, TotalMoney)[1], (std::vector<eng::Millis>{9'000}));
    EXPECT_TRUE(r.showings[0].foulTitle);
    EXPECT_FALSE(r.showings[0].show) << "a fouled fan shows once its player has handed in";
}

TEST(MauBinhReveal, ASweepOfEveryoneRunsPastTheTablesReset) {
    // All three extra stages occur, so they follow the rows at 7,000, 9,000 and 11,000 and push
    // the money to 13,000. A player takes part only in the stages its own values call for, so
    // player 1 has no SapLang step.
    const auto r = plan({{1, &kFine, "", 0, versus(18, 0, 18)},
                         {2, &kFine, "", 0, versus(-6, -6)},
                         {3, &kFine, "", 0, versus(-6, -6)},
                         {4, &kFine, "", 0, versus(-6, -6)}});
    EXPECT_EQ(at(r, SapHam).size(), 4u);
    EXPECT_EQ(at(r, SapHam)[1], (std::vector<eng::Millis>{7'000}));
    EXPECT_EQ(at(r, SapLang)[2], (std::vector<eng::Millis>{9'000}));
    EXPECT_EQ(at(r, SapLang).count(1), 0u);
    EXPECT_EQ(at(r, BatSapLang), (std::map<std::int64_t, std::vector<eng::Millis>>{{1, {11'000}}}));
    EXPECT_EQ(at(r, TotalMoney)[3], (std::vector<eng::Millis>{13'000}));
}

TEST(MauBinhReveal, NoBatSapLangStepOrTimeWithoutAnA) {
    // With no SapHam in the round, SapLang moves up to 7,000, and as no BatSapLang follows, the
    // money comes at 9,000.
    const auto r = plan({{1, &kFine, "", 0, versus(0, -6)}, {2}, {3}});
    EXPECT_TRUE(at(r, BatSapLang).empty());
    EXPECT_EQ(at(r, SapLang)[1], (std::vector<eng::Millis>{7'000}));
    EXPECT_EQ(at(r, TotalMoney)[2], (std::vector<eng::Millis>{9'000}));
}

TEST(MauBinhReveal, AWhiteWinOverFouledHandsIsRevealedAllAtOnce) {
    // Only one of the four hands is ordinary. In this way each player has its own clock: after the
    // total at 1,000, player 1 gets its money at 3,000, while player 3 first shows its aces then
    // and gets its money at 5,000.
    const auto r = plan({{1, &kFine, "6_pair", 0, eng::Json::object(), "white_win"},
                         {2, &kFouled},
                         {3, &kFouled, "", 3},
                         {4, &kFouled, "", -3}});
    EXPECT_TRUE(r.allAtOnce);
    for (std::int64_t p : {1, 2, 3, 4}) EXPECT_EQ(at(r, AllChi)[p], (std::vector<eng::Millis>{1'000}));
    EXPECT_EQ(r.steps[0].amount, 7) << "a white win shows its settled total";
    EXPECT_EQ(at(r, TotalMoney)[1], (std::vector<eng::Millis>{3'000}));
    EXPECT_EQ(at(r, Reset)[2], (std::vector<eng::Millis>{5'000}));
    EXPECT_EQ(at(r, SoAce)[3], (std::vector<eng::Millis>{3'000}));
    EXPECT_EQ(at(r, TotalMoney)[3], (std::vector<eng::Millis>{5'000}));
    EXPECT_EQ(r.steps.front().player, 1) << "the white win's reset was scheduled first";
    EXPECT_EQ(r.showings[0].whiteTitle, "6_pair");
    EXPECT_TRUE(r.showings[1].foulTitle && r.showings[1].show && r.showings[1].faceUp);
}

TEST(MauBinhReveal, AFouledHandSettledAsAWhiteWinDependsOnTheWayOfRevealing) {
    // The same fouled hand is settled as a white win in both plans. All at once, the white win
    // prevails: no foul title and the settled total 7. In stages the foul prevails: the title
    // shows and the total is the 1 of compare_data.
    const auto once = plan({{1, &kFouled, "", 0, eng::Json::object(), "white_win"}, {2, &kFouled}});
    ASSERT_TRUE(once.allAtOnce);
    EXPECT_FALSE(once.showings[0].foulTitle);
    EXPECT_EQ(once.steps[0].amount, 7);
    const auto staged = plan({{1, &kFouled, "", 0, eng::Json::object(), "white_win"}, {2}, {3}});
    ASSERT_FALSE(staged.allAtOnce);
    EXPECT_TRUE(staged.showings[0].foulTitle);
    EXPECT_EQ(staged.steps[0].amount, 1);
}

TEST(MauBinhReveal, InAllAtOnceEachPlayerSweepsOnlyByItsOwnLines) {
    // Player 1's extra step must not delay player 2, whose money still comes at 3,000; in the
    // staged way it would hold up the whole table.
    const auto r = plan({{1, &kFouled, "", 0, versus(0, 0, 6)}, {2, &kFouled}});
    EXPECT_EQ(at(r, BatSapLang).size(), 1u);
    EXPECT_EQ(at(r, TotalMoney)[2], (std::vector<eng::Millis>{3'000}));
}

TEST(MauBinhReveal, PlayersWhoAreNotSeatedCountButGetNoSteps) {
    // Player 99 still enters the choice of the way and the set of fouled hands, but a step for it
    // would have no seat to play at.
    const auto r = plan({{1}, {99, &kFouled}, {3}});
    EXPECT_FALSE(r.allAtOnce) << "two ordinary of three";
    EXPECT_TRUE(r.fouled.contains(99));
    for (const auto& s : r.steps) EXPECT_NE(s.player, 99);
}
