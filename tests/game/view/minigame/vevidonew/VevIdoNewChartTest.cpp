/*
 * Opens the history chart popup with made-up dice records and checks its paging, its counts and
 * its handling of unreadable input. The fixture's open() hands a record list to
 * ControllScreenDialog, pumps the client and looks the popup up by its key, so a null result means
 * that no chart was shown. The tests then tap the chart's buttons through the headless client and
 * read labels, points and counters back. The popup layer is a shared instance, so a popup left by
 * one open() is still there when the next begins.
 */
#include "game/ClientFixture.h"

#include "engine/ui/Button.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/minigame/vevidonew/VevIdoNewChart.h"
#include "game/view/minigame/vevidonew/VevIdoNewLine.h"
#include "game/view/widget/LineChart.h"

#include <string>

using namespace game;

namespace {
/// `count` records whose dice cycle through sums 3 to 18, with the side their sum gives.
eng::Json rounds(int count) {
    eng::Json out = eng::Json::array();
    for (int i = 0; i < count; ++i) {
        // The index is read as three base-6 digits, lowest first, each moved up to 1 to 6. Index
        // 36 gives 1, 1, 2, and the pattern repeats after 216 records.
        const int a = 1 + i % 6, b = 1 + (i / 6) % 6, c = 1 + (i / 36) % 6;
        out.push_back(std::string(a + b + c > 10 ? "SELECTION_TAI" : "SELECTION_XIU") + "|[" + std::to_string(a) + " " +
                      std::to_string(b) + " " + std::to_string(c) + "]");
    }
    return out;
}
} // namespace

struct HistoryChart : ::testing::Test {
    test::ClientFixture client;
    void SetUp() override { client.startLayers(); }

    VevIdoNewChart* open(const eng::Json& history) {
        ControllScreenDialog::getInstall().addChartVevIdo(history, "#1042");
        client.pump();
        return dynamic_cast<VevIdoNewChart*>(ControllScreenDialog::getInstall().shown("chart_vevido"));
    }
    /// The window shown, as the two labels read it, and whether back and next can be pressed.
    static std::string window(const VevIdoNewChart& chart) {
        return chart.line()->firstLabel() + "-" + chart.line()->lastLabel() +
               (chart.backButton().enabled() ? " back" : "") + (chart.nextButton().enabled() ? " next" : "");
    }
};

TEST_F(HistoryChart, PagesFiftyRecordsTenAtATimeWithinTheirEnds) {
    auto* chart = open(rounds(50));
    ASSERT_TRUE(chart && chart->line());
    EXPECT_EQ(window(*chart), "30-50 back");
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        client.headless.tap(chart->backButton());
        seen.push_back(window(*chart));
    }
    for (int i = 0; i < 4; ++i) {
        client.headless.tap(chart->nextButton());
        seen.push_back(window(*chart));
    }
    // A window spans 21 records. Back moves it ten at a time from 30 to 20 and 10, then stops at 1
    // instead of 0, and the fourth tap changes nothing. Next goes from 1 to 11 and 21, then stops
    // at 30, because 31-51 would run past the last record.
    EXPECT_EQ(seen, (std::vector<std::string>{"20-40 back next", "10-30 back next", "1-21 next", "1-21 next",
                                              "11-31 back next", "21-41 back next", "30-50 back", "30-50 back"}));

    // The points: 31.2 across per round, 31.2 down per point of sum under 18.
    const auto& points = chart->line()->chart().points();
    ASSERT_EQ(points.size(), 21u);
    const auto& last = chart->line()->history().back();
    // The first point lies at 0, so the last of 21 is 20 steps across, at 624. A sum of 7 would
    // lie 11 steps down, at 343.2.
    EXPECT_FLOAT_EQ(points.back().x, 20 * 31.2f);
    EXPECT_FLOAT_EQ(points.back().y, 31.2f * float(18 - last.sum()));
    EXPECT_EQ(chart->line()->chart().markerCount(), 21);
}

