/*
 * Decodes by gathering four 6-bit values into 24 bits and writing them out as three bytes; what is
 * left after the loop gives one or two more.
 */
#include "game/controller/logic/Base64.h"

#include <cstdint>

namespace game {

namespace {
int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
} // namespace

std::optional<std::string> decodeBase64(std::string_view text) {
    std::string out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t bits = 0;
    int count = 0, padding = 0;
    for (char c : text) {
        if (c == '\n' || c == '\r' || c == ' ' || c == '\t') continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const int v = sextet(c);
        // Also rejects a letter after "=", so "QQ=Q" gives none.
        if (v < 0 || padding) return std::nullopt; // nothing may follow the padding
        bits = (bits << 6) | std::uint32_t(v);
        if (++count == 4) {
            out.push_back(char((bits >> 16) & 0xFF));
            out.push_back(char((bits >> 8) & 0xFF));
            out.push_back(char(bits & 0xFF));
            bits = 0;
            count = 0;
        }
    }
    // A single leftover character carries 6 bits, too few for a byte.
    if (count == 1 || padding > 2) return std::nullopt;
    // Two characters hold 12 bits, of which the low 4 are dropped: "QQ==" gives 1040, and 1040 >>
    // 4 is 65, "A".
    if (count == 2) out.push_back(char((bits >> 4) & 0xFF));
    if (count == 3) {
        out.push_back(char((bits >> 10) & 0xFF));
        out.push_back(char((bits >> 2) & 0xFF));
    }
    return out;
}

} // namespace game
