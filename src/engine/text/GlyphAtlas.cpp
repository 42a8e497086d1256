/*
 * Keeps rasterised glyphs, sharp or blurred into a glow, on texture pages and hands out where each
 * one lies. A request looks among the stored entries, then among the glyphs known to have nothing
 * to store, and only then rasterises, finds room and uploads the pixels. Room is sought on the
 * existing pages, then on a new one, then by emptying the page with the oldest frame stamp. That
 * choice rests on the frame numbers callers pass in, so these have to grow from frame to frame.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/core/Context.h"
#include "engine/text/FontFace.h"

#include <algorithm>
#include <functional>

namespace eng {

namespace {

/// Empty pixels around each glyph, so that filtering never reads a neighbour.
constexpr int kGutter = 1;

/// Spreads coverage by `radius` pixels with two box blurs, which look close to a Gaussian.
std::vector<std::uint8_t> blurred(const FontFace::Bitmap& b, int radius, float strength, int& w, int& h) {
    // Two rounds of a box that reaches `radius` to each side spread the ink by twice that. With
    // radius 3 the pad is 6, and a 10 by 12 glyph gives a 22 by 24 result.
    const int pad = radius * 2;
    w = b.width + pad * 2, h = b.height + pad * 2;
    std::vector<float> a(std::size_t(w) * std::size_t(h), 0.f), tmp(a.size(), 0.f);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            a[std::size_t((y + pad) * w + x + pad)] = float(b.coverage[std::size_t(y * b.width + x)]);
    auto pass = [&](std::vector<float>& src, std::vector<float>& dst, bool horizontal) {
        const float k = 1.f / float(radius * 2 + 1);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float sum = 0;
                for (int d = -radius; d <= radius; ++d) {
                    int xx = horizontal ? x + d : x, yy = horizontal ? y : y + d;
                    if (xx >= 0 && yy >= 0 && xx < w && yy < h) sum += src[std::size_t(yy * w + xx)];
                }
                dst[std::size_t(y * w + x)] = sum * k;
            }
    };
    // A pass still reads neighbours of pixels it has written, so it needs a separate destination;
    // each round ends back in `a`.
    for (int i = 0; i < 2; ++i) {
        pass(a, tmp, true);
        pass(tmp, a, false);
    }
    std::vector<std::uint8_t> out(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) out[i] = std::uint8_t(std::min(255.f, a[i] * strength));
    return out;
}

} // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& k) const noexcept {
    std::size_t h = std::hash<const void*>()(k.face);
    for (int v : {k.glyph, k.pixelSize, k.blur, k.strength}) h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

// At least one page is allowed, because `glyph` dereferences the oldest page it finds when no more
// may be added.
GlyphAtlas::GlyphAtlas(RenderBackend& backend, int pageSize, int maxPages)
    : backend_(backend), pageSize_(pageSize), maxPages_(std::max(1, maxPages)) {}

GlyphAtlas::~GlyphAtlas() = default;

int GlyphAtlas::newPage() {
    // Left unfilled: each glyph writes its whole cell, gutter included, and nothing reads outside
    // the cells.
    auto handle = backend_.createTexture(pageSize_, pageSize_, nullptr, true);
    auto data = make<TextureData>(&backend_, handle, pageSize_, pageSize_, false);
    pages_.push_back({make<Texture>(data, Rect{0, 0, float(pageSize_), float(pageSize_)})});
    return int(pages_.size()) - 1;
}

// Indexes of the other pages do not move, so their entries stay valid. Replacing the token drops
// its only owner, which makes the weak pointers held by callers expire.
void GlyphAtlas::empty(int index) {
    std::erase_if(entries_, [index](const auto& e) { return e.second.page == index; });
    Page& p = pages_[std::size_t(index)];
    p.shelfY = p.shelfHeight = p.cursorX = 0;
    ++evictions_;
    token_ = std::make_shared<char>();
}

void GlyphAtlas::markUsed(std::uint32_t pages, std::uint64_t frame) {
    // The mask has 32 bits, and shifting by 32 or more would be undefined.
    for (std::size_t i = 0; i < pages_.size() && i < 32; ++i)
        if (pages & (1u << i)) pages_[i].lastFrame = frame;
}

bool GlyphAtlas::place(Page& page, int w, int h, int& x, int& y) const {
    // Cells fill a shelf from left to right. On a 1024 page with the cursor at 1000, a cell 30
    // wide closes the shelf, and the next starts below its tallest cell.
    if (page.cursorX + w > pageSize_) {
        page.shelfY += page.shelfHeight;
        page.shelfHeight = page.cursorX = 0;
    }
    if (page.shelfY + h > pageSize_) return false;
    x = page.cursorX, y = page.shelfY;
    page.cursorX += w;
    page.shelfHeight = std::max(page.shelfHeight, h);
    return true;
}

const GlyphAtlas::Entry* GlyphAtlas::glyph(const FontFace& face, int glyph, int pixelSize, int blur, float strength,
                                           std::uint64_t frame) {
    // Strength counts in sixteenths, so 1.5 becomes 24, and it is dropped without blur so that
    // sharp glyphs share one entry.
    const Key key{&face, glyph, pixelSize, blur, blur > 0 ? int(strength * 16) : 0};
    if (auto it = entries_.find(key); it != entries_.end()) {
        pages_[std::size_t(it->second.page)].lastFrame = frame;
        return &it->second;
    }
    if (empties_.contains(key)) return nullptr;

    FontFace::Bitmap bitmap = face.rasterize(glyph, float(pixelSize));
    int w = bitmap.width, h = bitmap.height, left = bitmap.left, top = bitmap.top;
    std::vector<std::uint8_t> coverage;
    if (w > 0 && blur > 0) {
        coverage = blurred(bitmap, blur, strength, w, h);
        // The padding grew the picture on every side, so its corner moves back by the same amount
        // to keep the ink in place.
        left -= blur * 2, top -= blur * 2;
    } else {
        coverage = std::move(bitmap.coverage);
    }
    const int cellW = w + kGutter * 2, cellH = h + kGutter * 2;
    if (w <= 0 || h <= 0 || cellW > pageSize_ || cellH > pageSize_) {
        // Remembered so that later requests return before rasterising again.
        empties_[key] = true;
        return nullptr;
    }

    int page = -1, x = 0, y = 0;
    for (std::size_t i = 0; i < pages_.size() && page < 0; ++i)
        if (place(pages_[i], cellW, cellH, x, y)) page = int(i);
    if (page < 0 && int(pages_.size()) < maxPages_) {
        page = newPage();
        // Cannot fail: the cell was checked against the page size above, and the page is blank.
        place(pages_.back(), cellW, cellH, x, y);
    }
    if (page < 0) {
        // Reuse the page that has gone longest unused. One used in this frame may still have glyphs
        // waiting in the painter's batches, so the frame is drawn again to set it right.
        auto oldest = std::min_element(pages_.begin(), pages_.end(),
                                       [](const Page& a, const Page& b) { return a.lastFrame < b.lastFrame; });
        page = int(oldest - pages_.begin());
        if (oldest->lastFrame == frame) Context::current().requestRedraw();
        empty(page);
        place(pages_[std::size_t(page)], cellW, cellH, x, y);
    }

    // White, premultiplied: the colour comes from the vertices.
    std::vector<std::uint8_t> rgba(std::size_t(cellW) * std::size_t(cellH) * 4, 0);
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) {
            std::uint8_t c = coverage[std::size_t(yy * w + xx)];
            std::size_t o = (std::size_t(yy + kGutter) * std::size_t(cellW) + std::size_t(xx + kGutter)) * 4;
            rgba[o] = rgba[o + 1] = rgba[o + 2] = rgba[o + 3] = c;
        }
    Page& p = pages_[std::size_t(page)];
    backend_.updateTexture(p.texture->data()->handle(), x, y, cellW, cellH, rgba.data());
    p.lastFrame = frame;
    Entry e{page, Rect{float(x + kGutter), float(y + kGutter), float(w), float(h)}, float(left), float(top)};
    // The map keeps its elements in place when it grows, so the pointer holds until this page is
    // emptied.
    return &entries_.emplace(key, e).first->second;
}

} // namespace eng
