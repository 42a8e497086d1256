#pragma once

#include "engine/display/Node.h"
#include "engine/geom/Geometry.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Button;
class Label;
} // namespace eng

namespace game {

/// A row of a table: texts in columns of fixed widths, left to right, on a nine-sliced background,
/// with an optional button at its right end. As the header (`setHeader`) the background and the
/// button are hidden and the texts are bold. Texts are plain: outside text cannot become markup.
class ColumnRow final : public eng::Node {
public:
    /// `background` is a frame stretched on `grid` to the row's size (empty: none).
    ColumnRow(float width, float height, std::vector<float> columnWidths, std::string_view background = {},
              eng::Rect grid = {20, 20, 20, 20});

    void setColumns(std::initializer_list<std::string_view> texts);
    void setColumns(const std::vector<std::string>& texts);
    [[nodiscard]] std::string column(int index) const;
    /// Puts `button` at the right end, centred on the row's height, `inset` from the edge.
    void setButton(eng::Ref<eng::Button> button, float inset = 8);
    [[nodiscard]] eng::Button* button() const { return button_.get(); }
    void setHeader(bool on);
    /// The colour of the texts (dark, for paper, by default).
    void setInk(std::uint32_t color);

protected:
    [[nodiscard]] eng::Rect contentBounds() const override { return {0, 0, width_, height_}; }
    [[nodiscard]] bool hasContent() const override { return true; }

private:
    float width_, height_;
    eng::Ref<eng::Node> background_;
    std::vector<eng::Ref<eng::Label>> columns_;
    eng::Ref<eng::Button> button_;
    bool header_ = false;
};

} // namespace game