TEST_F(HistoryChart, CountsTheFirstTenAndHundredRecordsAndReadsTheLatestBySum) {
    struct Case {
        int records;
        const char* few;  // the 10-record heading
        const char* many; // the 100-record heading, or none
    };
    const std::vector<Case> cases = {
        {1, "1 ", nullptr}, {10, "10 ", nullptr}, {11, "10 ", "11 "}, {150, "10 ", "100 "}};
    const std::string heading = ControllLanguage::getInstall().getData("202");
    for (const auto& c : cases) {
        auto* chart = open(rounds(c.records));
        ASSERT_NE(chart, nullptr) << c.records;
        const std::string info = chart->info();
        EXPECT_NE(info.find(std::string(c.few) + heading), std::string::npos) << c.records << ": " << info;
        // When no second heading is expected, the text searched for is the 100-record heading,
        // which must then be missing.
        EXPECT_EQ(info.find(std::string(c.many ? c.many : "100 ") + heading) != std::string::npos, c.many != nullptr)
            << c.records;
        EXPECT_LE(chart->count10VanTai + chart->count10VanXiu, 10);
        EXPECT_EQ(chart->count100VanTai + chart->count100VanXiu, std::min(c.records, 100));
        if (c.records == 1) {
            EXPECT_EQ(window(*chart), "1-1");
        }
        if (c.records <= 21) {
            EXPECT_FALSE(chart->backButton().enabled() || chart->nextButton().enabled());
        }
    }
    // The first ten of 150 records are positions 0 to 9: sums 3 to 8 and 4 to 7, all Xỉu.
    auto* chart = open(rounds(150));
    EXPECT_EQ(chart->count10VanXiu, 10);
    // Position 149 is 6, 1, 5: 12.
    EXPECT_EQ(chart->scoreCurrent, 12);
    EXPECT_EQ(chart->strScore, "6-1-5");

    // The side of the latest result comes from its sum, whatever its record says.
    for (const auto& [record, side] : std::vector<std::pair<const char*, const char*>>{
             {"SELECTION_TAI|[2 4 4]", "XỈU"}, {"SELECTION_XIU|[2 4 5]", "TÀI"}}) {
        chart = open(eng::Json::array({record}));
        ASSERT_NE(chart, nullptr);
        const std::string info = chart->info();
        // Only the text between the session label and the first bracket is searched, so a side
        // named elsewhere cannot satisfy the check. The two sums, 10 and 11, lie on either side of
        // the border.
        const auto from = info.find("#1042"), to = info.find('(');
        ASSERT_TRUE(from != std::string::npos && to != std::string::npos) << info;
        EXPECT_NE(info.substr(from, to - from).find(side), std::string::npos) << info;
    }
}

TEST_F(HistoryChart, AnEmptyOrUnreadableHistoryLeavesNoPopupAndNoShadow) {
    auto& layer = ControllScreenDialog::getInstall();
    // A readable chart comes first, so a null inside the loop also shows that the earlier popup
    // has gone.
    ASSERT_NE(open(rounds(5)), nullptr);
    for (const eng::Json& history :
         {eng::Json::array(), eng::Json::array({"SELECTION_TAI", "x|[1 2]", 7}), eng::Json("not a list")}) {
        EXPECT_EQ(open(history), nullptr);
        EXPECT_FALSE(layer.shadowShown(1));
        EXPECT_NE(ControllDialog::getInstall().shown("toast"), nullptr);
    }
    // Unreadable records among readable ones are left out.
    auto* chart = open(eng::Json::array({"SELECTION_TAI|[6 6 6]", "garbage", "SELECTION_XIU|[1 1 x]"}));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->line()->history().size(), 1u);
    client.headless.tap(chart->closeButton());
    client.pump();
    EXPECT_EQ(layer.shown("chart_vevido"), nullptr);
    EXPECT_FALSE(layer.shadowShown(1));
}
