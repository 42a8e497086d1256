/*
 * Draws the two statistics tabs from one list of records parsed at construction. The frame, top
 * tabs and close button stay, while buildSoiCau() and buildThongKe() each empty the content node
 * and fill it again. Bead places and chart points come from VevIdoRoad, and whatever is drawn is
 * also noted in picture_. On the chart tab, chooseChart() hides or shows the die lines without
 * rebuilding them.
 */
#include "game/view/minigame/vevidokavo/VevIdoKavoSoiCau.h"

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/controller/game/minigame/VevIdoRoad.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoCountVevIdoSoiCau.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoTab.h"
#include "game/view/widget/LineChart.h"
#include "game/view/widget/Widgets.h"

#include <string>

namespace game {

namespace {
constexpr float kStatsTopTabW = 200, kStatsTopTabH = 54, kStatsTopTabY = 14, kStatsTopTabX = 40, kStatsTopTabGap = 10;
constexpr eng::Point kStatsClose{1018, 54};
constexpr std::uint32_t kStatsTabColor = 0x603E14;
constexpr eng::Point kStatsRoadPanel{23, 83}, kStatsGridPanel{23, 375}, kStatsSumPanel{22, 75}, kStatsDiePanel{22, 375};
constexpr eng::Point kStatsSumOrigin{29, 100}, kStatsDieOrigin{29, 400};
constexpr float kStatsBadgeTai = 745, kStatsBadgeXiu = 890, kStatsRoadBadgeY = 40, kStatsGridBadgeY = 330;
constexpr float kStatsBead = 30, kStatsChartLine = 3;
constexpr std::uint32_t kStatsSumColor = 0xDCBA5E;
constexpr std::array<std::uint32_t, 3> kStatsDieColors = {0xEFD836, 0x19ADD7, 0xF30A06};
constexpr float kStatsChartTabW = 168, kStatsChartTabH = 46, kStatsChartTabY = 324, kStatsChartTabX = 275,
                kStatsChartTabStep = 190;
constexpr std::array<const char*, 4> kStatsChartTabs = {"Tất cả", "Xúc xắc 1", "Xúc xắc 2", "Xúc xắc 3"};

std::string beadName(const VevIdoRoad::Bead& bead) {
    return (bead.side == VevIdoSide::Tai ? "T" : "X") + std::to_string(bead.sum);
}

/// A bead of the road or the sum chart: the side's picture with the round's sum across it.
eng::Ref<eng::Node> roadBead(VevIdoSide side, int sum) {
    auto bead = eng::make<eng::Node>();
    const bool tai = side == VevIdoSide::Tai;
    bead->addChild<eng::Image>(BaseScreen::getTexture(tai ? "VevIdoKavoSoiCauTaiTren" : "VevIdoKavoSoiCauXiuTren"))
        ->resize(kStatsBead, kStatsBead);
    auto label = Widgets::add(
        *bead, Widgets::label(20, tai ? 0xFFFFFF : 0x1C1418, eng::Align::Center, kStatsBead, kStatsBead, true));
    label->setText(std::to_string(sum));
    return bead;
}
} // namespace

VevIdoKavoSoiCau::VevIdoKavoSoiCau(const eng::Json& records)
    : history(records), records_(VevIdoRecords::historyList(records)) {
    addChild<eng::Image>(getTexture("VevIdoKavoBgTop"))->resize(WIDTH, HEIGHT);
    btnSoiCau = Widgets::add(*this, makeVevIdoTab("VevIdoKavoSoiCauDeavtive", "VevIdoKavoBtnSoiCauActive",
                                                  kStatsTopTabW, kStatsTopTabH, "Soi cầu", 28, kStatsTabColor));
    btnThongKe = Widgets::add(*this, makeVevIdoTab("VevIdoKavoSoiCauDeavtive", "VevIdoKavoBtnSoiCauActive",
                                                   kStatsTopTabW, kStatsTopTabH, "Thống kê", 28, kStatsTabColor));
    btnSoiCau->setPosition(kStatsTopTabX, kStatsTopTabY);
    btnThongKe->setPosition(kStatsTopTabX + kStatsTopTabW + kStatsTopTabGap, kStatsTopTabY);
    btnSoiCau->onTriggered([this] { buildSoiCau(); });
    btnThongKe->onTriggered([this] { buildThongKe(); });
    // Added before the close button and kept for the popup's life: rebuilding a tab changes this
    // node's children and leaves the button above them.
    layoutContent = addChild<eng::Node>();
    btnClose_ = Widgets::add(*this, Widgets::picture("VevIdoKavoBtnExit"));
    btnClose_->resize(60, 60);
    btnClose_->refresh();
    // Its corner, as every other place of the popup: centred there it covered the Xỉu count beside it.
    btnClose_->setPosition(kStatsClose);
    btnClose_->onTriggered([this] { dispatch(CLOSE); });
    buildSoiCau();
}

VevIdoKavoSoiCau::~VevIdoKavoSoiCau() = default;

// The chosen tab is the disabled one, so a disabled "Soi cầu" button means that the road is
// showing.
bool VevIdoKavoSoiCau::onSoiCau() const { return !btnSoiCau->enabled(); }

// Must run before either tab is filled. The builders append to the vectors of picture_, so old
// entries would otherwise stay in front of the new ones. Emptying arrTabThongKe also tells
// chooseChart() that no chart is showing.
void VevIdoKavoSoiCau::clearContent() {
    layoutContent->removeChildren();
    arrTabThongKe = {};
    arrLine = {};
    picture_ = {};
}

// Writes the Tài count to badges[at] and the Xỉu count to badges[at + 1]. The road passes 0 and
// the grid 2, which together fill the four places; a higher `at` would write past the array.
void VevIdoKavoSoiCau::addBadges(float y, int tai, int xiu, std::size_t at) {
    layoutContent->addChild<VevIdoKavoCountVevIdoSoiCau>("Tài", tai)->setPosition(kStatsBadgeTai, y);
    layoutContent->addChild<VevIdoKavoCountVevIdoSoiCau>("Xỉu", xiu)->setPosition(kStatsBadgeXiu, y);
    picture_.badges[at] = tai;
    picture_.badges[at + 1] = xiu;
}

void VevIdoKavoSoiCau::buildSoiCau() {
    chooseVevIdoTab({btnSoiCau.get(), btnThongKe.get()}, btnSoiCau.get());
    clearContent();
    layoutContent->addChild<eng::Image>(getTexture("VevIdoKavoBgSoiCauTren"))->setPosition(kStatsRoadPanel);
    layoutContent->addChild<eng::Image>(getTexture("VevIdoKavoBgSoiCauDuoi"))->setPosition(kStatsGridPanel);

    // The bead places are used as they come, relative to the content node and not to the panel
    // pictures, so they already include the panels' offsets.
    const VevIdoRoad::Layout road = VevIdoRoad::road(records_);
    for (const auto& bead : road.beads) {
        Widgets::add(*layoutContent, roadBead(bead.side, bead.sum))->setPosition(bead.x, bead.y);
        picture_.road.push_back(beadName(bead));
        picture_.roadAt.push_back({bead.x, bead.y});
    }
    // The totals come with the layout and are not counted again from the beads drawn.
    addBadges(kStatsRoadBadgeY, road.tai, road.xiu, 0);

    const VevIdoRoad::Layout grid = VevIdoRoad::grid(records_);
    for (const auto& bead : grid.beads) {
        const bool tai = bead.side == VevIdoSide::Tai;
        auto image = layoutContent->addChild<eng::Image>(
            getTexture(tai ? "VevIdoKavoSoiCauTaiDuoi" : "VevIdoKavoSoiCauXiuDuoi"));
        image->resize(kStatsBead, kStatsBead);
        image->setPosition(bead.x, bead.y);
        picture_.grid.push_back(beadName(bead));
        picture_.gridAt.push_back({bead.x, bead.y});
    }
    addBadges(kStatsGridBadgeY, grid.tai, grid.xiu, 2);
}

void VevIdoKavoSoiCau::buildThongKe() {
    chooseVevIdoTab({btnSoiCau.get(), btnThongKe.get()}, btnThongKe.get());
    clearContent();
    layoutContent->addChild<eng::Image>(getTexture("VevIdoKavoBgThongKeTren"))->setPosition(kStatsSumPanel);
    layoutContent->addChild<eng::Image>(getTexture("VevIdoKavoBgThongKeTren"))->setPosition(kStatsDiePanel);

    // Both charts use this one list, so the same index means the same round in the sum line and in
    // each die line.
    const auto rounds = VevIdoRoad::chartRounds(records_);
    auto sum = layoutContent->addChild<LineChart>(kStatsChartLine, eng::Color::rgb(kStatsSumColor));
    sum->setPosition(kStatsSumOrigin);
    picture_.sum = VevIdoRoad::sumPoints(rounds);
    // Called with a point's index to make the bead shown there, so the points must keep the order
    // of `rounds`. It holds a reference to that local list and is therefore good only during this
    // method.
    sum->plot(picture_.sum, [&rounds](int i) {
        const auto& round = rounds[std::size_t(i)];
        return roadBead(round.side, round.sum());
    });
    // Line `die` belongs to tab `die + 1`, because tab 0 stands for all dice. The line is kept in
    // arrLine so that chooseChart() can hide it later.
    for (int die = 0; die < 3; ++die) {
        auto line =
            layoutContent->addChild<LineChart>(kStatsChartLine, eng::Color::rgb(kStatsDieColors[std::size_t(die)]));
        line->setPosition(kStatsDieOrigin);
        picture_.dice[std::size_t(die)] = VevIdoRoad::diePoints(rounds, die);
        line->plot(picture_.dice[std::size_t(die)]);
        arrLine[std::size_t(die)] = line;
    }
    for (int i = 0; i < 4; ++i) {
        eng::Ref<eng::Node> icon;
        // The "Tất cả" tab has no icon; tabs 1 to 3 take the picture whose name ends in their own
        // number.
        if (i > 0) icon = eng::make<eng::Image>(getTexture("VevIdoKavoIconXucXac" + std::to_string(i)));
        auto tab = Widgets::add(
            *layoutContent, makeVevIdoTab("VevIdoKavoBtnTopDeactive", "VevIdoKavoBtnTopActive", kStatsChartTabW,
                                          kStatsChartTabH, kStatsChartTabs[std::size_t(i)], 20, kStatsTabColor, icon));
        // The tabs start at 275, 465, 655 and 845; the last ends at 845 + 168 = 1013, inside the
        // popup's width of 1060.
        tab->setPosition(kStatsChartTabX + kStatsChartTabStep * float(i), kStatsChartTabY);
        tab->onTriggered([this, i] { chooseChart(i); });
        arrTabThongKe[std::size_t(i)] = tab;
    }
    // Comes last because it needs all three lines and all four tabs in place. It marks "Tất cả" as
    // chosen and fills diceShown.
    chooseChart(0);
}

// The null check lets this be called while the road is showing, when the array holds no tabs.
void VevIdoKavoSoiCau::setActiveAllTabThongKe() {
    for (auto& tab : arrTabThongKe)
        if (tab) tab->setEnabled(true);
}

// Does nothing for a tab outside 0 to 3, or while the road is showing and the tab array is empty.
// Otherwise it enables all the tabs and disables the chosen one. Tab 2, for example, leaves only
// the line of die index 1 visible, and tab 0 leaves all three.
void VevIdoKavoSoiCau::chooseChart(int tab) {
    if (!arrTabThongKe[0] || tab < 0 || tab > 3) return;
    setActiveAllTabThongKe();
    arrTabThongKe[std::size_t(tab)]->setEnabled(false);
    for (int die = 0; die < 3; ++die) {
        const bool shown = tab == 0 || tab == die + 1;
        arrLine[std::size_t(die)]->setVisible(shown);
        picture_.diceShown[std::size_t(die)] = shown;
    }
}

} // namespace game
