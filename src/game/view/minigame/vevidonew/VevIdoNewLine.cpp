/*
 * Shows a window of at most 21 rounds over a stored history, held as the half-open range from
 * `begin` to `end`. The constructor puts it on the newest rounds, `back` and `next` shift it, and
 * `showChart` turns it into points, position labels and paging events. Listeners must be attached
 * before the chart reaches the stage to hear the first events.
 */
#include "game/view/minigame/vevidonew/VevIdoNewLine.h"

#include "engine/display/Image.h"
#include "engine/ui/Label.h"
#include "game/view/widget/LineChart.h"
#include "game/view/widget/Widgets.h"

#include <algorithm>
#include <string>

namespace game {

namespace {
constexpr std::uint32_t kLineColor = 0x009900;
constexpr float kLineWidth = 3;
constexpr float kLabelY = 470, kLabelW = 100, kLabelH = 30, kLabelRight = 624;
} // namespace

VevIdoNewLine::VevIdoNewLine(std::vector<VevIdoHistoryRecord> history) : history_(std::move(history)) {
    const int size = int(history_.size());
    begin = std::max(0, size - kShown);
    end = size;
    line_ = addChild<LineChart>(kLineWidth, eng::Color::rgb(kLineColor));
    lbBegin_ = Widgets::add(*this, Widgets::label(20, 0xFFF3D6, eng::Align::Left, kLabelW, kLabelH, true));
    lbBegin_->setPosition(0, kLabelY);
    lbEnd_ = Widgets::add(*this, Widgets::label(20, 0xFFF3D6, eng::Align::Right, kLabelW, kLabelH, true));
    lbEnd_->setPosition(kLabelRight - kLabelW, kLabelY);
}

VevIdoNewLine::~VevIdoNewLine() = default;

void VevIdoNewLine::showChart() {
    std::vector<eng::Point> points;
    for (int i = begin; i < end; ++i)
        points.push_back({kStep * float(i - begin), kStep * (kTopSum - float(history_[std::size_t(i)].sum()))});
    // The callback's `i` counts plotted points, so `begin` is added to reach the record behind a
    // dot.
    line_->plot(std::move(points), [this](int i) -> eng::Ref<eng::Node> {
        const bool tai = history_[std::size_t(begin + i)].side == VevIdoSide::Tai;
        return eng::make<eng::Image>(getTexture(tai ? "VevIdoNewDotTai" : "VevIdoNewDotXiu"));
    });
    lbBegin_->setText(std::to_string(begin + 1));
    lbEnd_->setText(std::to_string(end));
    dispatch(begin > 0 ? ENABLE_BACK : DISABLE_BACK);
    dispatch(end >= int(history_.size()) ? DISABLE_NEXT : ENABLE_NEXT);
}

void VevIdoNewLine::back() {
    // With 50 records, `begin` goes 29, 19, 9, 0; the last step is clamped and still shows a full
    // 21.
    begin = std::max(0, begin - kPage);
    end = std::min(begin + kShown, int(history_.size()));
    showChart();
}

void VevIdoNewLine::next() {
    const int size = int(history_.size());
    // The inner minimum keeps the last window full: of 50 records, 20 goes to 29, not 30. The
    // outer maximum covers histories shorter than 21.
    begin = std::max(0, std::min(begin + kPage, size - kShown));
    end = std::min(begin + kShown, size);
    showChart();
}

std::string VevIdoNewLine::firstLabel() const { return lbBegin_->text(); }
std::string VevIdoNewLine::lastLabel() const { return lbEnd_->text(); }

} // namespace game
