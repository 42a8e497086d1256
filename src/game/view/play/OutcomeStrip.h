#pragma once

#include "engine/display/Image.h"
#include "game/view/BaseScreen.h"

#include <string_view>
#include <vector>

namespace game {

/// The strip of a banker table's recent outcomes: a background with a grid of picture cells that
/// fill column by column, cell i standing in column i / rows (from the left) and row i % rows (from
/// the top). Every cell is hidden when made; the table shows a cell with a picture or hides it, and
/// a cell keeps what it shows until told otherwise.
class OutcomeStrip : public BaseScreen {
public:
    struct Grid {
        int columns = 8, rows = 4;
        float cellWidth = 17, cellHeight = 18;
        /// The first cell's top-left corner on the background, and the step to the next column and row.
        eng::Point origin;
        float columnStep = 17, rowStep = 18;
    };

    OutcomeStrip(std::string_view background, const Grid& grid);

    [[nodiscard]] int cells() const { return int(cells_.size()); }
    /// Shows cell i with a picture; an index outside the grid does nothing.
    void show(int i, std::string_view picture);
    void hide(int i);
    [[nodiscard]] const eng::Image* cell(int i) const;

private:
    std::vector<eng::Ref<eng::Image>> cells_;
};

} // namespace game
