/*
 * Changes to text, format or box mark the layout stale, and the next measurement or draw rebuilds
 * it. Changes of text or format pass through changed(), which refreshes the plain copy at once and
 * sets dirty_. ensureLayout() then builds the layout, shrinks it if asked, and raises
 * layoutVersion_, by which drawGlyphs() tells whether the atlas entries of its last pass still
 * belong to the text. Code that reads layout_ must therefore call ensureLayout() first.
 */
#include "engine/text/TextField.h"

#include "engine/display/Mask.h"
#include "engine/display/Painter.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

/// Glyphs larger on screen are drawn from a bitmap of this size, stretched.
constexpr int kMaxPixelSize = 256;
// Caps the blur in screen pixels: a blur of 5 at scale 3 asks for 15 and gets 12.
constexpr int kMaxGlowPixels = 12;
/// Steps of the search for the largest size that fits.
constexpr int kShrinkSteps = 12;
constexpr float kFitSlack = 0.01f;
/// The pages that a text's kept entries can name, one bit each.
constexpr int kKeptPages = 32;

// An empty or expired token matches nothing, so clearing `drawn.atlas` is enough to force a new
// lookup.
bool sameToken(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
    return !a.expired() && !a.owner_before(b) && !b.owner_before(a);
}

} // namespace

TextField::TextField(TextFormat format, float width, float height)
    : format_(std::move(format)), boxW_(std::max(0.f, width)), boxH_(std::max(0.f, height)) {
    changed();
}

void TextField::setText(std::string_view plain) {
    auto decoded = utf8::decode(plain);
    // The kind must match too: characters left from an earlier setText() do not count while markup
    // or runs are showing.
    if (kind_ == Source::Plain && decoded == plainSource_) return;
    kind_ = Source::Plain;
    plainSource_ = std::move(decoded);
    changed();
}

void TextField::setMarkup(const Markup& markup) {
    if (kind_ == Source::Markup && markup == markupSource_) return;
    kind_ = Source::Markup;
    markupSource_ = markup;
    changed();
}

void TextField::setRuns(std::vector<TextRun> runs) {
    kind_ = Source::Runs;
    runs_ = std::move(runs);
    changed();
}

// Plain text and markup take their styles from format_ on every call, so a format change reaches
// them. Runs given by setRuns() keep their own font, size and color.
std::vector<TextRun> TextField::runs() const {
    switch (kind_) {
    case Source::Plain:
        return {{plainSource_, format_.style()}};
    case Source::Markup:
        return markupSource_.runs(format_.style());
    case Source::Runs:
        return runs_;
    }
    return {};
}

// Joins all runs before composing, whereas the layout composes each run by itself. Character
// indexes from the layout therefore refer to its own text(), not to this copy.
void TextField::changed() {
    std::u32string all;
    for (const auto& run : runs()) all += run.text;
    plain_ = utf8::encode(unicode::compose(all));
    dirty_ = true;
    invalidate();
}

void TextField::setFormat(const TextFormat& format) {
    if (format == format_) return;
    format_ = format;
    changed();
}

// Edits a copy so that setFormat() can compare it with the old format and skip equal ones; the
// setters below do the same.
void TextField::setColor(Color c) {
    auto f = format_;
    f.color = c;
    setFormat(f);
}

void TextField::setSize(float size) {
    auto f = format_;
    f.size = size;
    setFormat(f);
}

void TextField::setBold(bool bold) {
    auto f = format_;
    f.bold = bold;
    setFormat(f);
}

void TextField::setFont(std::string font) {
    auto f = format_;
    f.font = std::move(font);
    setFormat(f);
}

void TextField::setAlign(Align align) {
    auto f = format_;
    f.align = align;
    setFormat(f);
}

void TextField::setVAlign(VAlign align) {
    auto f = format_;
    f.valign = align;
    setFormat(f);
}

void TextField::setLeading(float leading) {
    auto f = format_;
    f.leading = leading;
    setFormat(f);
}

void TextField::setGlow(Glow glow) {
    auto f = format_;
    f.glow = glow;
    setFormat(f);
}

void TextField::resize(float width, float height) {
    width = std::max(0.f, width), height = std::max(0.f, height);
    if (width == boxW_ && height == boxH_) return;
    boxW_ = width, boxH_ = height;
    // The mask has the old box's size; draw() makes a new one when it next clips.
    clipMask_.reset();
    dirty_ = true;
    invalidate();
}

