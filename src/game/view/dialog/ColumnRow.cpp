/*
 * Lays out one table row from labels that the constructor makes once and the setters then rewrite
 * in place. The labels stand in one vector in column order, so a column's index is its position
 * there. The header state is remembered, so that a button given after `setHeader` is hidden as
 * well.
 */
#include "game/view/dialog/ColumnRow.h"

#include "engine/display/NineSlice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/view/BaseScreen.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
/// The rows lie on paper, so their text is dark.
constexpr std::uint32_t kRowInk = 0x38070C;
constexpr float kRowTextSize = 20, kColumnPad = 6;
} // namespace

ColumnRow::ColumnRow(float width, float height, std::vector<float> columnWidths, std::string_view background,
                     eng::Rect grid)
    : width_(width), height_(height) {
    if (!background.empty())
        background_ = addChild<eng::NineSlice>(BaseScreen::getTexture(background), grid, width, height);
    float x = 0;
    for (float w : columnWidths) {
        // The pad is taken off both sides: a column 100 wide that starts at 50 gets a label 88
        // wide at x 56. A column therefore has to be wider than 12.
        auto label = Widgets::label(kRowTextSize, kRowInk, eng::Align::Center, w - 2 * kColumnPad, height);
        label->setPosition(x + kColumnPad, 0);
        addChild(label);
        columns_.push_back(label);
        x += w;
    }
}

// Surplus texts are dropped, and columns beyond the last text keep what they showed.
void ColumnRow::setColumns(std::initializer_list<std::string_view> texts) {
    std::size_t i = 0;
    for (auto text : texts)
        if (i < columns_.size()) columns_[i++]->setText(text);
}

void ColumnRow::setColumns(const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size() && i < columns_.size(); ++i) columns_[i]->setText(texts[i]);
}

std::string ColumnRow::column(int index) const {
    return index >= 0 && index < int(columns_.size()) ? columns_[std::size_t(index)]->text() : std::string();
}

void ColumnRow::setButton(eng::Ref<eng::Button> button, float inset) {
    // The old button leaves the row while `button_` still points to it, so a null `button` simply
    // removes it.
    if (button_) removeChild(button_.get());
    button_ = std::move(button);
    if (!button_) return;
    const auto bounds = button_->localBounds();
    // The button's size is read once, here, so it must be final by now: 100 wide in a row of 600
    // with inset 8 puts it at x 492.
    button_->setPosition(width_ - inset - bounds.width, (height_ - bounds.height) / 2);
    button_->setVisible(!header_);
    addChild(button_);
}

void ColumnRow::setInk(std::uint32_t color) {
    for (auto& label : columns_) label->field().setColor(eng::Color::rgb(color));
}

void ColumnRow::setHeader(bool on) {
    header_ = on;
    if (background_) background_->setVisible(!on);
    if (button_) button_->setVisible(!on);
    for (auto& label : columns_) {
        auto format = label->field().format();
        format.bold = on;
        label->field().setFormat(format);
    }
}

} // namespace game
