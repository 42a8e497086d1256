#include "engine/app/Headless.h"
#include "engine/core/Context.h"
#include "engine/display/Quad.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Markup.h"
#include "engine/text/TextField.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

using namespace eng;

namespace {

/// Glyph uploads into the live textures so far.
int uploads(const RecordingBackend& backend) {
    int n = 0;
    for (const auto& [handle, info] : backend.textures()) n += info.updates;
    return n;
}

/// What a list of runs shows, with each run's colour, size and weight, as one line of text.
std::string describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const auto& r : runs) {
        out += "[" + utf8::encode(r.text) + "|" + std::to_string(r.style.color.hex()) + "|" +
               std::to_string(int(r.style.size)) + (r.style.bold ? "|b" : "") + "]";
    }
    return out;
}

} // namespace

TEST(Utf8, InvalidBytesBecomeOneReplacementEach) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"Nguy\xe1\xbb\x85n", "Nguyễn"},
        {"a\xff"
         "b",
         "a\xef\xbf\xbd"
         "b"},                                                                    // a byte that starts nothing
        {"\xe1\xbb", "\xef\xbf\xbd\xef\xbf\xbd"},                                 // cut short
        {"\xc0\xaf", "\xef\xbf\xbd\xef\xbf\xbd"},                                 // overlong slash
        {"\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},                 // a surrogate
        {"\xf4\x90\x80\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"}, // past U+10FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(utf8::sanitize(c.in), c.out) << c.in;
}

TEST(Unicode, ComposesVietnameseWhateverTheOrderOfMarks) {
    struct Case {
        std::u32string in, out;
    } cases[] = {
        {U"Nguye\u0302\u0303n", U"Nguyễn"}, // shape mark, then tone
        {U"Nguye\u0303\u0302n", U"Nguyễn"}, // tone, then shape mark
        {U"Nguyê\u0303n", U"Nguyễn"},       // a precomposed shape letter with a tone
        {U"e\u0323\u0302", U"ệ"},           // canonical order: dot below first
        {U"A\u0301nh", U"Ánh"},
        {U"u\u031b\u0300", U"ừ"},
        {U"Thi\u0323", U"Thị"},
        {U"x\u0301", U"x\u0301"},       // no precomposed letter: the mark stays
        {U"\u0301a", U"\u0301a"},       // a mark with nothing before it stays
        {U"a\u0301\u0301", U"á\u0301"}, // a second tone stays a mark
    };
    for (const auto& c : cases) EXPECT_EQ(unicode::compose(c.in), c.out) << utf8::encode(c.in);
}

TEST(Unicode, UpperCasesVietnameseAndOtherLetters) {
    EXPECT_EQ(unicode::toUpper("nguyễn thị ánh, đặng ưng ơi ỷ"), "NGUYỄN THỊ ÁNH, ĐẶNG ƯNG ƠI Ỷ");
    EXPECT_EQ(unicode::toUpper("lịch sử slot"), "LỊCH SỬ SLOT");
    EXPECT_EQ(unicode::toUpper("ê\xcc\x81"), "Ế"); // composed first
    EXPECT_EQ(unicode::toUpper("straße ÿ çà ñ"), "STRASSE Ÿ ÇÀ Ñ");
    EXPECT_EQ(unicode::toUpper("αβγ ς привет"), "ΑΒΓ Σ ПРИВЕТ");
    EXPECT_EQ(unicode::toUpper("ABC 123 ♠♥"), "ABC 123 ♠♥");
    // Every small Vietnamese vowel with every tone has its capital.
    const std::u32string small = U"àáảãạằắẳẵặầấẩẫậèéẻẽẹềếểễệìíỉĩịòóỏõọồốổỗộờớởỡợùúủũụừứửữựỳýỷỹỵ";
    const std::u32string capital = U"ÀÁẢÃẠẰẮẲẴẶẦẤẨẪẬÈÉẺẼẸỀẾỂỄỆÌÍỈĨỊÒÓỎÕỌỒỐỔỖỘỜỚỞỠỢÙÚỦŨỤỪỨỬỮỰỲÝỶỸỴ";
    EXPECT_EQ(unicode::toUpper(small), capital);
    EXPECT_EQ(unicode::toUpper(capital), capital);
}

