#pragma once

#include "engine/display/Node.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Mask;

/// Text drawn in a box: plain text shows exactly as given, markup with its styles. It is measured
/// at once, on or off the stage, and rasterised at its size on the screen, so it stays sharp
/// whatever the window's scale.
///
/// The box: a width of 0 follows the text (no wrapping); a height of 0 grows with the lines. In a
/// box of fixed height, text aligns vertically and may be clipped or shrunk until it fits.
class TextField : public Node {
public:
    explicit TextField(TextFormat format = {}, float width = 0, float height = 0);

    /// Shows plain text: markup characters in it are shown as they are.
    void setText(std::string_view plain);
    void setMarkup(const Markup& markup);
    /// Styled runs, for a control that builds them itself (an input with its composition).
    void setRuns(std::vector<TextRun> runs);
    /// What it shows, without styles, with marks composed (UTF-8).
    [[nodiscard]] const std::string& text() const { return plain_; }

    [[nodiscard]] const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);
    void setColor(Color c);
    void setSize(float size);
    void setBold(bool bold);
    void setFont(std::string font);
    void setAlign(Align align);
    void setVAlign(VAlign align);
    void setLeading(float leading);
    void setGlow(Glow glow);

    /// The box; 0 follows the text along that side.
    void resize(float width, float height);
    [[nodiscard]] float boxWidth() const { return boxW_; }
    [[nodiscard]] float boxHeight() const { return boxH_; }
    /// Breaks lines at blanks to stay within the box's width.
    void setWordWrap(bool on);
    [[nodiscard]] bool wordWrap() const { return wrap_; }
    /// Hides what lies outside the box.
    void setClip(bool on);
    /// Lowers the size, down to `minSize`, until the text fits the box.
    void setShrinkToFit(bool on, float minSize = 6);

    /// The size of the text itself, as laid out now.
    [[nodiscard]] float textWidth() const;
    [[nodiscard]] float textHeight() const;
    [[nodiscard]] int numLines() const;
    /// The size the text is drawn at after shrinking (the format's size when it fits).
    [[nodiscard]] float shownSize() const;
    /// The lines as laid out now, placed at `textOrigin()` in the field.
    [[nodiscard]] const TextLayout& layout() const;
    [[nodiscard]] Point textOrigin() const;

protected:
    void draw(Painter& painter, const Matrix& m, float alpha) override;
    [[nodiscard]] Rect contentBounds() const override;
    [[nodiscard]] bool hasContent() const override { return true; }

private:
    void changed();
    void ensureLayout() const;
    [[nodiscard]] TextLayout build(float scale) const;
    void drawGlyphs(Painter& painter, const Matrix& m, float alpha, bool glow);

    enum class Source : std::uint8_t { Plain, Markup, Runs };
    [[nodiscard]] std::vector<TextRun> runs() const;

    TextFormat format_;
    Source kind_ = Source::Plain;
    std::u32string plainSource_;
    Markup markupSource_;
    std::vector<TextRun> runs_;
    std::string plain_;
    float boxW_ = 0, boxH_ = 0;
    bool wrap_ = false, clip_ = false, shrink_ = false;
    float minSize_ = 6;
    Ref<Mask> clipMask_;

    /// The atlas entries of the glyphs as last drawn, kept while the layout, the size on the screen
    /// and the atlas's pages stay as they were, so that a text drawn again looks no glyph up.
    struct DrawnGlyphs {
        std::weak_ptr<const void> atlas; // the atlas's entries token; empty: nothing kept
        std::uint64_t layout = 0;
        float scale = 0;
        std::uint32_t pages = 0; // a bit for each page that the entries lie on
        std::vector<const GlyphAtlas::Entry*> entries;
    };

    mutable bool dirty_ = true;
    mutable TextLayout layout_;
    mutable std::uint64_t layoutVersion_ = 0;
    mutable float shownScale_ = 1;
    DrawnGlyphs drawn_[2]; // the text and its glow
};

} // namespace eng
