/*
 * Turns a bitmap font's XML into glyphs ready for drawing, in two steps. parseBitmapFont reads the
 * file into a FontDescription, still in page pixels; the caller then obtains the pictures it names
 * and hands them to makeBitmapFont in page id order. That second step cuts one texture per glyph
 * out of the pages and divides each measure by the density of the first page.
 */
#include "engine/assets/BitmapFont.h"

#include "engine/assets/XmlDocument.h"

#include <cmath>
#include <cstring>

namespace eng {

bool parseBitmapFont(std::string_view xml, FontDescription& out, std::string& error) {
    XmlDocument doc;
    if (!doc.parse(xml, error)) return false;
    const auto* root = doc.root();
    if (std::strcmp(root->name(), "font") != 0 || !root->first_node("chars")) {
        error = "not a bitmap font";
        return false;
    }
    using X = XmlDocument;
    // Cleared only once the document has proved to be a font, so a failed parse leaves the
    // caller's description as it was.
    out = {};
    const auto* info = root->first_node("info");
    out.face = X::text(info, "face");
    // The sign is dropped: a size of -32 reads as 32.
    out.size = std::abs(X::number(info, "size"));
    const auto* common = root->first_node("common");
    out.lineHeight = X::number(common, "lineHeight");
    out.base = X::number(common, "base");
    if (const auto* pages = root->first_node("pages"))
        for (const auto* p = pages->first_node("page"); p; p = p->next_sibling("page")) {
            const float id = X::number(p, "id", -1);
            // A missing or malformed id reads as -1 and is skipped; the upper bound keeps the
            // resize below to 256 entries.
            if (id < 0 || id > 255) continue;
            // Pages may come in any order and with gaps: id 2 alone gives three entries, the first
            // two with empty names.
            if (out.pages.size() <= std::size_t(id)) out.pages.resize(std::size_t(id) + 1);
            out.pages[std::size_t(id)] = X::text(p, "file");
        }
    for (const auto* c = root->first_node("chars")->first_node("char"); c; c = c->next_sibling("char")) {
        const float id = X::number(c, "id", -1);
        // 0x10ffff is the last Unicode code point.
        if (id < 0 || id > 0x10ffff) continue;
        out.chars.push_back({std::uint32_t(id),
                             {X::number(c, "x"), X::number(c, "y"), X::number(c, "width"), X::number(c, "height")},
                             X::number(c, "xoffset"),
                             X::number(c, "yoffset"),
                             X::number(c, "xadvance"),
                             int(X::number(c, "page"))});
    }
    if (const auto* kernings = root->first_node("kernings"))
        for (const auto* k = kernings->first_node("kerning"); k; k = k->next_sibling("kerning")) {
            const float first = X::number(k, "first", -1), second = X::number(k, "second", -1);
            if (first < 0 || second < 0) continue;
            out.kernings.push_back({std::uint32_t(first), std::uint32_t(second), X::number(k, "amount")});
        }
    return true;
}

Ref<BitmapFont> makeBitmapFont(const std::string& name, const FontDescription& d,
                               const std::vector<Ref<Texture>>& pages) {
    auto font = make<BitmapFont>();
    // Page 0 sets the density for all measures, or 1 without it: at density 2 an advance of 24
    // pixels becomes 12 units.
    const float scale = !pages.empty() && pages[0] ? pages[0]->scale() : 1.f;
    font->name = name;
    font->face = d.face;
    font->size = d.size / scale;
    font->lineHeight = d.lineHeight / scale;
    font->base = d.base / scale;
    for (const auto& c : d.chars) {
        BitmapGlyph g{nullptr, c.xOffset / scale, c.yOffset / scale, c.xAdvance / scale};
        // A glyph with an empty region needs no page, so a space keeps its advance even when its
        // page is missing.
        if (!c.region.isEmpty()) {
            if (c.page < 0 || std::size_t(c.page) >= pages.size() || !pages[std::size_t(c.page)]) continue;
            const Ref<Texture>& page = pages[std::size_t(c.page)];
            const Rect bounds{0, 0, page->region().width, page->region().height};
            // Clipped in the page's own coordinates, then shifted, because a page may itself be a
            // part of a larger picture. With a page 256 wide at x 100, a glyph at x 250 of width
            // 10 is cut to 6 and lands at x 350.
            Rect r = c.region.intersected(bounds);
            r.x += page->region().x;
            r.y += page->region().y;
            g.texture = make<Texture>(page->data(), r, page->scale());
        }
        // When an id occurs twice, the later glyph replaces the earlier.
        font->glyphs[c.id] = std::move(g);
    }
    for (const auto& k : d.kernings) font->kernings[{k.first, k.second}] = k.amount / scale;
    return font;
}

} // namespace eng