TEST(Markup, ParsesTagsAttributesAndEntities) {
    const TextStyle base; // white 24
    struct Case {
        std::string source, runs;
    } cases[] = {
        {"a<br/>b", "[a\nb|16777215|24]"},
        {"a<br>b<BR />c", "[a\nb\nc|16777215|24]"},
        {"x<b>y</b>z", "[x|16777215|24][y|16777215|24|b][z|16777215|24]"},
        {"<font color='#FF0000'>r</font>", "[r|16711680|24]"},
        {"<font color=\"#00ff00\" size=\"30\" bold=\"true\">g</font>", "[g|65280|30|b]"},
        {"<font  size='30'  bold='true'>T</font>", "[T|16777215|30|b]"},
        {"<font color=#00F size=+6>s</font>", "[s|255|30]"},
        {"<font color='#FF0000'>a<font size='10'>b</font>c</font>d",
         "[a|16711680|24][b|16711680|10][c|16711680|24][d|16777215|24]"},
        {"&lt;b&gt; &amp; &quot;q&quot; &apos;&#65;&#x42;&nbsp;", "[<b> & \"q\" 'AB\u00a0|16777215|24]"},
        {"&aacute;&Ecirc;&rsquo;&ndash;", "[áÊ’–|16777215|24]"},
        // Broken or hostile: shown as best it can, never a crash.
        {"a < b and 3<4", "[a < b and 3<4|16777215|24]"},
        {"<font color='#FF0000'unclosed", "[<font color='#FF0000'unclosed|16777215|24]"},
        {"<font color='red>x</font>", "[<font color='red>x|16777215|24]"},
        {"<b>never closed", "[never closed|16777215|24|b]"},
        {"</b></font>stray", "[stray|16777215|24]"},
        {"<script>alert(1)</script>x", "[alert(1)x|16777215|24]"},
        {"<font size='1e9' color='#GGGGGG'>big</font>", "[big|16777215|400]"},
        {"<font size='-100'>tiny</font>", "[tiny|16777215|1]"},
        {"&unknown; &#; &#xZZ; &#0; &", "[&unknown; &#; &#xZZ; \ufffd &|16777215|24]"},
        {"bad \xff byte", "[bad \ufffd byte|16777215|24]"},
        {"<", "[<|16777215|24]"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(describe(Markup::trusted(c.source).runs(base)), c.runs) << c.source;
}

TEST(Markup, HostileMarkupIsReadInLinearTime) {
    std::string deep;
    for (int i = 0; i < 20000; ++i) deep += "<b><font size='+1'>";
    deep += "x";
    auto runs = Markup::trusted(deep).runs({});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].style.size, 400); // clamped
    // Openings that never close are each given up at once, not searched for to the end: eight
    // times the text takes about eight times as long, where a search to the end would take 64.
    using Clock = std::chrono::steady_clock;
    for (std::string unit : {"&", "{", "<a x='", "<font color=\"", "<b "}) {
        auto run = [&](std::size_t size) {
            std::string hostile;
            while (hostile.size() < size) hostile += unit;
            const auto start = Clock::now();
            const Markup m = Markup::trusted(hostile);
            EXPECT_EQ(m.plainText(), hostile) << unit;
            EXPECT_EQ(m("x").source(), hostile) << unit;
            return Clock::now() - start;
        };
        const auto small = run(50000), large = run(400000);
        EXPECT_LT(large, small * 24 + std::chrono::milliseconds(30)) << unit;
    }
}

