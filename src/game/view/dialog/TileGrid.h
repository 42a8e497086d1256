#pragma once

#include "engine/ui/ScrollContainer.h"
#include "engine/ui/ToggleGroup.h"

namespace eng {
class ToggleButton;
}

namespace game {

/// The tile grid of the dialogs, in a scroll area of its own size: either pages of columns (tiles
/// fill each column top to bottom, then the next, centred, and the area moves sideways a page at a
/// time) or rows that scroll downwards. Tiles that are toggles join the grid's group, where at most
/// one is chosen and none needs to be; the grid raises CHANGE (eng::events::CHANGE) whenever the
/// chosen tile changes, by a tap or from code.
///
///     auto grid = addChild<TileGrid>(TileGrid::pagedColumns(20, 10), 1136, 570);
///     for (auto& card : cards) grid->addTile(makeTile(card));
///     listen(*grid, eng::events::CHANGE, [this](const eng::Event&) { _choose(); });
class TileGrid final : public eng::ScrollContainer {
public:
    struct Shape {
        eng::Layout layout;
        Axes axes = Horizontal;
        bool paging = true;
    };
    /// Pages of columns, `gapX` between columns and `gapY` between tiles of a column.
    static Shape pagedColumns(float gapX, float gapY);
    /// Rows from the top left, scrolling downwards.
    static Shape rows(float gapX, float gapY);
    /// Rows of `perRow` tiles, centred in the box, as a fixed grid that does not page.
    static Shape fixedRows(int perRow, float gapX, float gapY);

    TileGrid(Shape shape, float width, float height);

    /// Adds a tile at the end; a toggle joins the group.
    void addTile(eng::Ref<eng::Node> tile);
    /// Removes and drops every tile.
    void clearTiles();
    /// Leaves no tile chosen.
    void clearChoice() { group_->setSelectedIndex(-1); }
    [[nodiscard]] eng::ToggleGroup& group() const { return *group_; }
    [[nodiscard]] int chosenIndex() const { return group_->selectedIndex(); }
    [[nodiscard]] eng::ToggleButton* chosen() const { return group_->selectedItem(); }

private:
    eng::Ref<eng::ToggleGroup> group_;
};

} // namespace game
