/*
 * Makes a scrolling grid from a shape that bundles layout, scroll axes and paging, so that the
 * three are chosen together. Tiles that are toggle buttons also join one group, and the grid
 * passes the group's CHANGE on as its own, so a listener needs only the grid.
 */
#include "game/view/dialog/TileGrid.h"

#include "engine/ui/ToggleButton.h"

namespace game {

TileGrid::Shape TileGrid::pagedColumns(float gapX, float gapY) {
    return {eng::Layout::tiledColumns()
                .gaps(gapX, gapY)
                .align(eng::Layout::Center, eng::Layout::Center)
                .paged(eng::Layout::Horizontal),
            Horizontal, true};
}

TileGrid::Shape TileGrid::rows(float gapX, float gapY) {
    return {eng::Layout::tiledRows().gaps(gapX, gapY).align(eng::Layout::Center, eng::Layout::Start), Vertical, false};
}

TileGrid::Shape TileGrid::fixedRows(int perRow, float gapX, float gapY) {
    return {
        eng::Layout::tiledRows().gaps(gapX, gapY).align(eng::Layout::Center, eng::Layout::Center).tilesPerLine(perRow),
        Vertical, false};
}

TileGrid::TileGrid(Shape shape, float width, float height)
    : eng::ScrollContainer(shape.layout, shape.axes), group_(eng::make<eng::ToggleGroup>()) {
    // Lets the grid stand with no tile chosen.
    group_->setRequiresSelection(false);
    resize(width, height);
    setPaging(shape.paging);
    listen(*group_, eng::events::CHANGE, [this](const eng::Event&) { dispatch(eng::events::CHANGE); });
}

void TileGrid::addTile(eng::Ref<eng::Node> tile) {
    // The toggle joins the group before the next line moves `tile` away; other nodes are only laid
    // out and scrolled.
    if (auto* toggle = dynamic_cast<eng::ToggleButton*>(tile.get())) group_->add(*toggle);
    addChild(std::move(tile));
}

void TileGrid::clearTiles() {
    // Toggles are held in the group as well as among the children, so both are emptied.
    group_->removeAll();
    removeChildren();
    scrollToStart();
}

} // namespace game
