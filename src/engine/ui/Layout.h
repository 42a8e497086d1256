#pragma once

#include "engine/geom/Geometry.h"
#include "engine/ui/Padding.h"

#include <cstdint>
#include <span>

namespace eng {

class Node;

/// How a group places its children in its box: a row, a column, or equal tiles that fill rows
/// (left to right, then downwards) or columns (top to bottom, then rightwards). Children are placed
/// by their bounds in the group's space, so scaled and rotated children take the room they show;
/// invisible children take none. Gaps may be negative, so that children overlap.
///
///     Layout::row(8).align(Layout::End, Layout::End)            // an action bar, right and bottom
///     Layout::tiledRows(10).align(Layout::Center, Layout::Center).paged(Layout::Horizontal)
struct Layout {
    /// Where a block sits along one axis of its box: left or top, centre, right or bottom.
    enum Align : std::uint8_t { Start, Center, End };
    enum class Kind : std::uint8_t { None, Row, Column, TiledRows, TiledColumns };
    /// Tiles that do not fit the box go on further pages, each the size of the box, side by side
    /// or one under another, so that a scroll area can snap to them.
    enum Paging : std::uint8_t { NoPaging, Horizontal, Vertical };

    Kind kind = Kind::None;
    float gapX = 0, gapY = 0;
    Padding padding;
    /// Where the block of children sits in the box; in a row, `alignY` places each child across the
    /// row, and in a column `alignX` does.
    Align alignX = Start, alignY = Start;
    /// Where a child sits in its tile.
    Align tileAlignX = Center, tileAlignY = Center;
    Paging paging = NoPaging;
    /// Tiles per row (tiled rows) or per column (tiled columns); 0 fits as many as the box holds.
    int perLine = 0;
    /// The tile size; 0 takes the largest child's.
    float tileWidth = 0, tileHeight = 0;

    static Layout row(float gap = 0) { return Layout{.kind = Kind::Row, .gapX = gap}; }
    static Layout column(float gap = 0) { return Layout{.kind = Kind::Column, .gapY = gap}; }
    static Layout tiledRows(float gap = 0) { return Layout{.kind = Kind::TiledRows, .gapX = gap, .gapY = gap}; }
    static Layout tiledColumns(float gap = 0) { return Layout{.kind = Kind::TiledColumns, .gapX = gap, .gapY = gap}; }

    Layout& gaps(float x, float y) { return gapX = x, gapY = y, *this; }
    Layout& pad(Padding p) { return padding = p, *this; }
    Layout& pad(float all) { return padding = Padding::all(all), *this; }
    Layout& align(Align x, Align y) { return alignX = x, alignY = y, *this; }
    Layout& tileAlign(Align x, Align y) { return tileAlignX = x, tileAlignY = y, *this; }
    Layout& paged(Paging p) { return paging = p, *this; }
    Layout& tilesPerLine(int n) { return perLine = n, *this; }
    Layout& tileSize(float w, float h) { return tileWidth = w, tileHeight = h, *this; }

    /// Places `items` in a box of `boxWidth` × `boxHeight` (0: as large as the content) and gives
    /// the size of what they cover, padding included.
    Point arrange(std::span<Node* const> items, float boxWidth, float boxHeight) const;
};

/// Moves `node` so that its bounds in its parent's space start at `topLeft`.
void placeAt(Node& node, Point topLeft);
/// Gives `node` the size `width` × `height`: pictures, nine-slices, quads and controls change their
/// own size, anything else is scaled.
void stretchTo(Node& node, float width, float height);

} // namespace eng
