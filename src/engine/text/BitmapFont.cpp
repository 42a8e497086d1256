/*
 * Builds a font from its XML description: glyphs keyed by code point, kerning keyed by ordered
 * pairs, and page file names in document order. The textures are supplied separately through
 * setPage, under the index that each glyph's page refers to. Lookups answer a missing glyph or
 * page with null and a missing kerning pair with 0, so callers must check the pointers.
 */
#include "engine/text/BitmapFont.h"

#include "engine/assets/XmlDocument.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace eng {

namespace {

// The highest page index, applied both to glyphs read from XML and to setPage, where it also
// bounds how far the page list can grow.
constexpr int kMaxPage = 255;

/// An attribute's number; 0 when it is missing, unreadable or not finite.
float number(const XmlDocument::Node* node, const char* name) {
    auto* a = node ? node->first_attribute(name) : nullptr;
    // strtof reads the leading number and ignores what follows it, so "12px" gives 12.
    const float v = a ? std::strtof(a->value(), nullptr) : 0;
    return std::isfinite(v) ? v : 0;
}

/// An attribute that names a character; none when it is missing or no code point.
std::optional<char32_t> codePoint(const XmlDocument::Node* node, const char* name) {
    auto* a = node->first_attribute(name);
    const float v = a ? std::strtof(a->value(), nullptr) : -1;
    // Written as a negated range so that NaN fails too, and tested before the cast because
    // converting an out-of-range float is undefined. A float holds every integer up to 0x10FFFF
    // exactly.
    if (!(v >= 0 && v <= 0x10FFFF)) return std::nullopt;
    return char32_t(v);
}

// The left character fills the high 32 bits, so order matters: A then V gives 0x4100000056, while
// V then A gives 0x5600000041.
std::uint64_t pairKey(char32_t a, char32_t b) { return std::uint64_t(a) << 32 | b; }

} // namespace

Ref<BitmapFont> BitmapFont::fromXml(std::string_view xml) {
    XmlDocument doc;
    std::string error;
    if (!doc.parse(xml, error)) return nullptr;
    const auto* root = doc.root("font");
    auto* common = root ? root->first_node("common") : nullptr;
    auto* chars = root ? root->first_node("chars") : nullptr;
    // Without common metrics or a character list there is no font; info, pages and kernings may be
    // absent.
    if (!common || !chars) return nullptr;
    auto font = make<BitmapFont>();
    if (auto* info = root->first_node("info")) {
        // A negative size counts by its magnitude: -32 gives 32.
        font->size_ = std::abs(number(info, "size"));
        if (auto* face = info->first_attribute("face")) font->face_.assign(face->value(), face->value_size());
    }
    font->lineHeight_ = number(common, "lineHeight");
    font->base_ = number(common, "base");
    // Must follow the reading of lineHeight, which stands in for a missing or zero size.
    if (font->size_ <= 0) font->size_ = font->lineHeight_;
    if (auto* pages = root->first_node("pages"))
        for (auto* p = pages->first_node("page"); p; p = p->next_sibling("page")) {
            auto* file = p->first_attribute("file");
            // A page without a file still takes an empty entry, so that later pages keep their
            // index.
            font->pageFiles_.emplace_back(file ? std::string(file->value(), file->value_size()) : std::string());
        }
    for (auto* c = chars->first_node("char"); c; c = c->next_sibling("char")) {
        const auto id = codePoint(c, "id");
        if (!id) continue;
        Glyph g;
        g.source = {number(c, "x"), number(c, "y"), number(c, "width"), number(c, "height")};
        g.xOffset = number(c, "xoffset");
        g.yOffset = number(c, "yoffset");
        g.xAdvance = number(c, "xadvance");
        // A page the font cannot have is none, so that the character draws nothing.
        const float page = number(c, "page");
        g.page = page >= 0 && page <= kMaxPage ? int(page) : -1;
        // A repeated id replaces the earlier glyph.
        font->glyphs_[*id] = g;
    }
    if (auto* kernings = root->first_node("kernings"))
        for (auto* k = kernings->first_node("kerning"); k; k = k->next_sibling("kerning")) {
            const auto first = codePoint(k, "first"), second = codePoint(k, "second");
            if (first && second) font->kernings_[pairKey(*first, *second)] = number(k, "amount");
        }
    return font;
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t c) const {
    auto it = glyphs_.find(c);
    return it == glyphs_.end() ? nullptr : &it->second;
}

float BitmapFont::kerning(char32_t left, char32_t right) const {
    auto it = kernings_.find(pairKey(left, right));
    return it == kernings_.end() ? 0 : it->second;
}

void BitmapFont::setPage(int index, Ref<Texture> texture) {
    if (index < 0 || index > kMaxPage) return;
    // Pages may be set in any order; indices skipped over hold no texture until they are set.
    if (pages_.size() <= std::size_t(index)) pages_.resize(std::size_t(index) + 1);
    pages_[std::size_t(index)] = std::move(texture);
}

const Texture* BitmapFont::page(int index) const {
    // The lower bound also catches the -1 of a glyph without a usable page.
    return index >= 0 && std::size_t(index) < pages_.size() ? pages_[std::size_t(index)].get() : nullptr;
}

} // namespace eng
