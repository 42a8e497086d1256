/*
 * Builds the whole statistics popup in its constructor from the round history and the given round
 * text. The history is parsed once into a list of dice, which feeds both the last result and the
 * counts per face, while the chart receives the raw history and reads it itself. Afterwards only
 * the toggles change anything: each tap goes through toggle(), which switches one die's line in
 * the chart.
 */
#include "game/view/slotgame/zuravomini/MiniGameZurAvoChart.h"

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/game/minigame/ZurAvoRecords.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/slotgame/zuravomini/MiniGameZurAvoLine.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr std::string_view kZcTitleText = "178", kZcCountsText = "177", kZcDieText = "179", kZcPhienText = "202";
constexpr std::uint32_t kZcCaptionColour = 0xFFF3D6, kZcPhienColour = 0x44EEFC, kZcCountColour = 0xFFD968;
constexpr float kZcCaptionSize = 22, kZcPhienSize = 24, kZcCountSize = 24, kZcToggleSize = 20;
// The upper band: the last result on the left, the counts on the right, each in its well.
constexpr eng::Rect kZcLastWell{30, 92, 440, 150}, kZcCountsWell{490, 92, 500, 150};
constexpr eng::Point kZcPhienCaption{50, 102}, kZcPhien{50, 140};
constexpr float kZcLastX = 250, kZcLastStep = 70, kZcLastY = 170, kZcLastScale = 0.5f;
constexpr eng::Point kZcCountsCaption{510, 100}, kZcCountsOrigin{530, 140};
constexpr float kZcCountStepX = 140, kZcCountStepY = 55, kZcCountIconW = 50, kZcCountIconH = 44, kZcCountGap = 8;
// The lower band: the row icons, the chart and the toggles.
constexpr eng::Point kZcChart{58, 262};
constexpr float kZcRowIconsX = 26, kZcRowIcon = 22, kZcRowIconGap = 16;
constexpr eng::Point kZcToggles{872, 290};
constexpr float kZcToggleStep = 55, kZcToggleW = 120, kZcToggleH = 40;

// Faces count from 1 and STEMS from 0, so face 1 takes STEMS[0]. The index is not checked; the
// caller must pass a valid face.
std::string chartStem(int face) { return std::string(ZurAvoRecords::STEMS[std::size_t(face - 1)]); }

eng::Ref<eng::Label> chartText(eng::Node& parent, float size, std::uint32_t colour, eng::Point at, float width,
                               float height, std::string_view content, bool bold = false) {
    auto label = Widgets::add(parent, Widgets::label(size, colour, eng::Align::Left, width, height, bold));
    label->setPosition(at);
    label->setText(content);
    return label;
}
} // namespace

