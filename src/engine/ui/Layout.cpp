/*
 * Measures nodes by their bounds and moves them into a row, a column or equal tiles, on pages if
 * asked. Layout::arrange collects the visible nodes with their sizes, follows one of three paths
 * by kind, and returns the extent covered, padding included. Values for the two axes sit in arrays
 * with x at 0 and y at 1, so the same code serves rows and columns by swapping indices. Moves go
 * through placeAt, which works on bounds and not on positions.
 */
#include "engine/ui/Layout.h"

#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "engine/display/Quad.h"
#include "engine/ui/Control.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {

namespace {

struct Laid {
    Node* node;
    float size[2];
};

// Negative room is let through: content 20 longer than its room starts at -10 when centred and at
// -20 when aligned to the end.
float alignIn(Layout::Align a, float room) {
    switch (a) {
    case Layout::Start:
        return 0;
    case Layout::Center:
        return room / 2;
    case Layout::End:
        return room;
    }
    return 0;
}

/// How many tiles of `tile` fit in `room` with `gap` between them; at least one.
int fitting(float room, float tile, float gap) {
    // A negative gap can cancel the tile, and the division below needs a positive step.
    if (tile + gap <= 0) return 1;
    // The last tile needs no gap after it, so one gap is added to the room: 320 with tiles of 100
    // and a gap of 10 gives 330 / 110 = 3. The small addition keeps rounding from losing a tile
    // that fits exactly.
    return std::max(1, int(std::floor((room + gap + 0.001f) / (tile + gap))));
}

} // namespace

void placeAt(Node& node, Point topLeft) {
    // A node's position need not be the corner of its bounds, so it moves by the difference: at x
    // 50 with bounds from 30, a target of 100 gives 120.
    Rect b = node.bounds();
    node.setPosition(node.x() + topLeft.x - b.x, node.y() + topLeft.y - b.y);
}

void stretchTo(Node& node, float width, float height) {
    if (auto* image = dynamic_cast<Image*>(&node)) return image->resize(width, height);
    if (auto* slice = dynamic_cast<NineSlice*>(&node)) return slice->resize(width, height);
    if (auto* quad = dynamic_cast<Quad*>(&node)) return quad->resize(width, height);
    if (auto* control = dynamic_cast<Control*>(&node)) return control->resize(width, height);
    node.setSize(width, height);
}