void TextField::setWordWrap(bool on) {
    if (wrap_ != on) wrap_ = on, dirty_ = true, invalidate();
}

void TextField::setClip(bool on) {
    if (clip_ != on) clip_ = on, invalidate();
}

void TextField::setShrinkToFit(bool on, float minSize) {
    shrink_ = on, minSize_ = std::max(1.f, minSize);
    dirty_ = true;
    invalidate();
}

// Only font sizes are scaled. The box and the leading keep their values, so wrapped lines may
// break elsewhere at each scale.
TextLayout TextField::build(float scale) const {
    auto list = runs();
    for (auto& run : list) run.style.size *= scale;
    TextLayout::Options o;
    o.wrapWidth = wrap_ && boxW_ > 0 ? boxW_ : 0;
    o.alignWidth = boxW_;
    o.align = format_.align;
    o.leading = format_.leading;
    o.base = format_.style();
    o.base.size *= scale;
    return {list, o};
}

void TextField::ensureLayout() const {
    if (!dirty_) return;
    dirty_ = false;
    // A new version makes both passes in drawn_ look their glyphs up again. Glow changes arrive
    // here too, through changed(), so kept entries cannot have an outdated blur or strength.
    ++layoutVersion_;
    shownScale_ = 1;
    layout_ = build(1);
    auto fits = [this](const TextLayout& l) {
        return (boxW_ <= 0 || l.width() <= boxW_ + kFitSlack) && (boxH_ <= 0 || l.height() <= boxH_ + kFitSlack);
    };
    // As minSize_ is at least 1, this also returns for a format size of 0, before the division
    // below.
    if (!shrink_ || fits(layout_) || format_.size <= minSize_) return;
    // The largest size that fits, searched between the smallest allowed and the format's.
    float lo = minSize_ / format_.size, hi = 1;
    // The smallest size is the answer if nothing larger fits, even when it overflows the box
    // itself.
    TextLayout best = build(lo);
    float bestScale = lo;
    // With a format size of 30 and a minimum of 6, the search starts between 0.2 and 1 and tries
    // 0.6 first. Twelve halvings leave a gap of about 0.0002.
    for (int i = 0; i < kShrinkSteps; ++i) {
        float mid = (lo + hi) / 2;
        TextLayout l = build(mid);
        if (fits(l))
            lo = mid, best = std::move(l), bestScale = mid;
        else
            hi = mid;
    }
    layout_ = std::move(best);
    shownScale_ = bestScale;
}

float TextField::textWidth() const {
    ensureLayout();
    return layout_.width();
}

float TextField::textHeight() const {
    ensureLayout();
    return layout_.height();
}

int TextField::numLines() const {
    ensureLayout();
    return int(layout_.lines().size());
}

float TextField::shownSize() const {
    ensureLayout();
    return format_.size * shownScale_;
}

const TextLayout& TextField::layout() const {
    ensureLayout();
    return layout_;
}

Point TextField::textOrigin() const {
    ensureLayout();
    if (boxH_ <= 0 || format_.valign == VAlign::Top) return {};
    const float k = format_.valign == VAlign::Center ? 0.5f : 1.f;
    // Centred text 40 high in a box of 100 starts at 30. Text taller than the box starts at 0, so
    // it overflows at the bottom only.
    return {0, std::max(0.f, (boxH_ - layout_.height()) * k)};
}

Rect TextField::contentBounds() const {
    ensureLayout();
    return {0, 0, boxW_ > 0 ? boxW_ : layout_.width(), boxH_ > 0 ? boxH_ : layout_.height()};
}

void TextField::draw(Painter& painter, const Matrix& m, float alpha) {
    ensureLayout();
    if (layout_.glyphs().empty()) return;
    const bool clipped = clip_ && boxW_ > 0 && boxH_ > 0;
    if (clipped) {
        if (!clipMask_) clipMask_ = Mask::rectangle({0, 0, boxW_, boxH_});
        // A mask that was not pushed must not be popped, hence the return before popMask().
        if (!painter.pushMask(*clipMask_, m)) return;
    }
    // The glow goes first so that the letters lie on top of it.
    if (format_.glow.blur > 0 && format_.glow.strength > 0) drawGlyphs(painter, m, alpha, true);
    drawGlyphs(painter, m, alpha, false);
    if (clipped) painter.popMask(*clipMask_, m);
}

