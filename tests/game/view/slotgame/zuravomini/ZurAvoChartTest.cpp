/*
 * Checks the Zed Eza statistics chart, which turns a JSON history of dice strings such as "3|4|6"
 * into a count for each face and one line of points for each die. Two tests build the chart
 * directly from a history and read its counts, session label and points. The last opens it through
 * ControllScreenDialog, because toggling, replacing and closing need a running stage. The client
 * fixture comes first in each test, before a chart is built.
 */
#include "game/ClientFixture.h"

#include "engine/ui/Button.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/slotgame/zuravomini/MiniGameZurAvoChart.h"
#include "game/view/slotgame/zuravomini/MiniGameZurAvoLine.h"

using namespace game;

namespace {
/// `count` rounds whose dice are (i % 6 + 1, 4, 6) for round i, oldest first.
eng::Json rounds(int count) {
    // Dice 2 and 3 stay at 4 and 6, so only die 1 varies and each expected number can be worked
    // out from the round index.
    eng::Json out = eng::Json::array();
    for (int i = 0; i < count; ++i) out.push_back(std::to_string(i % 6 + 1) + "|4|6");
    return out;
}
} // namespace

TEST(ZurAvoChart, CountsCoverTheWholeHistoryAndTheChartTheLast21) {
    test::ClientFixture client;
    const MiniGameZurAvoChart chart(rounds(30), "#88");
    // Face 1 and 2 come six times on die 1 in 30 rounds, 3 to 6 five times; 4 and 6 thirty more each.
    const std::array<const char*, 6> counts = {"5", "5", "5", "35", "5", "35"};
    // The counts take in all 30 rounds: i % 6 takes each value five times, so die 1 gives each
    // face 5, and the fixed 4 and 6 add 30 to their own faces.
    for (int face = 1; face <= 6; ++face) EXPECT_EQ(chart.countText(face), counts[std::size_t(face - 1)]) << face;
    EXPECT_EQ(chart.phienText(), "#88");
    EXPECT_EQ(chart.lastShown(), (std::array<int, 3>{6, 4, 6})) << "round 29 is 29 % 6 + 1 = 6";
    const auto& die1 = chart.chart().points(0);
    ASSERT_EQ(die1.size(), 21u);
    // Rounds 9 to 29 make up the 21 points. A step of 38 runs x from 0 to 20 * 38 = 760, and y is
    // 38 * (face - 1), so face 4 lies at 114.
    EXPECT_EQ(die1.front(), (eng::Point{0, 38.f * 3})) << "round 9, face 4";
    EXPECT_EQ(die1.back(), (eng::Point{760, 38.f * 5}));
    EXPECT_EQ(chart.chart().points(2).back(), (eng::Point{760, 190})) << "the shrimp on the bottom row";

    // A history shorter than 21 starts at x = 0 and keeps the step of 38; it is neither stretched
    // nor aligned to the right.
    const MiniGameZurAvoChart few(rounds(5), "");
    std::vector<float> xs;
    for (const auto& p : few.chart().points(1)) xs.push_back(p.x);
    EXPECT_EQ(xs, (std::vector<float>{0, 38, 76, 114, 152}));
    EXPECT_EQ(few.countText(5), "1");
    EXPECT_EQ(few.countText(6), "5");
}

TEST(ZurAvoChart, AnEmptyOrBrokenHistoryShowsNoCountsNoLinesAndTheLabelAsGiven) {
    test::ClientFixture client;
    // The inputs are an empty array, an array whose entries are no numbers, not a string or one
    // die short, and a bare string where an array is expected.
    for (const eng::Json& history : {eng::Json::array(), eng::Json{"x|y|z", 4, "1|2"}, eng::Json("1|2|3")}) {
        const MiniGameZurAvoChart chart(history, "");
        for (int face = 1; face <= 6; ++face) EXPECT_EQ(chart.countText(face), "") << history.dump();
        for (int die = 0; die < 3; ++die) EXPECT_TRUE(chart.chart().points(die).empty());
        EXPECT_EQ(chart.lastShown(), (std::array<int, 3>{0, 0, 0}));
        EXPECT_EQ(chart.phienText(), "");
    }
    // The crab never comes: its count stays empty rather than 0; three fish count three.
    const MiniGameZurAvoChart chart(eng::Json{"1|2|3", "4|4|4", "bad", "6|6|1"}, "#2");
    EXPECT_EQ(chart.countText(5), "");
    EXPECT_EQ(chart.countText(4), "3");
    // Dice are counted, not rounds: face 1 comes once in the first entry and once in the last.
    EXPECT_EQ(chart.countText(1), "2");
    for (int die = 0; die < 3; ++die) {
        // Four entries with one unreadable leave three points for each die, without a gap, so
        // index 1 is the round of three fours, at 38 * 3 = 114.
        ASSERT_EQ(chart.chart().points(die).size(), 3u) << "the broken entry is skipped";
        EXPECT_EQ(chart.chart().points(die)[1].y, 38 * 3) << "all three lines pass the fish row";
    }
}

TEST(ZurAvoChart, AToggleShowsAndHidesItsDiesLineAlone) {
    test::ClientFixture client;
    client.startLayers();
    ControllScreenDialog::getInstall().addChartZurAvo(rounds(8), "#3");
    client.pump();
    auto* chart = dynamic_cast<MiniGameZurAvoChart*>(ControllScreenDialog::getInstall().shown("chart_zuravo"));
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(ControllScreenDialog::getInstall().shadowShown(1));
    for (int die = 0; die < 3; ++die) EXPECT_TRUE(chart->chart().lineShown(die) && chart->toggleOn(die));
    ASSERT_TRUE(client.headless.tap(chart->toggleButton(1)));
    client.pump();
    EXPECT_FALSE(chart->chart().lineShown(1));
    EXPECT_TRUE(chart->chart().lineShown(0) && chart->chart().lineShown(2));
    // The direct call flips the same state as the tap, so it brings back the line that the tap has
    // just hidden.
    chart->toggle(1);
    EXPECT_TRUE(chart->chart().lineShown(1));
    // Opening it again replaces it; its close takes it off, and its lines go with it.
    ControllScreenDialog::getInstall().addChartZurAvo(rounds(2), "#4");
    client.pump();
    auto* again = dynamic_cast<MiniGameZurAvoChart*>(ControllScreenDialog::getInstall().shown("chart_zuravo"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->phienText(), "#4");
    // The extra reference keeps the chart alive after the dialog layer lets go of it, so its
    // points can still be read below.
    eng::Ref<MiniGameZurAvoChart> kept(again);
    again->dispatch(BaseScreen::CLOSE);
    client.pump();
    EXPECT_EQ(ControllScreenDialog::getInstall().shown("chart_zuravo"), nullptr);
    EXPECT_TRUE(kept->chart().points(0).empty()) << "a chart off the stage clears its lines";
}