TEST(Markup, EscapingKeepsPlainTextPlainThroughTemplates) {
    // A user name with markup and placeholders shows as typed, and is not filled again.
    const std::string name = "<b>{1}</b>&amp;";
    Markup t("Xin chào <font color='#FF0000'>{0}</font>, {1}!");
    Markup filled = t(name, "Ánh");
    EXPECT_EQ(filled.plainText(), "Xin chào <b>{1}</b>&amp;, Ánh!");
    auto runs = filled.runs({});
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(utf8::encode(runs[1].text), name);
    EXPECT_FALSE(runs[1].style.bold);
    // A second fill does not reach into the first one's arguments.
    EXPECT_EQ(filled("X", "Y").plainText(), filled.plainText());
    // Markup arguments go in as markup; numbers as text; missing ones stay; {10} needs 11 arguments.
    Markup m = Markup("{0} {1} {2} {10} {x} {}")(Markup("<b>B</b>"), 42);
    EXPECT_EQ(m.plainText(), "B 42 {2} {10} {x} {}");
    EXPECT_TRUE(m.runs({})[0].style.bold);
    EXPECT_EQ(Markup::escape("a<b>&'\"").plainText(), "a<b>&'\"");
}

TEST(TextField, MeasuresAtOnceOffStage) {
    Context ctx;
    auto t = make<TextField>(TextFormat{});
    t->setText("Nguyễn Thị Ánh");
    const float w = t->width(), h = t->height();
    EXPECT_GT(w, 100);
    EXPECT_LT(w, 200);
    EXPECT_GT(h, 24);
    EXPECT_LT(h, 32);
    // Bold is wider; twice the size is twice as wide; runs of blanks count.
    auto b = make<TextField>(TextFormat{.bold = true});
    b->setText("Nguyễn Thị Ánh");
    EXPECT_GT(b->width(), w);
    t->setSize(48);
    EXPECT_NEAR(t->width(), 2 * w, 1);
    auto one = make<TextField>(), three = make<TextField>();
    one->setText("a b");
    three->setText("a   b");
    EXPECT_GT(three->textWidth(), one->textWidth() + 10);
    // Decomposed input measures like precomposed.
    auto d = make<TextField>();
    d->setText("Nguye\xcc\x82\xcc\x83n Thi\xcc\xa3 A\xcc\x81nh");
    EXPECT_EQ(d->text(), "Nguyễn Thị Ánh");
    EXPECT_FLOAT_EQ(d->textWidth(), w);
}

