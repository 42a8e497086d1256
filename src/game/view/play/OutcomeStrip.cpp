/*
 * Creates all the cells up front, hidden, and afterwards only changes their picture and
 * visibility. Indices outside the grid are ignored by show and hide, and cell answers them with
 * nullptr.
 */
#include "game/view/play/OutcomeStrip.h"

namespace game {

OutcomeStrip::OutcomeStrip(std::string_view background, const Grid& grid) {
    addChild<eng::Image>(getTexture(background));
    for (int i = 0; i < grid.columns * grid.rows; ++i) {
        auto cell = addChild<eng::Image>();
        cell->resize(grid.cellWidth, grid.cellHeight);
        // With 4 rows, i = 6 falls in column 6 / 4 = 1 and row 6 % 4 = 2, which is 17 right and 36
        // down at the default steps.
        cell->setPosition(grid.origin.x + float(i / grid.rows) * grid.columnStep,
                          grid.origin.y + float(i % grid.rows) * grid.rowStep);
        cell->setVisible(false);
        cells_.push_back(cell);
    }
    setTouchable(false);
}

void OutcomeStrip::show(int i, std::string_view picture) {
    if (i < 0 || i >= cells()) return;
    eng::Image& c = *cells_[std::size_t(i)];
    // The size is read first and put back after the texture change, so the cell keeps its grid
    // size whatever the picture measures.
    const float w = c.width(), h = c.height();
    c.setTexture(getTexture(picture), false);
    c.resize(w, h);
    c.setVisible(true);
}

void OutcomeStrip::hide(int i) {
    if (i >= 0 && i < cells()) cells_[std::size_t(i)]->setVisible(false);
}

const eng::Image* OutcomeStrip::cell(int i) const {
    return i >= 0 && i < cells() ? cells_[std::size_t(i)].get() : nullptr;
}

} // namespace game
