/*
 * Converts between UTF-8 and code points one character at a time. `decode` loops over `next` and
 * `encode` over `append`; both apply the same `valid` test, so `sanitize` only has to go there and
 * back.
 */
#include "engine/text/Utf8.h"

namespace eng::utf8 {

namespace {

bool valid(char32_t c) { return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF); }

/// Reads one code point at `i` and moves past it; an invalid sequence gives U+FFFD and moves one byte.
char32_t next(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = 0;
    char32_t c = 0, min = 0;
    // `len` stays 0 for a stray continuation byte. `min` is the smallest value that needs this
    // length, which exposes overlong forms: C0 80 decodes to 0, below 0x80.
    if ((b0 & 0xE0) == 0xC0)
        len = 2, c = b0 & 0x1F, min = 0x80;
    else if ((b0 & 0xF0) == 0xE0)
        len = 3, c = b0 & 0x0F, min = 0x800;
    else if ((b0 & 0xF8) == 0xF0)
        len = 4, c = b0 & 0x07, min = 0x10000;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            // Moving one byte, not `len`, lets a valid character right after a broken lead byte
            // still be read.
            ++i;
            return kReplacement;
        }
        c = (c << 6) | (b & 0x3F);
    }
    if (c < min || !valid(c)) {
        ++i;
        return kReplacement;
    }
    i += len;
    return c;
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string out;
    // Each code point uses at least one byte, so the byte count is room enough.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) out.push_back(next(text, i));
    return out;
}

void append(std::string& out, char32_t c) {
    if (!valid(c)) c = kReplacement;
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // U+1EBF, for example, is written as E1 BA BF.
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

std::string encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) append(out, c);
    return out;
}

std::string sanitize(std::string_view text) { return encode(decode(text)); }

} // namespace eng::utf8
