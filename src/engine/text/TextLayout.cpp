/*
 * The constructor does all the work in passes that build on each other: it resolves styles and
 * characters, breaks them into lines, measures and aligns the lines, then places the glyphs.
 * Characters, x_, adv_ and text_ share one index, which the caret functions use afterwards without
 * touching a font. The constructor always makes at least one line, and caretX() and indexAt() rely
 * on that. Glyphs hold plain pointers to faces and bitmap fonts, which must outlive their use.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Context.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

/// A tab is as wide as this many blanks.
constexpr float kTabBlanks = 4;
/// Space between a letter and a mark that is placed on it, and between stacked marks, in ems.
constexpr float kMarkGap = 0.06f;

// A run's style with its font found and its metrics scaled; at most one of face and bitmap is set.
struct Style {
    const FontFace* face = nullptr;
    const BitmapFont* bitmap = nullptr;
    float size = 0, scale = 1; // scale: of a bitmap font's own metrics
    Color color;
    float ascent = 0, descent = 0;
};

// A bitmap font of the given name wins over the faces. One of size 32, base 26 and line height 38,
// asked for at 16, gets scale 0.5, ascent 13 and descent 6; asked for at 0, it keeps its own size.
Style resolve(const TextStyle& s, FontLibrary& fonts) {
    Style r;
    r.color = s.color;
    if (const BitmapFont* bitmap = fonts.bitmapFont(s.font)) {
        r.bitmap = bitmap;
        r.size = s.size > 0 ? s.size : bitmap->size();
        r.scale = bitmap->size() > 0 ? r.size / bitmap->size() : 1;
        r.ascent = bitmap->base() * r.scale;
        r.descent = std::max(0.f, bitmap->lineHeight() - bitmap->base()) * r.scale;
        return r;
    }
    r.size = std::max(0.f, s.size);
    r.face = fonts.face(s.bold);
    if (r.face) {
        r.ascent = r.face->ascent(r.size);
        r.descent = r.face->descent(r.size);
    }
    return r;
}

// Refers to its style by index, because the vector of styles may move its elements while runs are
// still being added.
struct Char {
    char32_t c;
    int style;
    const FontFace* face; // that has its glyph (the other weight when its own lacks it)
    int glyph;
    float advance;
    bool blank, mark, lineBreak, missing;
};

/// Controls and format characters take no room and draw nothing.
bool invisible(char32_t c) {
    return (c < 0x20 && c != U'\t') || c == 0x7F || (c >= 0x80 && c < 0xA0) || (c >= 0x200B && c <= 0x200F) ||
           c == 0xFEFF || (c >= 0x2060 && c <= 0x2064);
}

} // namespace

TextLayout::TextLayout(const std::vector<TextRun>& runs, const Options& o) {
    FontLibrary& fonts = Context::current().instance<FontLibrary>();
    std::vector<Style> styles;
    std::vector<Char> chars;
    const Style base = resolve(o.base, fonts);
    for (const auto& run : runs) {
        styles.push_back(resolve(run.style, fonts));
        const int si = int(styles.size()) - 1;
        const Style& st = styles.back();
        for (char32_t c : unicode::compose(run.text)) {
            Char ch{c, si, st.face, 0, 0, unicode::isBlank(c), unicode::isCombining(c), c == U'\n', false};
            const char32_t shown = c == U'\t' ? U' ' : c;
            if (ch.lineBreak || invisible(c)) {
            } else if (st.bitmap) {
                if (const auto* g = st.bitmap->glyph(shown))
                    ch.advance = g->xAdvance * st.scale;
                else
                    ch.missing = true;
            } else if (st.face) {
                ch.glyph = st.face->glyphIndex(shown);
                // Regular text tries the bold face and bold text the regular one. Glyph numbers
                // belong to a face, so both fields change together.
                if (!ch.glyph) {
                    // The other weight may have it.
                    const FontFace* other = fonts.face(st.face != fonts.face(true));
                    if (other && other->glyphIndex(shown))
                        ch.face = other, ch.glyph = other->glyphIndex(shown);
                    else
                        ch.missing = true; // drawn as the face's box for a missing glyph
                }
                // A mark of a face takes no room, so the next letter stands where it would without
                // it.
                ch.advance = ch.mark ? 0 : ch.face->advance(ch.glyph, st.size);
            }
            if (c == U'\t') ch.advance *= kTabBlanks;
            // Undecodable bytes from outside show as the box, and are no fault of the program's text.
            missing_ += ch.missing && c != utf8::kReplacement ? 1 : 0;
            chars.push_back(ch);
            text_.push_back(c);
        }
    }
    const int n = int(chars.size());
    // The extra slot holds the caret's place after the last character.
    x_.assign(std::size_t(n) + 1, 0);
    adv_.assign(std::size_t(n), 0);

    // Break into lines.
    struct Span {
        int begin, end;
    };
    std::vector<Span> spans;
    int lineStart = 0, lastBreak = -1;
    float x = 0;
    for (int i = 0; i < n;) {
        const Char& ch = chars[std::size_t(i)];
        if (ch.lineBreak) {
            x_[std::size_t(i)] = x;
            spans.push_back({lineStart, i + 1});
            lineStart = ++i;
            x = 0, lastBreak = -1;
            continue;
        }
        const float advance = ch.advance;
        float kern = 0;
        // Kerning needs a neighbour on the same line and in the same run: style indexes differ
        // between runs even if the styles are equal. A letter after a mark gets none from a face.
        if (i > lineStart && !ch.mark) {
            const Char& prev = chars[std::size_t(i - 1)];
            const Style& st = styles[std::size_t(ch.style)];
            if (prev.style == ch.style && prev.face == ch.face && ch.face && !prev.mark)
                kern = ch.face->kerning(prev.glyph, ch.glyph, st.size);
            else if (prev.style == ch.style && st.bitmap)
                kern = st.bitmap->kerning(prev.c, ch.c) * st.scale;
        }
        // Blanks may hang over the edge and marks stay with their letter, so neither starts a
        // wrap. Requiring i > lineStart gives every line at least one character; without it, one
        // wider than the box would loop forever.
        if (o.wrapWidth > 0 && !ch.blank && !ch.mark && i > lineStart && x + kern + advance > o.wrapWidth + 0.01f) {
            const int at = lastBreak > lineStart ? lastBreak : i;
            spans.push_back({lineStart, at});
            // Goes back to the break and measures again from 0. For "aaa bbb" with advances of 10
            // and a width of 50, the second b overflows, the line ends at 4, and the first b moves
            // from x 40 to 0.
            lineStart = i = at;
            x = 0, lastBreak = -1;
            continue;
        }
        x += kern;
        x_[std::size_t(i)] = x;
        adv_[std::size_t(i)] = advance;
        x += advance;
        // The break lies after the blank, which stays on the upper line. A no-break space gives no
        // such place.
        if (ch.blank && ch.c != 0xA0) lastBreak = i + 1;
        ++i;
    }
    spans.push_back({lineStart, n});
    x_[std::size_t(n)] = x;

    // Measure and place the lines.
    float top = 0;
    for (const Span& s : spans) {
        Line line;
        line.begin = s.begin, line.end = s.end;
        line.top = top;
        bool any = false;
        for (int i = s.begin; i < s.end; ++i) {
            const Style& st = styles[std::size_t(chars[std::size_t(i)].style)];
            line.ascent = std::max(line.ascent, st.ascent);
            line.descent = std::max(line.descent, st.descent);
            any = true;
            const Char& ch = chars[std::size_t(i)];
            // Blanks count only when something follows them, as its x then includes them.
            if (!ch.blank && !ch.lineBreak)
                line.width = std::max(line.width, x_[std::size_t(i)] + adv_[std::size_t(i)]);
        }
        if (!any) {
            // An empty line after a line break takes the height of that break's style, so the
            // caret keeps its size there.
            const Style& st = s.begin > 0 ? styles[std::size_t(chars[std::size_t(s.begin - 1)].style)] : base;
            line.ascent = st.ascent, line.descent = st.descent;
        }
        width_ = std::max(width_, line.width);
        top += line.height() + o.leading;
        lines_.push_back(line);
    }
    height_ = lines_.back().top + lines_.back().height();

    const float alignWidth = o.alignWidth > 0 ? o.alignWidth : width_;
    const float k = o.align == Align::Left ? 0.f : o.align == Align::Center ? 0.5f : 1.f;
    // A line wider than alignWidth gets a negative x unless aligned left: 120 centred in 100
    // starts at -10.
    for (auto& line : lines_) line.x = (alignWidth - line.width) * k;

    // Glyphs, with leftover marks placed over or under the letter before them.
    for (const Line& line : lines_) {
        const float baseline = line.top + line.ascent;
        int baseIndex = -1;
        float stackAbove = 0, stackBelow = 0;
        for (int i = line.begin; i < line.end; ++i) {
            const Char& ch = chars[std::size_t(i)];
            const Style& st = styles[std::size_t(ch.style)];
            if (ch.lineBreak || (ch.blank && !ch.mark)) {
                // A mark after a blank must not attach to the word before it.
                baseIndex = -1;
                continue;
            }
            Glyph g;
            g.face = st.bitmap ? nullptr : ch.face;
            g.bitmap = st.bitmap;
            g.glyph = ch.glyph;
            g.character = ch.c;
            g.size = st.size;
            g.color = st.color;
            g.index = i;
            g.pen = {line.x + x_[std::size_t(i)], baseline};
            if (ch.mark && ch.face && baseIndex >= 0 && chars[std::size_t(baseIndex)].face) {
                const Char& b = chars[std::size_t(baseIndex)];
                const Rect baseInk = b.face->inkBox(b.glyph, styles[std::size_t(b.style)].size);
                const Rect markInk = ch.face->inkBox(ch.glyph, st.size);
                // Centres ink over ink: a letter at 50 with ink from 2 to 12 has its middle at 57,
                // and a mark whose ink is centred at -5 gets its pen at 62.
                g.pen.x = line.x + x_[std::size_t(baseIndex)] + (baseInk.x + baseInk.width / 2) -
                          (markInk.x + markInk.width / 2);
                // Faces draw their marks at heights of their own: set each one a gap off its letter's
                // ink, and off the marks already there.
                const float gap = kMarkGap * st.size;
                if (unicode::isMarkBelow(ch.c)) {
                    g.pen.y += baseInk.bottom() + gap + stackBelow - markInk.y;
                    stackBelow += markInk.height + gap;
                } else {
                    // y grows downwards from the baseline. At size 50 the gap is 3: over a letter
                    // whose ink tops at -30, the first mark's ink ends at -33; if it is 6 high,
                    // the next one ends at -42.
                    g.pen.y += baseInk.y - gap - stackAbove - markInk.bottom();
                    stackAbove += markInk.height + gap;
                }
            } else if (!ch.mark) {
                baseIndex = i;
                stackAbove = stackBelow = 0;
            }
            // With a face, glyph 0 is drawn only for a missing character; a control also has glyph
            // 0 but is not marked missing, so it is dropped.
            if ((g.bitmap && !ch.missing) || (g.face && (g.glyph || ch.missing))) glyphs_.push_back(g);
        }
    }
}

// An index where two lines meet belongs to the lower one. The text's length lies in no line's
// range and falls through to the last.
int TextLayout::lineOf(int index) const {
    for (std::size_t l = 0; l < lines_.size(); ++l)
        if (index >= lines_[l].begin && index < lines_[l].end) return int(l);
    return int(lines_.size()) - 1;
}

float TextLayout::caretX(int index) const {
    index = std::clamp(index, 0, int(text_.size()));
    const Line& line = lines_[std::size_t(lineOf(index))];
    // At the end of a line that wrapped, the caret stands after its last character.
    if (index == line.end && index > line.begin)
        return line.x + x_[std::size_t(index - 1)] + adv_[std::size_t(index - 1)];
    // On an empty last line this reads the extra slot of x_, which is 0 there.
    return line.x + x_[std::size_t(index)];
}

// The point counts from the layout's top-left, so a caller must first subtract any origin. Points
// above or below the text take the first or last line, and the leading under a line belongs to
// that line.
int TextLayout::indexAt(Point p) const {
    std::size_t l = 0;
    while (l + 1 < lines_.size() && p.y >= lines_[l + 1].top) ++l;
    const Line& line = lines_[l];
    int end = line.end;
    if (end > line.begin && text_[std::size_t(end - 1)] == U'\n') --end;
    // A line that wrapped ends before the first character of the next, which the caret may not take.
    const bool wrapped = l + 1 < lines_.size() && end == line.end;
    // The middle of a character decides: with its left edge at 20 and an advance of 10, x 24 gives
    // its own index and x 26 the next.
    for (int i = line.begin; i < end; ++i)
        if (p.x < line.x + x_[std::size_t(i)] + adv_[std::size_t(i)] / 2) return i;
    // Right of the upper line of "aaa bbb", wrapped at 4, the result is 3, since 4 would put the
    // caret on the lower line.
    return wrapped && end > line.begin ? end - 1 : end;
}

} // namespace eng