MiniGameZurAvoChart::MiniGameZurAvoChart(const eng::Json& history, const std::string& phien) {
    auto& language = ControllLanguage::getInstall();
    btnClose_ = PopupFrame::build(*this, WIDTH, HEIGHT, language.getMarkup(kZcTitleText));
    // The wells are added before the texts and icons so that they lie beneath them.
    for (const auto& well : {kZcLastWell, kZcCountsWell}) {
        auto back = addChild<eng::Image>(getTexture("ZurAvoMiniBgThongKe"));
        back->resize(well.width, well.height);
        back->setPosition(well.x, well.y);
    }
    const auto results = ZurAvoRecords::historyList(history);

    chartText(*this, kZcCaptionSize, kZcCaptionColour, kZcPhienCaption, 200, 30, language.getData(kZcPhienText), true);
    lbPhien_ = chartText(*this, kZcPhienSize, kZcPhienColour, kZcPhien, 180, 40, phien, true);
    // With no history the last well shows only its caption and round text, and the counts below
    // stay blank.
    if (!results.empty()) {
        last_ = results.back();
        for (std::size_t die = 0; die < last_.size(); ++die) {
            auto face = addChild<eng::Image>(getTexture("ZurAvoMini" + chartStem(last_[die])));
            face->setScale(kZcLastScale);
            // kZcLastX is the centre of the first die, not its edge: the dice are centred at 250,
            // 320 and 390, whatever the width of their pictures.
            face->setPosition(kZcLastX + kZcLastStep * float(die) - face->width() / 2, kZcLastY - face->height() / 2);
        }
    }

    chartText(*this, kZcCaptionSize, kZcCaptionColour, kZcCountsCaption, 460, 30, language.getData(kZcCountsText),
              true);
    // Starts at zero and counts dice, not rounds: a result of 2, 2, 5 adds two to face 2 and one
    // to face 5.
    std::array<int, 6> counted{};
    for (const auto& dice : results)
        for (int face : dice) ++counted[std::size_t(face - 1)];
    for (int face = 1; face <= ZurAvoRecords::kFaces; ++face) {
        const auto k = std::size_t(face - 1);
        // Three faces to a row. Face 5 has k = 4, so column 1 and row 1, which puts its icon at
        // 670, 195 and its number at x 728.
        const eng::Point at{kZcCountsOrigin.x + kZcCountStepX * float(k % 3),
                            kZcCountsOrigin.y + kZcCountStepY * float(k / 3)};
        auto icon = addChild<eng::Image>(getTexture("ZurAvoMini" + chartStem(face)));
        icon->resize(kZcCountIconW, kZcCountIconH);
        icon->setPosition(at);
        // A face that never came up gets an empty text instead of "0", and countText() returns
        // that same empty text.
        counts_[k] = chartText(*this, kZcCountSize, kZcCountColour, {at.x + kZcCountIconW + kZcCountGap, at.y}, 70,
                               kZcCountIconH, counted[k] ? std::to_string(counted[k]) : std::string(), true);
    }

    for (int face = 1; face <= ZurAvoRecords::kFaces; ++face) {
        auto icon = addChild<eng::Image>(getTexture("ZurAvoMiniBieuDo" + chartStem(face)));
        icon->resize(kZcRowIcon, kZcRowIcon);
        // Half an icon is taken off so that face 1 is centred on the height of the chart's origin.
        // Each further face lies 22 + 16 = 38 lower, so face 3 is 76 below face 1. The icons are
        // children of the popup, hence the chart's own y in the sum.
        icon->setPosition(kZcRowIconsX, kZcChart.y + MiniGameZurAvoLine::kOrigin.y - kZcRowIcon / 2 +
                                            float(face - 1) * (kZcRowIcon + kZcRowIconGap));
    }
    chart_ = addChild<MiniGameZurAvoLine>(history);
    chart_->setPosition(kZcChart);

    for (std::size_t die = 0; die < toggles_.size(); ++die) {
        auto caption =
            Widgets::label(kZcToggleSize, MiniGameZurAvoLine::kColours[die], eng::Align::Left, 0, kZcToggleH, true);
        caption->setText(language.getData(kZcDieText) + " " + std::to_string(die + 1));
        auto toggle = addChild<eng::Button>();
        toggle->setLabel(caption);
        // The same picture toggle() sets for a line that is shown.
        auto icon = eng::make<eng::Image>(getTexture("ZurAvoMiniRec2"));
        toggle->setIcon(icon, eng::IconPosition::Left, 10);
        toggle->resize(kZcToggleW, kZcToggleH);
        toggle->setPosition(kZcToggles.x, kZcToggles.y + kZcToggleStep * float(die));
        // The local button hides the method of the same name, so the call needs this->. The index
        // is captured by value because the loop variable is gone when the tap comes.
        toggle->onTriggered([this, die] { this->toggle(int(die)); });
        toggles_[die] = toggle;
        toggleIcons_[die] = icon;
    }
}

MiniGameZurAvoChart::~MiniGameZurAvoChart() = default;

// Flips the flag, then sets the icon and the chart from it, so the three stay in step. An index
// outside the dice is ignored.
void MiniGameZurAvoChart::toggle(int die) {
    if (die < 0 || die >= int(on_.size())) return;
    const auto d = std::size_t(die);
    on_[d] = !on_[d];
    toggleIcons_[d]->setTexture(getTexture(on_[d] ? "ZurAvoMiniRec2" : "ZurAvoMiniRec1"), false);
    chart_->setShowLine(die, on_[d]);
}

// Returns the label's own text by reference, so it is valid only as long as the popup lives.
const std::string& MiniGameZurAvoChart::phienText() const { return lbPhien_->text(); }
// Takes a face from 1 to 6, not an index: face 1 reads counts_[0].
const std::string& MiniGameZurAvoChart::countText(int face) const { return counts_[std::size_t(face - 1)]->text(); }

} // namespace game
