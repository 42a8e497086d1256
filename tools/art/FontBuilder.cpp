/*
 * Builds a bitmap font from one source: it measures each character, draws it in its own cell,
 * packs the cells onto a page and writes the page with its XML description at two scales. Layout
 * is worked out in whole 1x pixels, while images and their places on the page are in 2x pixels,
 * and the description converts both to the scale being written. Glyphs, jobs, images and places
 * are matched by index, so they must keep the same order throughout.
 */
#include "FontBuilder.h"

#include "ContactSheet.h"
#include "Expression.h"
#include "Packer.h"

#include <cmath>

namespace art {

namespace {

constexpr int spacing = 4; // 2x pixels between glyphs on the page

struct Glyph {
    unsigned codepoint;
    int width, height; // the cell, 1x
    int advance;       // 1x
    Rect place;        // on the page, 2x
};

/// The vertical layout shared by every cell, in whole 1x pixels.
struct Layout {
    int pad, ascent, lineHeight;
};

// Starts with a space so that calls can be chained after a tag name. Booleans passed as the value
// come out as 0 or 1.
std::string attribute(const char* key, long value) {
    return std::string(" ") + key + "=\"" + std::to_string(value) + "\"";
}

// Tries every ordered pair, so the work grows with the square of the glyph count. The size is
// already scaled and rounding happens in output pixels: a kerning of -0.4 at 1x rounds to 0 and is
// left out, while at 2x it is -0.8 and is written as -1.
std::string kerningList(const FontFace& face, const std::vector<Glyph>& glyphs, double size) {
    std::string list;
    long count = 0;
    for (const Glyph& a : glyphs)
        for (const Glyph& b : glyphs)
            if (long amount = std::lround(face.kerning(a.codepoint, b.codepoint, size))) {
                list += "        <kerning" + attribute("first", a.codepoint) + attribute("second", b.codepoint) +
                        attribute("amount", amount) + "/>\n";
                ++count;
            }
    return count ? "    <kernings" + attribute("count", count) + ">\n" + list + "    </kernings>\n" : "";
}

/// The BMFont-style XML description of the page at a scale; glyph places are 2x page pixels.
std::string fontList(const ArtSource& source, const FontFace& face, const std::vector<Glyph>& glyphs,
                     const Layout& layout, const Image& page, int scale) {
    auto design = [&](int value) { return long(value) * scale; };
    // Multiplies before dividing, so precision is lost only in the final result. A place of 36 on
    // the 2x page is written as 18 at scale 1 and as 36 at scale 2.
    auto onPage = [&](int value) { return long(value) * scale / Drawer::scale; };
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<font>\n";
    xml += "    <info face=\"" + source.name + "\"" + attribute("size", std::lround(source.size * scale)) +
           attribute("bold", source.weight >= 700) + attribute("italic", source.italic) +
           " unicode=\"1\" smooth=\"1\" aa=\"1\"" + attribute("scale", scale) + "/>\n";
    xml += "    <common" + attribute("lineHeight", design(layout.lineHeight)) +
           attribute("base", design(layout.ascent)) + attribute("scaleW", onPage(page.width)) +
           attribute("scaleH", onPage(page.height)) + " pages=\"1\" packed=\"0\"/>\n";
    xml += "    <pages><page id=\"0\" file=\"" + scaledName(source.name, scale, ".png") + "\"/></pages>\n";
    xml += "    <chars" + attribute("count", long(glyphs.size())) + ">\n";
    // The cell includes the padding, so negative offsets shift it back to put the character where
    // it belongs, and the advance leaves the padding out. Neighbouring cells may therefore overlap
    // in running text.
    for (const Glyph& g : glyphs)
        xml += "        <char" + attribute("id", g.codepoint) + attribute("x", onPage(g.place.x)) +
               attribute("y", onPage(g.place.y)) + attribute("width", design(g.width)) +
               attribute("height", design(g.height)) + attribute("xoffset", design(-layout.pad)) +
               attribute("yoffset", design(-layout.pad)) + attribute("xadvance", design(g.advance)) +
               " page=\"0\" chnl=\"15\"/>\n";
    xml += "    </chars>\n" + kerningList(face, glyphs, source.size * scale) + "</font>\n";
    return xml;
}

} // namespace

void FontBuilder::build(const ArtSource& source) {
    const FontFace& face = fonts.face({source.family, source.weight, source.italic}, source.root->where);
    FontFace::Metrics metrics = face.metrics(source.size);
    // Rounds up so that nothing within the font's metrics is cut off. Descent is negative, so
    // subtracting adds it: ascent 18.4 and descent -4.9 give an ascent of 19 and a line height of
    // 24, from 23.3.
    Layout layout{int(std::ceil(source.padding)), int(std::ceil(metrics.ascent)),
                  int(std::ceil(metrics.ascent - metrics.descent))};

    // Each character is drawn in a cell as tall as the line and as wide as its advance, padded all round
    // for the outlines and shadows that the body draws.
    std::vector<Glyph> glyphs;
    std::vector<DrawJob> jobs;
    for (unsigned cp : codepoints(source.characters)) {
        // One missing character fails the whole font before anything is drawn or written.
        if (!face.hasGlyph(cp)) throw ArtError(source.root->where, missingGlyph(cp, source.family));
        // Tracking is added before rounding: an advance of 11.3 with tracking 0.5 gives 12, and
        // with a padding of 2 the cell is 16 wide.
        int advance = int(std::lround(face.advance(cp, source.size) + source.tracking));
        glyphs.push_back({cp, advance + 2 * layout.pad, layout.lineHeight + 2 * layout.pad, advance, {}});
        // The job holds a plain pointer to the source's root, so the source must stay alive until
        // drawing is done. The character's decimal code keeps job names distinct within the font,
        // as in NAME.65 for A.
        jobs.push_back({source.name + "." + std::to_string(cp),
                        source.root.get(),
                        double(glyphs.back().width),
                        double(glyphs.back().height),
                        {{"glyph", utf8(cp)},
                         {"size", formatNumber(source.size)},
                         {"x", std::to_string(layout.pad)},
                         {"baseline", std::to_string(layout.pad + layout.ascent)}}});
    }
    std::vector<Image> images = drawer.draw(jobs);

    std::vector<Rect> sizes;
    // Sizes come from the drawn images, so packing works in the page's own pixels and not in the
    // 1x cells.
    for (const Image& image : images) sizes.push_back({0, 0, image.width, image.height});
    Packing packing = pack(sizes, spacing, Drawer::scale, 4096, "font " + source.name);
    Image page(packing.width, packing.height);
    for (size_t i = 0; i < images.size(); ++i) {
        // The place must be recorded before fontList runs, which reads it for the x and y of each
        // character.
        glyphs[i].place = packing.places[i];
        page.blit(images[i], glyphs[i].place.x, glyphs[i].place.y);
    }

    std::string folder = output.assets + "/font/";
    // The small page is averaged from the large one, so both scales share one packing. The list is
    // given the large page for both, because onPage does the conversion.
    Image small = page.halved();
    for (int scale : {1, 2}) {
        writePng(scale == 2 ? page : small, folder + scaledName(source.name, scale, ".png"));
        writeFileAtomically(folder + scaledName(source.name, scale, ".fnt"),
                            fontList(source, face, glyphs, layout, page, scale));
    }

    // An empty sheets folder means that no contact sheet is wanted.
    if (!output.sheets.empty()) {
        std::vector<std::string> names;
        for (const Glyph& glyph : glyphs) names.push_back(utf8(glyph.codepoint));
        writeContactSheet(source.name, names, images, output.sheets + "/" + source.name + ".png");
    }
}

} // namespace art
