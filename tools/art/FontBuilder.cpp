#include "FontBuilder.h"

#include "ContactSheet.h"
#include "Expression.h"
#include "Packer.h"

#include <utf8.h>

#include <cmath>

namespace art {

namespace {

constexpr int spacing = 4; // 2x pixels between glyphs

struct Glyph {
    unsigned codepoint;
    int width, height; // the cell, 1x
    int advance;       // 1x
    Rect place;        // on the page, 2x
};

std::string utf8(unsigned cp) {
    std::vector<unsigned> one{cp};
    std::string out;
    utf8::utf32to8(one.begin(), one.end(), std::back_inserter(out));
    return out;
}

std::string attribute(const char* key, long value) {
    return std::string(" ") + key + "=\"" + std::to_string(value) + "\"";
}

} // namespace

void FontBuilder::build(const ArtSource& source) {
    const FontFace& face = fonts.face({source.family, source.weight, source.italic}, source.root->where);
    FontFace::Metrics metrics = face.metrics(source.size);
    int pad = int(std::ceil(source.padding));
    int ascent = int(std::ceil(metrics.ascent));
    int lineHeight = int(std::ceil(metrics.ascent - metrics.descent));

    std::vector<Glyph> glyphs;
    std::vector<DrawJob> jobs;
    for (unsigned cp : codepoints(source.characters)) {
        if (!face.hasGlyph(cp)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", cp);
            throw ArtError(source.root->where,
                           "missing glyph " + std::string(code) + " in font '" + source.family + "'");
        }
        int advance = int(std::lround(face.advance(cp, source.size)));
        Glyph glyph{cp, advance + 2 * pad, lineHeight + 2 * pad, advance, {}};
        glyphs.push_back(glyph);
        jobs.push_back({source.root.get(),
                        double(glyph.width),
                        double(glyph.height),
                        {{"glyph", utf8(cp)},
                         {"size", formatNumber(source.size)},
                         {"x", std::to_string(pad)},
                         {"baseline", std::to_string(pad + ascent)}}});
    }
    std::vector<Image> images = drawer.draw(jobs);

    std::vector<Rect> sizes;
    for (const Image& image : images) sizes.push_back({0, 0, image.width, image.height});
    Packing packing = pack(sizes, spacing, Drawer::scale, 4096, "font " + source.name);
    Image page(packing.width, packing.height);
    for (size_t i = 0; i < images.size(); ++i) {
        glyphs[i].place = packing.places[i];
        page.blit(images[i], glyphs[i].place.x, glyphs[i].place.y);
    }

    std::string folder = output.assets + "/font/";
    Image small = page.halved();
    for (int scale : {1, 2}) {
        auto at = [&](int designValue) { return long(designValue) * scale; };
        auto onPage = [&](int pageValue) { return long(pageValue) * scale / Drawer::scale; };
        std::string png = scaledName(source.name, scale, ".png");
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<font>\n    <info face=\"" + source.name + "\"" +
                          attribute("size", std::lround(source.size * scale)) +
                          attribute("bold", source.weight >= 700) + attribute("italic", source.italic) +
                          " unicode=\"1\" smooth=\"1\" aa=\"1\"" + attribute("scale", scale) + "/>\n    <common" +
                          attribute("lineHeight", at(lineHeight)) + attribute("base", at(ascent)) +
                          attribute("scaleW", onPage(page.width)) + attribute("scaleH", onPage(page.height)) +
                          " pages=\"1\" packed=\"0\"/>\n" + "    <pages><page id=\"0\" file=\"" + png +
                          "\"/></pages>\n    <chars" + attribute("count", long(glyphs.size())) + ">\n";
        for (const Glyph& g : glyphs)
            xml += "        <char" + attribute("id", g.codepoint) + attribute("x", onPage(g.place.x)) +
                   attribute("y", onPage(g.place.y)) + attribute("width", at(g.width)) +
                   attribute("height", at(g.height)) + attribute("xoffset", at(-pad)) + attribute("yoffset", at(-pad)) +
                   attribute("xadvance", at(g.advance)) + " page=\"0\" chnl=\"15\"/>\n";
        xml += "    </chars>\n";
        std::string kernings;
        long count = 0;
        for (const Glyph& a : glyphs)
            for (const Glyph& b : glyphs)
                if (long amount = std::lround(face.kerning(a.codepoint, b.codepoint, source.size) * scale)) {
                    kernings += "        <kerning" + attribute("first", a.codepoint) +
                                attribute("second", b.codepoint) + attribute("amount", amount) + "/>\n";
                    ++count;
                }
        if (count) xml += "    <kernings" + attribute("count", count) + ">\n" + kernings + "    </kernings>\n";
        xml += "</font>\n";
        writePng(scale == 2 ? page : small, folder + png);
        writeFileAtomically(folder + scaledName(source.name, scale, ".fnt"), xml);
    }

    if (!output.sheets.empty()) {
        std::vector<Image> halves;
        for (const Image& image : images) halves.push_back(image.halved());
        std::vector<std::string> names;
        std::vector<const Image*> pointers;
        for (size_t i = 0; i < glyphs.size(); ++i)
            names.push_back(utf8(glyphs[i].codepoint)), pointers.push_back(&halves[i]);
        writeContactSheet(source.name, names, pointers, output.sheets + "/" + source.name + ".png");
    }
}

} // namespace art
