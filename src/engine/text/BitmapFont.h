#pragma once

#include "engine/core/Object.h"
#include "engine/geom/Geometry.h"
#include "engine/render/Texture.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

/// A font of pictures (the XML form of the common bitmap-font format): each character is a region
/// of a page picture. Drawn white, it takes the colour of the text as a tint.
class BitmapFont : public Object {
public:
    /// A character's region of its page and where it sits, in pixels of the page picture.
    struct Glyph {
        Rect source;
        float xOffset = 0, yOffset = 0, xAdvance = 0;
        int page = 0;
    };

    /// The font described by `xml`, or null when it describes none. Its pages come separately.
    static Ref<BitmapFont> fromXml(std::string_view xml);

    [[nodiscard]] const std::string& face() const { return face_; }
    /// The size it was drawn at, which its metrics are in.
    [[nodiscard]] float size() const { return size_; }
    [[nodiscard]] float lineHeight() const { return lineHeight_; }
    /// From the top of a line to the baseline.
    [[nodiscard]] float base() const { return base_; }
    [[nodiscard]] const Glyph* glyph(char32_t c) const;
    [[nodiscard]] float kerning(char32_t left, char32_t right) const;

    /// File names of the pages, in page order, as the description gives them.
    [[nodiscard]] const std::vector<std::string>& pageFiles() const { return pageFiles_; }
    void setPage(int index, Ref<Texture> texture);
    [[nodiscard]] const Texture* page(int index) const;

private:
    std::string face_;
    float size_ = 0, lineHeight_ = 0, base_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, float> kernings_;
    std::vector<std::string> pageFiles_;
    std::vector<Ref<Texture>> pages_;
};

} // namespace eng
