#pragma once

#include "engine/geom/Geometry.h"
#include "engine/text/Markup.h"
#include "engine/text/TextStyle.h"

#include <string>
#include <vector>

namespace eng {

class BitmapFont;
class FontFace;

/// Lines of styled text, measured in stage units: where each glyph goes and where the caret stands
/// before each character. Built from runs; their marks are composed first, so an index counts the
/// characters of `text()`.
class TextLayout {
public:
    struct Options {
        /// Lines break at blanks to stay within this width (and inside words that do not fit);
        /// 0 breaks only at line breaks.
        float wrapWidth = 0;
        /// Lines are aligned within this width; 0 aligns them within the widest.
        float alignWidth = 0;
        Align align = Align::Left;
        float leading = 0;
        /// The style whose metrics an empty text or an empty last line takes.
        TextStyle base;
    };
    struct Glyph {
        const FontFace* face = nullptr;     // or
        const BitmapFont* bitmap = nullptr; // a picture font's character
        int glyph = 0;
        char32_t character = 0;
        Point pen; // on the baseline, from the layout's top-left
        float size = 0;
        Color color;
        int index = 0; // of its character
    };
    struct Line {
        float x = 0, top = 0, ascent = 0, descent = 0;
        /// Without the blanks that end it.
        float width = 0;
        int begin = 0, end = 0; // characters, the line break included
        [[nodiscard]] float height() const { return ascent + descent; }
    };

    TextLayout() = default;
    TextLayout(const std::vector<TextRun>& runs, const Options& options);

    [[nodiscard]] const std::u32string& text() const { return text_; }
    [[nodiscard]] const std::vector<Glyph>& glyphs() const { return glyphs_; }
    [[nodiscard]] const std::vector<Line>& lines() const { return lines_; }
    /// The widest line and all lines with the leading between them.
    [[nodiscard]] float width() const { return width_; }
    [[nodiscard]] float height() const { return height_; }
    /// Characters that no font has a glyph for (controls and U+FFFD excepted), which a check of a
    /// screen looks for; they show as the face's box.
    [[nodiscard]] int missingGlyphs() const { return missing_; }

    /// The line that holds the caret before character `index` (0 to the length).
    [[nodiscard]] int lineOf(int index) const;
    /// The x of the caret before character `index`, on the line `lineOf` gives.
    [[nodiscard]] float caretX(int index) const;
    /// The character index nearest to a point.
    [[nodiscard]] int indexAt(Point p) const;

private:
    std::u32string text_;
    std::vector<float> x_;   // of each character's left edge on its line, and one past the last
    std::vector<float> adv_; // of each character
    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
    float width_ = 0, height_ = 0;
    int missing_ = 0;
};

} // namespace eng
