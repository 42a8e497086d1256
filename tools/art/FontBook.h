#pragma once

#include "ArtError.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace art {

/// Which face a text asks for, as SVG writes it.
struct FontRequest {
    std::string family;
    int weight = 400; // CSS weight
    bool italic = false;

    bool operator<(const FontRequest& o) const {
        return std::tie(family, weight, italic) < std::tie(o.family, o.weight, o.italic);
    }
};

/// An installed font file, opened for glyph coverage and metrics.
class FontFace {
public:
    FontFace(std::string path, std::vector<unsigned char> data, int index);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& path() const { return file; }
    bool hasGlyph(unsigned codepoint) const;

    /// Metrics in pixels for a font size given as the em size, as SVG's font-size is.
    struct Metrics {
        double ascent, descent, lineGap;
    };
    Metrics metrics(double size) const;
    double advance(unsigned codepoint, double size) const;
    double kerning(unsigned left, unsigned right, double size) const;

private:
    std::string file;
    std::vector<unsigned char> bytes;
    struct Info;
    std::unique_ptr<Info> info;
};

/// Finds installed faces through the system's font configuration. A family that resolves to some other
/// family, which the SVG renderer would use silently, counts as missing.
class FontBook {
public:
    /// The face for a request; throws at `where` when the family is not installed.
    const FontFace& face(const FontRequest& request, const Location& where);

    /// Reads a CSS font-weight value ("bold", "normal", "700"); -1 for anything else.
    static int parseWeight(const std::string& value);

private:
    std::mutex lock;
    std::map<FontRequest, const FontFace*> faces;            // requests resolved so far
    std::map<std::string, std::unique_ptr<FontFace>> byFile; // one face per font file
};

/// Splits UTF-8 text into code points; throws on malformed text.
std::vector<unsigned> codepoints(const std::string& text);

/// Writes one code point as UTF-8.
std::string utf8(unsigned codepoint);

/// The message for a character that a face lacks, as "missing glyph U+265E in font 'Roboto'".
std::string missingGlyph(unsigned codepoint, const std::string& family);

} // namespace art
