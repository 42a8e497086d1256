/*
 * Resolves a family, weight and slant to an installed font file through fontconfig, then opens
 * that file with stb_truetype for glyph coverage and measurements. Fontconfig answers with the
 * nearest font it has, so a match counts only after its family, slant and weight have been
 * compared with the request. Accepted faces are kept for the life of the book, under a lock, and
 * callers get references to them. Helpers at the end convert between UTF-8 and code points.
 */
#include "FontBook.h"

#include "Xml.h"

#include <fontconfig/fontconfig.h>
#include <utf8.h>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace art {

// Defined here so that the header needs no stb_truetype types.
struct FontFace::Info {
    stbtt_fontinfo font;
};

FontFace::FontFace(std::string path, std::vector<unsigned char> data, int index)
    : file(std::move(path)), bytes(std::move(data)), info(std::make_unique<Info>()) {
    // The font info keeps a pointer into these bytes instead of a copy, so the member must stay
    // unchanged for as long as the face is used. The parameter has already been moved from and is
    // empty here. The offset is negative when the file has no face at this index.
    int offset = stbtt_GetFontOffsetForIndex(bytes.data(), index);
    if (offset < 0 || !stbtt_InitFont(&info->font, bytes.data(), offset)) throw ArtError("cannot read font " + file);
}

// Must stand where Info is a complete type, since destroying the unique_ptr deletes it.
FontFace::~FontFace() = default;

bool FontFace::hasGlyph(unsigned codepoint) const {
    // Index 0 is the font's placeholder for characters that it lacks.
    return stbtt_FindGlyphIndex(&info->font, static_cast<int>(codepoint)) != 0;
}

FontFace::Metrics FontFace::metrics(double size) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info->font, &ascent, &descent, &gap);
    // Font units are scaled by the em size: with 1000 units to the em and size 20, an ascent of
    // 900 becomes 18 pixels. Descent is normally negative, as it lies below the baseline.
    double scale = stbtt_ScaleForMappingEmToPixels(&info->font, static_cast<float>(size));
    return {ascent * scale, descent * scale, gap * scale};
}

double FontFace::advance(unsigned codepoint, double size) const {
    int advanceWidth = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info->font, static_cast<int>(codepoint), &advanceWidth, &bearing);
    return advanceWidth * stbtt_ScaleForMappingEmToPixels(&info->font, static_cast<float>(size));
}

double FontFace::kerning(unsigned left, unsigned right, double size) const {
    int kern = stbtt_GetCodepointKernAdvance(&info->font, static_cast<int>(left), static_cast<int>(right));
    return kern * stbtt_ScaleForMappingEmToPixels(&info->font, static_cast<float>(size));
}

int FontBook::parseWeight(const std::string& value) {
    if (value == "normal") return 400;
    if (value == "bold") return 700;
    // The digit test also turns away signs, spaces and words such as "bolder", which all give -1.
    if (value.empty() || !std::all_of(value.begin(), value.end(), ::isdigit)) return -1;
    return std::stoi(value);
}

