#pragma once

#include "engine/display/Node.h"
#include "engine/text/Markup.h"
#include "engine/text/TextField.h"
#include "engine/ui/Padding.h"

#include <string_view>

namespace eng {

/// A text in a box, with padding, an optional background stretched to the box and an optional
/// icon before the text. A box side of 0 follows the content along that side.
class Label : public Node {
public:
    explicit Label(TextFormat format = {}, float width = 0, float height = 0);

    void setText(std::string_view plain);
    void setMarkup(const Markup& markup);
    [[nodiscard]] const std::string& text() const { return field_->text(); }
    /// The text itself, for its format, wrapping and shrinking.
    [[nodiscard]] TextField& field() { return *field_; }

    void resize(float width, float height);
    [[nodiscard]] float boxWidth() const { return boxW_; }
    [[nodiscard]] float boxHeight() const { return boxH_; }
    void setPadding(Padding p);
    /// Stretched to the box and drawn under everything; null removes it.
    void setBackground(Ref<Node> background);
    /// Before the text, centred down the box, `gap` from it; null removes it.
    void setIcon(Ref<Node> icon, float gap = 8);
    [[nodiscard]] Node* background() const { return background_.get(); }
    [[nodiscard]] Node* icon() const { return icon_.get(); }
    /// Lays the parts out again. Every change calls it, and so does each frame drawn, so that a
    /// change made through `field()` shows too.
    void layout();

protected:
    void draw(Painter& painter, const Matrix& m, float alpha) override;
    [[nodiscard]] Rect contentBounds() const override;
    [[nodiscard]] bool hasContent() const override { return true; }

private:
    struct Measure {
        float iconW, iconH, textW, textH, width, height;
    };
    /// The sizes of the parts as they are now.
    [[nodiscard]] Measure measure() const;

    Ref<TextField> field_;
    Ref<Node> background_, icon_;
    Padding padding_;
    float boxW_, boxH_, gap_ = 8;
};

} // namespace eng
