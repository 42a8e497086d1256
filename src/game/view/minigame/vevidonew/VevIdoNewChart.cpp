/*
 * Shows the history popup: a paged line chart beside a text with the last score and the Tài and
 * Xỉu counts. The constructor parses the history, count() derives the figures, and build() makes
 * the views and hands the records to the line. The pager buttons call the line's back() and
 * next(), and the line's events in turn enable or disable those buttons. An empty history yields a
 * message and a close request instead of the views.
 */
#include "game/view/minigame/vevidonew/VevIdoNewChart.h"

#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/view/ControllDialog.h"
#include "game/view/minigame/vevidonew/VevIdoNewLine.h"
#include "game/view/widget/Widgets.h"

#include <algorithm>

namespace game {

namespace {
constexpr eng::Rect kChartGrid{50, 50, 52, 52}, kChartWellGrid{20, 20, 20, 20};
constexpr eng::Point kChartCounts{65, 63}, kChartBackdrop{100, 70}, kChartLineAt{36, 14};
constexpr float kChartCountsW = 955, kChartCountsH = 522;
constexpr eng::Point kChartBack{785, 480}, kChartNext{915, 480}, kChartClose{990, -12};
constexpr eng::Point kChartInfo{765, 75};
constexpr float kChartPagerW = 110, kChartPagerH = 56, kChartCloseSize = 64;
constexpr float kChartInfoW = 250, kChartInfoLeading = 10;
constexpr float kChartTitleW = 330, kChartTitleY = -6, kChartTitleH = 75, kChartTitleInset = 15;
constexpr std::uint32_t kChartTitleHalo = 0xFFF6C8;
constexpr float kChartHaloBlur = 5, kChartHaloStrength = 3;
// Limits of the two count blocks, in rounds.
constexpr std::size_t kChartFew = 10, kChartMany = 100;
constexpr const char* kChartEmpty = "Chưa có lịch sử ror ere.";
constexpr std::string_view kChartHeading = "202";

// Needs a second picture named like `frame` with "Disable" at the end. The button starts disabled;
// in this popup it is the line's reports that enable it.
eng::Ref<eng::Button> chartPager(std::string_view frame) {
    auto button = eng::make<eng::Button>(eng::make<eng::Image>(BaseScreen::getTexture(frame)));
    button->setSkin(eng::ButtonState::Disabled,
                    eng::make<eng::Image>(BaseScreen::getTexture(std::string(frame) + "Disable")));
    button->resize(kChartPagerW, kChartPagerH);
    button->setPressedScale(0.95f);
    button->setEnabled(false);
    return button;
}

eng::Markup chartCounts(int tai, int xiu) {
    return eng::Markup("<font color='#ED0600'>{0} TÀI</font>       <font color='#06D4FF'>{1} XỈU</font>")(
        std::to_string(tai), std::to_string(xiu));
}
} // namespace

VevIdoNewChart::VevIdoNewChart(const eng::Json& history, const std::string& session) {
    auto records = VevIdoRecords::historyList(history);
    if (records.empty()) {
        ControllDialog::getInstall().addMessErr(eng::Markup::trusted(kChartEmpty));
        // During construction nobody outside can be listening for CLOSE yet, so the flag keeps the
        // request after the dispatch has passed.
        closeAsked_ = true;
        dispatch(CLOSE);
        return;
    }
    // Has to come before build(), which takes the records away by move and prints these counts in
    // the info text.
    count(records);
    build(std::move(records), session);
}

VevIdoNewChart::~VevIdoNewChart() = default;

// The list must not be empty, because back() is read at the end; the constructor has already
// returned in that case. A round among the first 10 is counted in both pairs, so 30 records give
// ten-round counts adding up to 10 and hundred-round counts adding up to 30.
void VevIdoNewChart::count(const std::vector<VevIdoHistoryRecord>& records) {
    for (std::size_t i = 0; i < records.size() && i < kChartMany; ++i) {
        const bool tai = records[i].side == VevIdoSide::Tai;
        // The conditional yields the counter itself and not a copy, so the increment reaches the
        // member.
        ++(tai ? count100VanTai : count100VanXiu);
        if (i < kChartFew) ++(tai ? count10VanTai : count10VanXiu);
    }
    const auto& last = records.back();
    scoreCurrent = last.sum();
    strScore = std::to_string(last.dice[0]) + "-" + std::to_string(last.dice[1]) + "-" + std::to_string(last.dice[2]);
}

void VevIdoNewChart::build(std::vector<VevIdoHistoryRecord> records, const std::string& session) {
    // Taken now, because the records are moved into the line below and the info text still needs
    // their number.
    const int size = int(records.size());
    addChild<eng::NineSlice>(getTexture("PopupBgPopup"), kChartGrid, WIDTH, HEIGHT);
    addChild<eng::NineSlice>(getTexture("VevIdoNewCountChart"), kChartWellGrid, kChartCountsW, kChartCountsH)
        ->setPosition(kChartCounts);
    auto backdrop = addChild<eng::Image>(getTexture("VevIdoNewBgChart"));
    backdrop->setPosition(kChartBackdrop);
    line_ = addChild<VevIdoNewLine>(std::move(records));
    line_->setPosition(kChartBackdrop + kChartLineAt);

    btnBack_ = Widgets::add(*this, chartPager("VevIdoNewBack"));
    btnNext_ = Widgets::add(*this, chartPager("VevIdoNewNext"));
    btnBack_->setPosition(kChartBack);
    btnNext_->setPosition(kChartNext);
    btnBack_->onTriggered([this] { line_->back(); });
    btnNext_->onTriggered([this] { line_->next(); });
    // Pairs each event of the line with the button it concerns and the state to set. The line thus
    // decides when paging is possible, and the popup keeps no page number.
    const std::array<std::pair<std::string_view, std::pair<eng::Button*, bool>>, 4> reports = {{
        {VevIdoNewLine::ENABLE_BACK, {btnBack_.get(), true}},
        {VevIdoNewLine::DISABLE_BACK, {btnBack_.get(), false}},
        {VevIdoNewLine::ENABLE_NEXT, {btnNext_.get(), true}},
        {VevIdoNewLine::DISABLE_NEXT, {btnNext_.get(), false}},
    }};
    for (const auto& report : reports) {
        eng::Button* button = report.second.first;
        const bool on = report.second.second;
        // The button is captured as a plain pointer, which stays good because btnBack_ and
        // btnNext_ hold the buttons. They must not be replaced while the line can still report.
        listen(*line_, report.first, [button, on](const eng::Event&) { button->setEnabled(on); });
    }

    lbInfo_ = Widgets::add(*this, ThemeGame::promptFactoryLoginCenterMultiLine(kChartInfoW));
    lbInfo_->field().setVAlign(eng::VAlign::Top);
    lbInfo_->field().setLeading(kChartInfoLeading);
    // Set once: the text describes the history as handed over and does not change with paging.
    lbInfo_->setMarkup(infoText(session, size));
    lbInfo_->setPosition(kChartInfo);

    auto band = ThemeGame::createBgTitle(kChartTitleW);
    band->setPosition((WIDTH - kChartTitleW) / 2, kChartTitleY);
    addChild(band);
    auto title = ThemeGame::promptFactoryLoginCenter(kChartTitleW, kChartTitleH - kChartTitleInset);
    title->setMarkup(eng::Markup("<font size='30' bold='true' color='#86017E'>Soi cầu Ror Ere</font>"));
    // A pale halo, so that the purple reads on the red band.
    title->field().setGlow({eng::Color::rgb(kChartTitleHalo), kChartHaloBlur, kChartHaloStrength});
    // The title box is 75 - 15 = 60 high and starts at -6 + 15 = 9, so it ends at 69. It is added
    // after the band and therefore drawn over it.
    title->setPosition((WIDTH - kChartTitleW) / 2, kChartTitleY + kChartTitleInset);
    addChild(title);

    btnClose_ = Widgets::add(*this, Widgets::picture("PopupBtnClose"));
    btnClose_->resize(kChartCloseSize, kChartCloseSize);
    btnClose_->setPosition(kChartClose);
    btnClose_->onTriggered([this] { dispatch(CLOSE); });
}

// Puts together the heading with the session, the side and score of the last record, and then one
// or two count blocks. It reads the members filled by count().
eng::Markup VevIdoNewChart::infoText(const std::string& session, int records) const {
    const eng::Markup heading = ControllLanguage::getInstall().getMarkup(kChartHeading);
    eng::Markup text = heading + eng::Markup("<br/><font color='#009900'>{0}</font><br/>")(session);
    // The side follows from the sum here: 10 gives XỈU and 11 gives TÀI. The counts use the side
    // stored in each record instead.
    text += scoreCurrent < 11 ? eng::Markup("<font color='#06D4FF'>XỈU</font>")
                              : eng::Markup("<font color='#ED0600'>TÀI</font>");
    text += eng::Markup("<br/>{0}({1})<br/><br/>")(std::to_string(scoreCurrent), strScore);
    // The number printed is the rounds really counted: with 30 records the first block says 10 and
    // the second 30, not 100.
    const auto block = [&](std::size_t over, int tai, int xiu) {
        const int shown = std::min(records, int(over));
        return eng::Markup("{0} ")(std::to_string(shown)) + heading + eng::Markup("<br/>") + chartCounts(tai, xiu);
    };
    text += block(kChartFew, count10VanTai, count10VanXiu);
    // With 10 records or fewer both blocks would show the same counts, so the second is left out.
    if (records > int(kChartFew)) text += eng::Markup("<br/><br/>") + block(kChartMany, count100VanTai, count100VanXiu);
    return text;
}

// The label is missing when the history was empty, since build() did not run; the result is then
// an empty string.
std::string VevIdoNewChart::info() const { return lbInfo_ ? lbInfo_->text() : std::string(); }

} // namespace game