namespace {

std::string lower(std::string s) {
    // The parameter is an unsigned char because tolower is undefined for negative values, which
    // bytes of non-ASCII names could otherwise be.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

} // namespace

const FontFace& FontBook::face(const FontRequest& request, const Location& where) {
    // Held through matching and file reading, so two threads asking for the same face cannot both
    // load it. The returned reference outlives the lock, because the map owns the face by pointer
    // and entries are not removed.
    std::lock_guard guard(lock);
    if (auto it = faces.find(request); it != faces.end()) return *it->second;

    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(request.family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(request.weight));
    FcPatternAddInteger(pattern, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Both substitutions are needed before FcFontMatch: they apply the configured rules and fill
    // in defaults for what the request leaves open.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);

    bool sameFamily = false;
    std::string path;
    int index = 0, slant = FC_SLANT_ROMAN, weight = -1;
    if (match) {
        FcChar8* value = nullptr;
        // A font can list several family names, for example in different languages, and a match on
        // one of them is enough, ignoring case.
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i)
            sameFamily |= lower(reinterpret_cast<const char*>(value)) == lower(request.family);
        if (FcPatternGetString(match, FC_FILE, 0, &value) == FcResultMatch) path = reinterpret_cast<char*>(value);
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPatternDestroy(match);
    }
    if (!path.empty()) {
        // The match carries the slant and weight that the renderer will synthesise; the face's own are
        // in the font list.
        FcPattern* file = FcPatternCreate();
        FcPatternAddString(file, FC_FILE, reinterpret_cast<const FcChar8*>(path.c_str()));
        // One file can hold several faces, so the index is needed to list the right one.
        FcPatternAddInteger(file, FC_INDEX, index);
        FcObjectSet* wanted = FcObjectSetBuild(FC_SLANT, FC_WEIGHT, nullptr);
        if (FcFontSet* listed = FcFontList(nullptr, file, wanted)) {
            if (listed->nfont > 0) {
                FcPatternGetInteger(listed->fonts[0], FC_SLANT, 0, &slant);
                // If the listing gives no single weight, weight stays -1 and the weight check
                // below is passed over.
                double fc = 0;
                if (FcPatternGetDouble(listed->fonts[0], FC_WEIGHT, 0, &fc) == FcResultMatch)
                    weight = int(FcWeightToOpenTypeDouble(fc));
                else if (int whole = 0; FcPatternGetInteger(listed->fonts[0], FC_WEIGHT, 0, &whole) == FcResultMatch)
                    weight = FcWeightToOpenType(whole);
            }
            FcFontSetDestroy(listed);
        }
        FcObjectSetDestroy(wanted);
        FcPatternDestroy(file);
    }
    // The checks come after all fontconfig objects are released, so throwing leaks none of them.
    if (!sameFamily || path.empty()) throw ArtError(where, "unknown font '" + request.family + "'");
    // The renderer would slant or embolden the nearest face itself, which looks like neither.
    if (request.italic && slant == FC_SLANT_ROMAN)
        throw ArtError(where, "font '" + request.family + "' has no italic face");
    // A difference of up to 100 is accepted: a request for 600 takes a 700 face, while a request
    // for 400 refuses it.
    if (weight >= 0 && std::abs(weight - request.weight) > 100)
        throw ArtError(where, "font '" + request.family + "' has no face of weight " + std::to_string(request.weight) +
                                  " (the nearest is " + std::to_string(weight) + ")");

    auto& shared = byFile[path];
    if (!shared) {
        std::string data = readFile(path);
        shared = std::make_unique<FontFace>(path, std::vector<unsigned char>(data.begin(), data.end()), index);
    }
    // Only accepted requests are remembered; a refused one is matched again and throws again at
    // its own location.
    faces[request] = shared.get();
    return *shared;
}

std::vector<unsigned> codepoints(const std::string& text) {
    // Checked first so that bad input raises an ArtError that shows the text, not an exception of
    // the utf8 library.
    if (!utf8::is_valid(text.begin(), text.end())) throw ArtError("text is not valid UTF-8: " + text);
    std::vector<unsigned> out;
    utf8::utf8to32(text.begin(), text.end(), std::back_inserter(out));
    return out;
}

std::string utf8(unsigned codepoint) {
    std::string out;
    utf8::append(static_cast<char32_t>(codepoint), std::back_inserter(out));
    return out;
}

std::string missingGlyph(unsigned codepoint, const std::string& family) {
    char code[16];
    // Pads to at least four hex digits, so 0x41 gives U+0041; eight digits still fit the buffer.
    std::snprintf(code, sizeof code, "U+%04X", codepoint);
    return "missing glyph " + std::string(code) + " in font '" + family + "'";
}

} // namespace art