Point Layout::arrange(std::span<Node* const> items, float boxWidth, float boxHeight) const {
    std::vector<Laid> laid;
    laid.reserve(items.size());
    for (Node* n : items) {
        if (!n->visible()) continue;
        Rect b = n->bounds();
        laid.push_back({n, {b.width, b.height}});
    }
    const float box[2] = {boxWidth, boxHeight};
    const float padStart[2] = {padding.left, padding.top}, padEnd[2] = {padding.right, padding.bottom};
    const float gap[2] = {gapX, gapY};
    const Align align[2] = {alignX, alignY}, tileAlign[2] = {tileAlignX, tileAlignY};
    float inner[2];
    for (int a = 0; a < 2; ++a) inner[a] = std::max(0.f, box[a] - padStart[a] - padEnd[a]);
    auto put = [](Node* n, int axis0, float p0, float p1) { placeAt(*n, axis0 == 0 ? Point{p0, p1} : Point{p1, p0}); };

    if (kind == Kind::None) {
        // Children keep their own positions here; this is the least extent, which an empty group
        // keeps.
        Point extent{padStart[0] + padEnd[0], padStart[1] + padEnd[1]};
        for (Node* n : items) {
            Rect b = n->bounds();
            extent.x = std::max(extent.x, b.right() + padEnd[0]);
            extent.y = std::max(extent.y, b.bottom() + padEnd[1]);
        }
        return extent;
    }

    if (kind == Kind::Row || kind == Kind::Column) {
        // `m` is the axis the children follow, `c` the one across it.
        const int m = kind == Kind::Row ? 0 : 1, c = 1 - m;
        float total = 0, crossMax = 0;
        for (auto& l : laid) total += l.size[m], crossMax = std::max(crossMax, l.size[c]);
        // The size is unsigned, so subtracting 1 from an empty list would wrap to a huge gap
        // count.
        if (!laid.empty()) total += gap[m] * float(laid.size() - 1);
        float pos = padStart[m] + (box[m] > 0 ? alignIn(align[m], inner[m] - total) : 0);
        // Without a box across, the thickest child sets the line that the others align in.
        float line = box[c] > 0 ? inner[c] : crossMax;
        for (auto& l : laid) {
            put(l.node, m, pos, padStart[c] + alignIn(align[c], line - l.size[c]));
            pos += l.size[m] + gap[m];
        }
        float extent[2];
        // Overlapping gaps can outweigh the children: two of 10 with a gap of -30 total -10, which
        // counts as 0.
        extent[m] = padStart[m] + std::max(0.f, total) + padEnd[m];
        extent[c] = padStart[c] + crossMax + padEnd[c];
        return {extent[0], extent[1]};
    }

    // Tiles: `p` is the axis that a line fills, `s` the one that lines follow each other along.
    const int p = kind == Kind::TiledRows ? 0 : 1, s = 1 - p;
    float tile[2] = {tileWidth, tileHeight};
    for (int a = 0; a < 2; ++a)
        if (tile[a] <= 0)
            for (auto& l : laid) tile[a] = std::max(tile[a], l.size[a]);
    const int n = int(laid.size());
    // An unbounded line takes all the tiles. The count stays at least 1 because it divides below.
    const int perLineNow = perLine > 0 ? perLine : box[p] > 0 ? fitting(inner[p], tile[p], gap[p]) : std::max(1, n);
    const bool paged = paging != NoPaging && box[0] > 0 && box[1] > 0;
    const int pageAxis = paging == Horizontal ? 0 : 1;
    // Without paging, one page holds every line, rounded up: 7 tiles at 3 per line need 3 lines.
    const int linesPerPage =
        paged ? fitting(inner[s], tile[s], gap[s]) : std::max(1, (n + perLineNow - 1) / perLineNow);
    const int perPage = perLineNow * linesPerPage;
    const int pages = std::max(1, (n + perPage - 1) / perPage);
    float natural[2] = {0, 0};
    for (int page = 0; page < pages; ++page) {
        const int first = page * perPage, count = std::min(perPage, n - first);
        if (count <= 0) break;
        const int used = std::min(count, perLineNow), lines = (count + perLineNow - 1) / perLineNow;
        // `block` is indexed by role, 0 along a line and 1 across the lines, unlike the arrays
        // indexed by x and y. It covers just this page's tiles, so a part-filled page is aligned
        // by itself.
        const float block[2] = {used * tile[p] + float(used - 1) * gap[p], lines * tile[s] + float(lines - 1) * gap[s]};
        float start[2];
        // A block larger than its room starts at the padding instead of running out before it.
        start[p] = padStart[p] + (box[p] > 0 ? std::max(0.f, alignIn(align[p], inner[p] - block[0])) : 0);
        start[s] = padStart[s] + (box[s] > 0 ? std::max(0.f, alignIn(align[s], inner[s] - block[1])) : 0);
        float shift[2] = {0, 0};
        if (paged) shift[pageAxis] = float(page) * box[pageAxis];
        for (int j = 0; j < count; ++j) {
            const Laid& l = laid[std::size_t(first + j)];
            const int col = j % perLineNow, line = j / perLineNow;
            float cell[2];
            cell[p] = start[p] + float(col) * (tile[p] + gap[p]);
            cell[s] = start[s] + float(line) * (tile[s] + gap[s]);
            float at[2];
            for (int a = 0; a < 2; ++a) at[a] = shift[a] + cell[a] + alignIn(tileAlign[a], tile[a] - l.size[a]);
            placeAt(*l.node, {at[0], at[1]});
        }
        natural[p] = std::max(natural[p], padStart[p] + block[0] + padEnd[p]);
        natural[s] = std::max(natural[s], padStart[s] + block[1] + padEnd[s]);
    }
    if (paged) {
        float extent[2] = {box[0], box[1]};
        // Whole pages are counted even if the last is part-filled: 3 pages of a 320 box give 960.
        extent[pageAxis] = float(pages) * box[pageAxis];
        return {extent[0], extent[1]};
    }
    if (n == 0) return {padStart[0] + padEnd[0], padStart[1] + padEnd[1]};
    return {natural[0], natural[1]};
}

} // namespace eng
