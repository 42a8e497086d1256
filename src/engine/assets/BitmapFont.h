#pragma once

#include "engine/core/Object.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

/// A bitmap font's file as written (XML with <info>, <common>, <pages>, <chars> and <kernings>),
/// in pixels of its pages.
struct FontDescription {
    struct Char {
        std::uint32_t id = 0;
        Rect region;
        float xOffset = 0, yOffset = 0, xAdvance = 0;
        int page = 0;
    };
    struct Kerning {
        std::uint32_t first = 0, second = 0;
        float amount = 0;
    };
    std::string face;
    float size = 0, lineHeight = 0, base = 0;
    std::vector<std::string> pages; // file names, by page id
    std::vector<Char> chars;
    std::vector<Kerning> kernings;
};

/// False with `error` set when `xml` is not a bitmap font.
bool parseBitmapFont(std::string_view xml, FontDescription& out, std::string& error);

/// One glyph: its picture (none for a blank such as the space) and where it sits, in design units
/// from the pen position on the line's top.
struct BitmapGlyph {
    Ref<Texture> texture;
    float xOffset = 0, yOffset = 0, xAdvance = 0;
};

/// A bitmap font bound to its page textures, ready for the text module; every measure is in design
/// units (pixels divided by the pages' density).
struct BitmapFont : Object {
    std::string name, face;
    float size = 0, lineHeight = 0, base = 0;
    std::unordered_map<std::uint32_t, BitmapGlyph> glyphs;
    std::map<std::pair<std::uint32_t, std::uint32_t>, float> kernings;

    [[nodiscard]] const BitmapGlyph* glyph(std::uint32_t codePoint) const {
        auto it = glyphs.find(codePoint);
        return it == glyphs.end() ? nullptr : &it->second;
    }
    [[nodiscard]] float kerning(std::uint32_t first, std::uint32_t second) const {
        auto it = kernings.find({first, second});
        return it == kernings.end() ? 0.f : it->second;
    }
};

/// Binds a description to its pages, one whole texture for each page id; a glyph whose page is
/// missing is left out.
Ref<BitmapFont> makeBitmapFont(const std::string& name, const FontDescription& description,
                               const std::vector<Ref<Texture>>& pages);

} // namespace eng