void TextField::drawGlyphs(Painter& painter, const Matrix& m, float alpha, bool glow) {
    // Rasterise at the size on the screen; pixel-align the pens when nothing turns the text.
    const float s = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    // Written this way round, the test also stops a scale that is not a number.
    if (!(s > 0)) return;
    const bool snap = m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0;
    const Point origin = textOrigin();
    auto& atlas = painter.resource<GlyphAtlas>();
    const int blur = glow ? std::clamp(int(std::lround(format_.glow.blur * s)), 1, kMaxGlowPixels) : 0;
    const auto& glyphs = layout_.glyphs();
    DrawnGlyphs& drawn = drawn_[glow ? 1 : 0];
    const std::weak_ptr<const void> token = atlas.entriesToken();
    const bool kept = drawn.layout == layoutVersion_ && drawn.scale == s && sameToken(drawn.atlas, token);
    if (kept) {
        // No glyph() call follows for kept entries, so this is where the atlas gets the current
        // frame number for their pages.
        atlas.markUsed(drawn.pages, painter.frameNumber());
    } else {
        // Slots run parallel to the layout's glyphs; those of bitmap font characters stay null.
        drawn.entries.assign(glyphs.size(), nullptr);
        drawn.pages = 0;
    }
    bool keepable = true;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const auto& g = glyphs[i];
        const Point pen = origin + g.pen;
        if (g.bitmap) {
            const auto* bg = g.bitmap->glyph(g.character);
            const Texture* page = bg ? g.bitmap->page(bg->page) : nullptr;
            // Bitmap font characters have no glow and bypass the atlas.
            if (glow || !page) continue;
            const float k = g.bitmap->size() > 0 ? g.size / g.bitmap->size() : 1;
            const float ps = page->scale();
            Rect source{bg->source.x / ps, bg->source.y / ps, bg->source.width / ps, bg->source.height / ps};
            // The pen is on the baseline and yOffset counts from the line's top, so the base is
            // subtracted: with k 0.5, base 26 and yOffset 6, the picture starts 10 above the pen.
            Rect local{pen.x + bg->xOffset * k, pen.y + (bg->yOffset - g.bitmap->base()) * k, bg->source.width * k,
                       bg->source.height * k};
            painter.drawTexturePart(*page, source, local, m, alpha, g.color);
            continue;
        }
        const float want = g.size * s;
        const int px = std::clamp(int(std::lround(want)), 1, kMaxPixelSize);
        // Only sizes over the cap are stretched: 512 wanted pixels use a 256 bitmap with k 2.
        // Below it, 20.4 draws the 20 pixel bitmap unstretched.
        const float k = want > float(kMaxPixelSize) ? want / float(px) : 1.f;
        const GlyphAtlas::Entry* e = drawn.entries[i];
        if (!kept) {
            e = drawn.entries[i] =
                atlas.glyph(*g.face, g.glyph, px, blur, format_.glow.strength, painter.frameNumber());
            if (e && e->page < kKeptPages)
                drawn.pages |= 1u << e->page;
            else if (e)
                keepable = false;
        }
        if (!e) continue;
        Rect local;
        if (snap) {
            // Rounds the pen on the screen, then undoes the matrix. With a scale of 2, an offset
            // of 0.5 and a pen at 10.3, the pen lands on 21.1 and becomes 21; a left of 1 gives
            // local x 10.75, which the matrix takes to exactly 22.
            const float wx = std::round(m.a * pen.x + m.tx), wy = std::round(m.d * pen.y + m.ty);
            local = {(wx + e->left * k - m.tx) / m.a, (wy + e->top * k - m.ty) / m.d, e->source.width * k / m.a,
                     e->source.height * k / m.d};
        } else {
            local = {pen.x + e->left * k / s, pen.y + e->top * k / s, e->source.width * k / s,
                     e->source.height * k / s};
        }
        painter.drawTexturePart(*atlas.page(e->page), e->source, local, m, alpha, glow ? format_.glow.color : g.color);
    }
    if (kept) return;
    // A page emptied for a later glyph took the earlier glyphs' entries with it: nothing is kept then.
    drawn.atlas = keepable && sameToken(token, atlas.entriesToken()) ? token : std::weak_ptr<const void>();
    drawn.layout = layoutVersion_;
    drawn.scale = s;
}

} // namespace eng
