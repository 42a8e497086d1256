/*
 * Places a text field, an optional icon and an optional background in a padded box. The setters
 * store their value and call `layout`, which sizes the field, has `measure` work out the whole,
 * then positions the parts. `contentBounds` reports that same measure, so bounds and background
 * agree.
 */
#include "engine/ui/Label.h"

#include "engine/ui/Layout.h"

#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "engine/display/Quad.h"

#include <algorithm>

namespace eng {

Label::Label(TextFormat format, float width, float height)
    : field_(addChild<TextField>(std::move(format))), boxW_(std::max(0.f, width)), boxH_(std::max(0.f, height)) {
    layout();
}

void Label::setText(std::string_view plain) {
    field_->setText(plain);
    layout();
}

void Label::setMarkup(const Markup& markup) {
    field_->setMarkup(markup);
    layout();
}

void Label::resize(float width, float height) {
    boxW_ = std::max(0.f, width), boxH_ = std::max(0.f, height);
    layout();
}

void Label::setPadding(Padding p) {
    padding_ = p;
    layout();
}

void Label::setBackground(Ref<Node> background) {
    if (background_) background_->removeFromParent();
    background_ = std::move(background);
    if (background_) addChildAt(background_, 0);
    layout();
}

void Label::setIcon(Ref<Node> icon, float gap) {
    if (icon_) icon_->removeFromParent();
    icon_ = std::move(icon);
    gap_ = gap;
    if (icon_) addChild(icon_);
    layout();
}

// `iconW` includes the gap, so without an icon both vanish. A field side with a set size counts
// with that size, otherwise with its text.
Label::Measure Label::measure() const {
    Measure m;
    m.iconW = icon_ ? icon_->width() + gap_ : 0, m.iconH = icon_ ? icon_->height() : 0;
    m.textW = field_->boxWidth() > 0 ? field_->boxWidth() : field_->textWidth();
    m.textH = field_->boxHeight() > 0 ? field_->boxHeight() : field_->textHeight();
    m.width = boxW_ > 0 ? boxW_ : padding_.left + m.iconW + m.textW + padding_.right;
    m.height = boxH_ > 0 ? boxH_ : padding_.top + std::max(m.textH, m.iconH) + padding_.bottom;
    return m;
}

Rect Label::contentBounds() const {
    const Measure m = measure();
    return {0, 0, m.width, m.height};
}

void Label::layout() {
    const float iconW = icon_ ? icon_->width() + gap_ : 0;
    // A box 200 wide with 10 of padding on each side, an icon 24 wide and a gap of 8 leaves 148
    // for the field; 0 leaves the width to the text.
    const float innerW = boxW_ > 0 ? std::max(0.f, boxW_ - padding_.left - padding_.right - iconW) : 0;
    const float innerH = boxH_ > 0 ? std::max(0.f, boxH_ - padding_.top - padding_.bottom) : 0;
    field_->resize(innerW, innerH);
    // Measured only after the resize, since the field's width can change the height of wrapped
    // text.
    const Measure m = measure();
    const float innerTop = padding_.top, innerHeight = m.height - padding_.top - padding_.bottom;
    if (icon_) icon_->setPosition(padding_.left, innerTop + (innerHeight - m.iconH) / 2);
    // With a set height the field already fills the inner box, so it starts at the top; otherwise
    // the text is centred beside a taller icon.
    field_->setPosition(padding_.left + m.iconW, boxH_ > 0 ? innerTop : innerTop + (innerHeight - m.textH) / 2);
    if (background_) stretchTo(*background_, m.width, m.height);
}

void Label::draw(Painter&, const Matrix&, float) { layout(); }

} // namespace eng
