// The one home of the TrueType reader's implementation, compiled outside the unity batches.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "engine/text/FontFace.h"

#include <cstring>

namespace eng {

namespace {

/// Whether the table directory at `start` and the tables it lists lie within `b`, each as long as
/// what the reader takes from it on opening the face: the reader trusts the offsets it finds, so a
/// file cut short or with a damaged directory would be read past its end.
bool tablesWithin(const std::vector<unsigned char>& b, std::size_t start) {
    auto u16 = [&](std::size_t at) { return std::size_t(b[at]) << 8 | b[at + 1]; };
    auto u32 = [&](std::size_t at) { return u16(at) << 16 | u16(at + 2); };
    if (start > b.size() || b.size() - start < 12) return false;
    const std::size_t count = u16(start + 4);
    if ((b.size() - start - 12) / 16 < count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = start + 12 + 16 * i;
        const std::size_t offset = u32(record + 8), length = u32(record + 12);
        if (offset > b.size() || length > b.size() - offset) return false;
        // The fixed fields that opening the face and its metrics read.
        std::size_t least = 0;
        if (std::memcmp(&b[record], "head", 4) == 0) least = 54;
        if (std::memcmp(&b[record], "hhea", 4) == 0) least = 36;
        if (std::memcmp(&b[record], "maxp", 4) == 0) least = 6;
        if (std::memcmp(&b[record], "cmap", 4) == 0) least = length < 4 ? 4 : 4 + 8 * u16(offset + 2);
        if (length < least) return false;
    }
    return true;
}

} // namespace

struct FontFace::Info {
    stbtt_fontinfo font;
};

std::unique_ptr<FontFace> FontFace::load(std::vector<unsigned char> bytes, std::string name) {
    // A collection's header names where its first face starts in the four bytes after the twelfth.
    if (bytes.size() < 16) return nullptr;
    const int offset = stbtt_GetFontOffsetForIndex(bytes.data(), 0);
    if (offset < 0 || !tablesWithin(bytes, std::size_t(offset))) return nullptr;
    std::unique_ptr<FontFace> face(new FontFace());
    face->bytes_ = std::move(bytes);
    face->name_ = std::move(name);
    face->info_ = std::make_unique<Info>();
    if (!stbtt_InitFont(&face->info_->font, face->bytes_.data(), offset)) return nullptr;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&face->info_->font, &face->ascent_, &face->descent_, &lineGap);
    face->descent_ = -face->descent_;
    return face;
}

FontFace::~FontFace() = default;

float FontFace::scale(float size) const { return stbtt_ScaleForMappingEmToPixels(&info_->font, size); }

int FontFace::glyphIndex(char32_t c) const { return stbtt_FindGlyphIndex(&info_->font, int(c)); }

float FontFace::advance(int glyph, float size) const {
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&info_->font, glyph, &adv, &lsb);
    return float(adv) * scale(size);
}

float FontFace::kerning(int left, int right, float size) const {
    return float(stbtt_GetGlyphKernAdvance(&info_->font, left, right)) * scale(size);
}

float FontFace::ascent(float size) const { return float(ascent_) * scale(size); }
float FontFace::descent(float size) const { return float(descent_) * scale(size); }

Rect FontFace::inkBox(int glyph, float size) const {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!stbtt_GetGlyphBox(&info_->font, glyph, &x0, &y0, &x1, &y1)) return {};
    const float s = scale(size);
    return {float(x0) * s, -float(y1) * s, float(x1 - x0) * s, float(y1 - y0) * s};
}

FontFace::Bitmap FontFace::rasterize(int glyph, float pixelSize) const {
    Bitmap b;
    const float s = scale(pixelSize);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info_->font, glyph, s, s, &x0, &y0, &x1, &y1);
    b.width = x1 - x0, b.height = y1 - y0, b.left = x0, b.top = y0;
    if (b.width <= 0 || b.height <= 0) return {};
    b.coverage.assign(std::size_t(b.width) * std::size_t(b.height), 0);
    stbtt_MakeGlyphBitmap(&info_->font, b.coverage.data(), b.width, b.height, b.width, s, s, glyph);
    return b;
}

} // namespace eng
