/*
 * Reduces a texture's pixels to a grid of bits, then turns any region of that grid into an
 * eight-sided hull, which the texture keeps after the first request. An empty grid stands both for
 * unusable input and for pixels with no clear cell; either way the hull stays Unknown.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

namespace {

/// The grid is no wider or higher than this many cells.
constexpr int kMaxCells = 512;

} // namespace

AlphaCells AlphaCells::of(const std::uint8_t* rgba, int width, int height) {
    AlphaCells cells;
    if (!rgba || width <= 0 || height <= 0) return cells;
    // The cell doubles until both sides fit the grid: a width of 1500 gives 1500, 750, then 375
    // columns at cell size 4. The division rounds up, so a partial cell at the far edge still
    // counts.
    int cell = 1;
    while ((width + cell - 1) / cell > kMaxCells || (height + cell - 1) / cell > kMaxCells) cell *= 2;
    cells.cell_ = cell;
    cells.columns_ = (width + cell - 1) / cell;
    cells.rows_ = (height + cell - 1) / cell;
    const std::size_t count = std::size_t(cells.columns_) * std::size_t(cells.rows_);
    // One bit per cell, row after row, in words of 64: 65 cells take two words.
    cells.bits_.assign((count + 63) / 64, 0);
    // The alpha bytes of two pixels, to test them at once whatever the byte order.
    static constexpr std::uint8_t kAlphas[8] = {0, 0, 0, 255, 0, 0, 0, 255};
    std::uint64_t alphas = 0;
    std::memcpy(&alphas, kAlphas, sizeof alphas);
    std::size_t filled = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba + std::size_t(y) * std::size_t(width) * 4;
        const std::size_t first = std::size_t(y / cell) * std::size_t(cells.columns_);
        for (int column = 0; column < cells.columns_; ++column) {
            const std::size_t i = first + std::size_t(column);
            std::uint64_t& word = cells.bits_[i / 64];
            const std::uint64_t bit = std::uint64_t(1) << (i % 64);
            if (word & bit) continue; // a pixel with alpha was seen in an earlier row
            const int start = column * cell, end = std::min(width, start + cell);
            bool seen = false;
            int x = start;
            // Each step reads eight bytes, so it runs only while two pixels remain in the cell;
            // otherwise the last read could pass the end of the pixels. The odd pixel left over is
            // tested by itself below.
            for (; x + 2 <= end && !seen; x += 2) {
                std::uint64_t two = 0;
                std::memcpy(&two, row + std::size_t(x) * 4, sizeof two);
                seen = (two & alphas) != 0;
            }
            if (!seen && x < end) seen = row[std::size_t(x) * 4 + 3] != 0;
            if (seen) word |= bit, ++filled;
        }
    }
    // Set bits are skipped above, so each filled cell was counted once and the two counts can be
    // compared.
    if (filled == count) return {};
    return cells;
}

AlphaHull AlphaCells::hull(const Rect& region) const {
    AlphaHull hull;
    if (bits_.empty() || region.isEmpty()) return hull;
    // Bilinear sampling at the region's edge reads half a texel beyond it.
    const float x0 = std::max(0.f, region.x - 1), y0 = std::max(0.f, region.y - 1);
    const float x1 = std::min(float(columns_ * cell_), region.right() + 1);
    const float y1 = std::min(float(rows_ * cell_), region.bottom() + 1);
    if (x0 >= x1 || y0 >= y1) return hull;
    // The end is exclusive and rounded up, first to a texel and then to a cell: with cells of 4,
    // x1 = 9 gives (9 + 3) / 4 = 3, so columns up to 2 are visited.
    const int c0 = int(x0) / cell_, c1 = std::min(columns_, (int(std::ceil(x1)) + cell_ - 1) / cell_);
    const int r0 = int(y0) / cell_, r1 = std::min(rows_, (int(std::ceil(y1)) + cell_ - 1) / cell_);
    // The region overlaps the grid, so from here finding no filled cell means that it is clear.
    hull.kind = AlphaHull::Kind::Clear;
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c) {
            if (!filled(c, r)) continue;
            // The cell within the sampled area, from the region's corner.
            const float l = std::max(x0, float(c * cell_)) - region.x,
                        rr = std::min(x1, float((c + 1) * cell_)) - region.x;
            const float t = std::max(y0, float(r * cell_)) - region.y,
                        b = std::min(y1, float((r + 1) * cell_)) - region.y;
            if (l >= rr || t >= b) continue;
            const Rect box{l, t, rr - l, b - t};
            if (hull.kind == AlphaHull::Kind::Clear) {
                // In a box, x + y is least at the top left and greatest at the bottom right; x - y
                // is least at the bottom left and greatest at the top right. A box 4 wide and 2
                // high at the origin gives sums 0 to 6 and differences -2 to 4.
                hull = {AlphaHull::Kind::Shape, box, l + t, rr + b, l - b, rr - t};
                continue;
            }
            hull.box = hull.box.united(box);
            hull.sumMin = std::min(hull.sumMin, l + t), hull.sumMax = std::max(hull.sumMax, rr + b);
            hull.diffMin = std::min(hull.diffMin, l - b), hull.diffMax = std::max(hull.diffMax, rr - t);
        }
    return hull;
}

const AlphaHull& Texture::hull() const {
    if (!hull_) hull_ = std::make_unique<const AlphaHull>(data_ ? data_->cells().hull(region_) : AlphaHull{});
    return *hull_;
}

} // namespace eng
