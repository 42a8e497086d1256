#pragma once

#include "engine/geom/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

/// One TrueType face, read from the bytes of its file. Sizes are em sizes in any unit (stage units
/// for layout, window pixels for rasterising), and every metric scales with them.
class FontFace {
public:
    /// Coverage of one glyph, with the offset of its top-left pixel from the pen on the baseline.
    struct Bitmap {
        int width = 0, height = 0, left = 0, top = 0;
        std::vector<std::uint8_t> coverage;
    };

    /// The face in `bytes`, or null when they hold none.
    static std::unique_ptr<FontFace> load(std::vector<unsigned char> bytes, std::string name);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    /// The glyph of a character, or 0 when the face has none.
    [[nodiscard]] int glyphIndex(char32_t c) const;
    [[nodiscard]] float advance(int glyph, float size) const;
    [[nodiscard]] float kerning(int left, int right, float size) const;
    /// Above and below the baseline, both positive.
    [[nodiscard]] float ascent(float size) const;
    [[nodiscard]] float descent(float size) const;
    /// The ink of a glyph relative to the pen on the baseline, y downwards.
    [[nodiscard]] Rect inkBox(int glyph, float size) const;
    [[nodiscard]] Bitmap rasterize(int glyph, float pixelSize) const;

private:
    FontFace() = default;
    float scale(float size) const;

    struct Info;
    std::unique_ptr<Info> info_;
    std::vector<unsigned char> bytes_;
    std::string name_;
    int ascent_ = 0, descent_ = 0;
};

} // namespace eng