TEST(TextField, WrapsGrowsAlignsAndShrinks) {
    Context ctx;
    TextFormat f;
    f.align = Align::Center;
    auto t = make<TextField>(f, 200, 0);
    t->setWordWrap(true);
    t->setText("Game sẽ bảo trì sau 5 phút. Bài thủ hãy rời game để tránh phát sinh lỗi.");
    EXPECT_GE(t->numLines(), 3);
    EXPECT_FLOAT_EQ(t->width(), 200);
    EXPECT_FLOAT_EQ(t->height(), t->textHeight()); // grows with its lines
    for (const auto& line : t->layout().lines()) {
        EXPECT_LE(line.width, 200.01f);
        EXPECT_NEAR(line.x, (200 - line.width) / 2, 0.01f);
    }
    // A word longer than the box breaks inside itself rather than overflowing.
    t->setText("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
    EXPECT_GE(t->numLines(), 2);
    for (const auto& line : t->layout().lines()) EXPECT_LE(line.width, 200.01f);
    // Line breaks and leading.
    auto l = make<TextField>();
    l->setMarkup(Markup("a<br/>b<br/>c"));
    const float h3 = l->height();
    l->setLeading(10);
    EXPECT_NEAR(l->height(), h3 + 20, 0.01f);
    EXPECT_EQ(l->numLines(), 3);
    // Shrinking: the largest size that fits the box, never below the minimum.
    auto s = make<TextField>(TextFormat{}, 100, 30);
    s->setText("Một câu rất dài không vừa");
    s->setShrinkToFit(true, 6);
    EXPECT_LT(s->shownSize(), 24);
    EXPECT_LE(s->textWidth(), 100.01f);
    EXPECT_GT(s->textWidth(), 90);
    s->setText("OK");
    EXPECT_FLOAT_EQ(s->shownSize(), 24);
}

TEST(TextField, ControlsTakeNoRoomAndMissingGlyphsAreCounted) {
    Context ctx;
    auto a = make<TextField>(), b = make<TextField>();
    a->setText("ab");
    b->setText("a\x01\xe2\x80\x8b"
               "b"); // a control and a zero-width space
    EXPECT_FLOAT_EQ(b->textWidth(), a->textWidth());
    EXPECT_EQ(b->layout().missingGlyphs(), 0);
    b->setText("a漢b\xff"); // no face has the ideograph; a bad byte shows as the replacement
    EXPECT_EQ(b->layout().missingGlyphs(), 1);
    EXPECT_GT(b->textWidth(), a->textWidth());
}

TEST(TextField, PlacesMarksThatNoLetterTakesOverTheirLetter) {
    Context ctx;
    // Where the ink of glyph i of a one-line text lies.
    auto ink = [](const TextField& t, std::size_t i) {
        const auto& g = t.layout().glyphs()[i];
        Rect r = g.face->inkBox(g.glyph, g.size);
        return Rect{r.x + g.pen.x, r.y + g.pen.y, r.width, r.height};
    };
    auto small = make<TextField>(TextFormat{.size = 100}), capital = make<TextField>(TextFormat{.size = 100});
    small->setText("x\xcc\x81\xcc\x83");   // x, acute, tilde: no letter has both
    capital->setText("X\xcc\x81\xcc\xa3"); // X, acute, dot below
    ASSERT_EQ(small->layout().glyphs().size(), 3u);
    ASSERT_EQ(capital->layout().glyphs().size(), 3u);
    const Rect x = ink(*small, 0), acute = ink(*small, 1), tilde = ink(*small, 2);
    EXPECT_NEAR(acute.x + acute.width / 2, x.x + x.width / 2, 1);
    EXPECT_LE(acute.bottom(), x.y + 1);     // above the letter
    EXPECT_LE(tilde.bottom(), acute.y + 1); // and the next mark above the first
    const Rect bigX = ink(*capital, 0), high = ink(*capital, 1), below = ink(*capital, 2);
    EXPECT_LE(high.bottom(), bigX.y + 1); // lifted over the taller letter
    EXPECT_GE(below.y, bigX.bottom() - 1);
    EXPECT_FLOAT_EQ(small->textWidth(), [] {
        auto plain = make<TextField>(TextFormat{.size = 100});
        plain->setText("x");
        return plain->textWidth();
    }()); // marks take no room
}

TEST(TextField, ClipsToItsBoxWhenAsked) {
    Context ctx;
    Headless h;
    auto t = h.stage().addChild<TextField>(TextFormat{}, 50, 20);
    t->setText("một câu dài hơn hộp");
    // The glyphs run past the box, and with the clip they are cut at its edge.
    auto reach = [&] {
        Rect r{1e9f, 1e9f, 0, 0};
        float right = -1e9f, bottom = -1e9f;
        for (const auto& d : h.recording()->draws())
            for (const auto& v : d.vertices) {
                r.x = std::min(r.x, v.x), r.y = std::min(r.y, v.y);
                right = std::max(right, v.x), bottom = std::max(bottom, v.y);
            }
        return Rect{r.x, r.y, right - r.x, bottom - r.y};
    };
    h.draw();
    ASSERT_FALSE(h.recording()->draws().empty());
    EXPECT_GT(reach().right(), 50);
    t->setClip(true);
    h.draw();
    ASSERT_FALSE(h.recording()->draws().empty());
    const Rect kept = reach();
    EXPECT_GE(kept.x, 0);
    EXPECT_GE(kept.y, 0);
    EXPECT_LE(kept.bottom(), 20);
    EXPECT_FLOAT_EQ(kept.right(), 50);
}

TEST(TextField, CaretPositionsFollowTheLayout) {
    Context ctx;
    auto t = make<TextField>(TextFormat{}, 120, 0);
    t->setWordWrap(true);
    t->setText("một hai ba bốn năm sáu");
    const auto& layout = t->layout();
    ASSERT_GE(layout.lines().size(), 2u);
    const int n = int(layout.text().size());
    for (int i = 0; i <= n; ++i) {
        const int line = layout.lineOf(i);
        const auto& l = layout.lines()[std::size_t(line)];
        Point p{layout.caretX(i), l.top + l.height() / 2};
        EXPECT_EQ(layout.indexAt(p), i == l.end && line + 1 < int(layout.lines().size()) ? i - 1 : i) << i;
    }
}

// The reader of faces trusts the offsets in a file, so a file cut short or with a damaged table
// directory is refused before it is opened, rather than read past its end.
TEST(FontFace, AFileCutShortOrWithTablesPastItsEndIsNoFace) {
    struct Table {
        const char* tag;
        std::uint32_t offset, length;
    };
    // `size` bytes of a face that lists `count` tables, writes `tables` and gives its character map
    // `records` encodings, the first of them one the reader takes.
    auto file = [](std::vector<Table> tables, std::size_t size, std::uint16_t count = 6, std::uint16_t records = 1) {
        std::vector<unsigned char> b(size);
        auto put = [&](std::size_t at, std::uint32_t v, int bytes) {
            for (int i = 0; i < bytes && at + std::size_t(i) < size; ++i)
                b[at + std::size_t(i)] = std::uint8_t(v >> (8 * (bytes - 1 - i)));
        };
        put(0, 0x00010000, 4);
        put(4, count, 2);
        for (std::size_t i = 0; i < tables.size(); ++i) {
            std::memcpy(&b[12 + 16 * i], tables[i].tag, 4);
            put(12 + 16 * i + 8, tables[i].offset, 4);
            put(12 + 16 * i + 12, tables[i].length, 4);
            if (std::strcmp(tables[i].tag, "cmap") == 0) {
                put(tables[i].offset + 2, records, 2);
                put(tables[i].offset + 6, 3, 2);  // a Unicode encoding
                put(tables[i].offset + 8, 12, 4); // whose map follows
            }
        }
        return b;
    };
    auto with = [](Table changed) {
        std::vector<Table> tables = {{"cmap", 140, 12}, {"hhea", 152, 36}, {"hmtx", 188, 4},
                                     {"loca", 192, 4},  {"glyf", 196, 2},  {"head", 198, 54}};
        for (auto& t : tables)
            if (std::strcmp(t.tag, changed.tag) == 0) t = changed;
        return tables;
    };
    std::vector<unsigned char> collection(12);
    std::memcpy(collection.data(), "ttcf\0\1\0\0\0\0\0\1", 12);
    const std::vector<unsigned char> damaged[] = {
        collection,                               // where its face starts is cut off
        file(with({"none", 0, 0}), 256, 40),      // more tables listed than written
        file(with({"cmap", 4000, 12}), 256),      // a table past the end
        file(with({"head", 230, 54}), 256),       // a table running over the end
        file(with({"head", 198, 8}), 206),        // a header too short, at the end
        file(with({"cmap", 244, 12}), 256, 6, 3), // more encodings than the map holds
    };
    for (const auto& bytes : damaged) EXPECT_EQ(FontFace::load(bytes, "damaged"), nullptr);
}

TEST(GlyphAtlas, StaysWithinItsPagesByEmptyingTheOldest) {
    Context ctx;
    RecordingBackend backend;
    const FontFace* face = ctx.instance<FontLibrary>().face(false);
    ASSERT_NE(face, nullptr);
    GlyphAtlas atlas(backend, 128, 2);
    const std::u32string letters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzĂÂÊÔƠƯĐ";
    std::uint64_t frame = 1;
    for (char32_t c : letters) ASSERT_NE(atlas.glyph(*face, face->glyphIndex(c), 40, 0, 1, frame++), nullptr);
    EXPECT_EQ(atlas.pageCount(), 2);
    EXPECT_GT(atlas.evictions(), 0);
    EXPECT_LE(backend.textures().size(), 2u);
    // The same glyph again is found, not rasterised again.
    const int updates = uploads(backend);
    atlas.glyph(*face, face->glyphIndex(U'Đ'), 40, 0, 1, frame);
    EXPECT_EQ(uploads(backend), updates);
    // A blank has no ink; a glyph bigger than a page is not kept.
    EXPECT_EQ(atlas.glyph(*face, face->glyphIndex(U' '), 40, 0, 1, frame), nullptr);
    EXPECT_EQ(atlas.glyph(*face, face->glyphIndex(U'W'), 200, 0, 1, frame), nullptr);
}

TEST(TextField, DrawnAgainItFollowsTheAtlasOnceItsPageIsReused) {
    Context ctx;
    Headless h;
    TextFormat small;
    small.size = 30;
    auto a = h.stage().addChild<TextField>(small);
    a->setText("Ổ");
    auto quadOf = [&h] {
        const auto& draws = h.recording()->draws();
        return draws.empty() ? std::vector<Vertex>{} : draws.back().vertices;
    };
    h.draw();
    const auto first = quadOf();
    ASSERT_EQ(first.size(), 4u);
    h.draw();
    const auto again = quadOf();
    ASSERT_EQ(again.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(again[i].u == first[i].u && again[i].v == first[i].v) << i;

    // Glyphs as large as the atlas keeps fill every page, so the oldest, the one that held the
    // small letter, is emptied and written over.
    std::vector<Ref<TextField>> big;
    for (float size : {256.f, 240.f, 220.f, 200.f}) {
        TextFormat f;
        f.size = size;
        big.push_back(h.stage().addChild<TextField>(f));
        big.back()->setText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzĂÂÊÔƠƯĐ");
    }
    a->setVisible(false);
    h.draw();
    auto& atlas = h.painter().resource<GlyphAtlas>();
    ASSERT_GT(atlas.evictions(), 0);
    for (auto& field : big) field->setVisible(false);
    a->setVisible(true);
    h.draw();
    const auto after = quadOf();
    ASSERT_EQ(after.size(), 4u);
    // The letter is drawn from where the atlas holds it now.
    const auto& g = a->layout().glyphs()[0];
    const auto* e = atlas.glyph(*g.face, g.glyph, 30, 0, 1, h.painter().frameNumber());
    ASSERT_NE(e, nullptr);
    const float size = float(atlas.page(e->page)->data()->width());
    EXPECT_FLOAT_EQ(after[0].u, e->source.x / size);
    EXPECT_FLOAT_EQ(after[0].v, e->source.y / size);
}

TEST(TextField, RasterisesAtItsSizeOnTheScreen) {
    Context ctx;
    Headless h(1136, 640, nullptr, 2); // a window twice the stage
    auto t = h.stage().addChild<TextField>();
    t->setText("Ổ");
    h.draw();
    ASSERT_FALSE(h.recording()->draws().empty());
    const auto& v = h.recording()->draws().back().vertices;
    ASSERT_EQ(v.size(), 4u);
    // About as tall on the screen as a 48-pixel capital with its marks, drawn one texel to a pixel.
    const float tall = v[2].y - v[0].y;
    EXPECT_GT(tall, 40);
    EXPECT_LT(tall, 60);
    // A glow goes under the letter, in its own colour and wider by its blur on each side.
    t->setGlow({Color::rgb(0x0E0534), 3, 2});
    h.draw();
    ASSERT_EQ(h.recording()->draws().size(), 1u);
    const auto& both = h.recording()->draws()[0].vertices;
    ASSERT_EQ(both.size(), 8u);
    EXPECT_EQ(both[0].color & 0xFFFFFF, 0x34050Eu);
    EXPECT_EQ(both[4].color & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_NEAR((both[0].x - both[4].x), -2 * 3 * 2, 1.5f); // twice the blur of 3 units, at 2 pixels each
}

TEST(Label, BoxPaddingBackgroundAndIcon) {
    Context ctx;
    auto label = make<Label>(TextFormat{});
    label->setText("VIZ");
    label->setPadding({10, 5, 10, 5});
    const float w = label->width(), tw = label->field().textWidth();
    EXPECT_NEAR(w, tw + 20, 0.01f);
    auto icon = make<Quad>(20, 20);
    label->setIcon(icon, 6);
    EXPECT_NEAR(label->width(), tw + 20 + 26, 0.01f);
    EXPECT_FLOAT_EQ(label->field().x(), 36);
    // A change made through the field shows in the label's size at once.
    label->field().setSize(48);
    EXPECT_NEAR(label->width(), label->field().textWidth() + 20 + 26, 0.01f);
    // A fixed box keeps its size whatever the text; the background takes the box.
    auto bg = make<Quad>(1, 1);
    label->setBackground(bg);
    label->resize(300, 60);
    label->setText("một câu dài hơn nhiều so với hộp của nó");
    EXPECT_FLOAT_EQ(label->width(), 300);
    EXPECT_FLOAT_EQ(label->height(), 60);
    EXPECT_FLOAT_EQ(bg->width(), 300);
    EXPECT_EQ(label->childAt(0), bg.get());
}

// Found by fuzzing the picture loader: numbers out of their range were converted to characters and
// pages regardless, which is undefined.
TEST(BitmapFont, NumbersOutOfRangeNameNoCharacterPageOrSize) {
    auto font = BitmapFont::fromXml(R"(<font><common lineHeight="nan" base="inf"/><chars>
<char id="-7" xadvance="5"/><char id="nan" xadvance="6"/><char id="1e30" xadvance="7"/>
<char id="65" x="inf" width="-inf" page="1e30" xadvance="8"/><char id="66" page="-3" xadvance="9"/></chars>
<kernings><kerning first="-7" second="65" amount="-2"/><kerning first="65" second="1e30" amount="-3"/></kernings></font>)");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->lineHeight(), 0);
    EXPECT_EQ(font->base(), 0);
    EXPECT_EQ(font->glyph(0), nullptr);
    ASSERT_NE(font->glyph(U'A'), nullptr);
    EXPECT_EQ(font->glyph(U'A')->page, -1);
    EXPECT_EQ(font->glyph(U'A')->source, Rect{});
    ASSERT_NE(font->glyph(U'B'), nullptr);
    EXPECT_EQ(font->glyph(U'B')->page, -1);
    EXPECT_EQ(font->kerning(char32_t(-7), U'A'), 0);
    EXPECT_EQ(font->kerning(U'A', 0), 0);
}

TEST(BitmapFont, ReadsItsDescriptionAndTintsItsGlyphs) {
    RecordingBackend backend; // outlives the context, whose font library holds the page
    Context ctx;
    auto font = BitmapFont::fromXml(R"(<?xml version="1.0"?>
<font><info face="Gold" size="40"/><common lineHeight="48" base="38" scaleW="256" scaleH="256" pages="1"/>
<pages><page id="0" file="gold.png"/></pages>
<chars count="2"><char id="49" x="0" y="0" width="20" height="36" xoffset="1" yoffset="2" xadvance="22" page="0"/>
<char id="50" x="20" y="0" width="24" height="36" xoffset="0" yoffset="2" xadvance="25" page="0"/></chars>
<kernings count="1"><kerning first="49" second="50" amount="-3"/></kernings></font>)");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->pageFiles(), std::vector<std::string>{"gold.png"});
    EXPECT_EQ(BitmapFont::fromXml("<font><chars>"), nullptr);
    EXPECT_EQ(BitmapFont::fromXml("not xml"), nullptr);
    Headless h(1136, 640, &backend);
    auto data = make<TextureData>(&h.backend(), h.backend().createTexture(256, 256, nullptr, true), 256, 256, false);
    font->setPage(0, make<Texture>(data, Rect{0, 0, 256, 256}));
    ctx.instance<FontLibrary>().addBitmapFont("FontCongTien", font);
    auto t =
        h.stage().addChild<TextField>(TextFormat{.font = "FontCongTien", .size = 0, .color = Color::rgb(0xFFF5CF)});
    t->setText("12?"); // a character it lacks takes no room
    EXPECT_FLOAT_EQ(t->textWidth(), 22 - 3 + 25);
    EXPECT_FLOAT_EQ(t->textHeight(), 48);
    h.draw();
    ASSERT_EQ(backend.draws().size(), 1u);
    const auto& v = backend.draws()[0].vertices;
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v[0].color & 0xFFFFFF, 0xCFF5FFu); // tinted, red in the lowest byte
    EXPECT_FLOAT_EQ(v[0].x, 1);
    EXPECT_FLOAT_EQ(v[4].x, 22 - 3);
}
