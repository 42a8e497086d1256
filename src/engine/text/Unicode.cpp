/*
 * Upper-cases text and joins letters with their combining marks by table lookup and arithmetic on
 * code points, keeping no state between calls. `compose` takes a letter apart into toneless vowel
 * and tone, applies the marks that follow, and rebuilds it from the same table. The string form of
 * `toUpper` composes first, so its per-character form meets joined letters. The UTF-8 overloads
 * decode, call the UTF-32 form and encode the result.
 */
#include "engine/text/Unicode.h"

#include "engine/text/Utf8.h"

#include <array>
#include <optional>

namespace eng::unicode {

namespace {

constexpr char32_t kGrave = 0x300, kAcute = 0x301, kCircumflex = 0x302, kTilde = 0x303, kBreve = 0x306, kHook = 0x309,
                   kHorn = 0x31B, kDotBelow = 0x323;

/// The Vietnamese vowels, each with its five tones in the order of `kTones`.
constexpr std::array<std::u32string_view, 24> kToneRows = {
    U"aàáảãạ", U"ăằắẳẵặ", U"âầấẩẫậ", U"eèéẻẽẹ", U"êềếểễệ", U"iìíỉĩị", U"oòóỏõọ", U"ôồốổỗộ",
    U"ơờớởỡợ", U"uùúủũụ", U"ưừứửữự", U"yỳýỷỹỵ", U"AÀÁẢÃẠ", U"ĂẰẮẲẴẶ", U"ÂẦẤẨẪẬ", U"EÈÉẺẼẸ",
    U"ÊỀẾỂỄỆ", U"IÌÍỈĨỊ", U"OÒÓỎÕỌ", U"ÔỒỐỔỖỘ", U"ƠỜỚỞỠỢ", U"UÙÚỦŨỤ", U"ƯỪỨỬỮỰ", U"YỲÝỶỸỴ",
};
// The position here is the tone's index, and tone `i` sits in column `i` + 1 of a `kToneRows` row,
// after the toneless vowel; reordering one table without the other would give wrong letters.
constexpr std::array<char32_t, 5> kTones = {kGrave, kAcute, kHook, kTilde, kDotBelow};

/// Letters that a mark of shape turns into another letter: base, mark, result.
struct ShapeMark {
    char32_t base, mark, result;
};
constexpr std::array<ShapeMark, 14> kShapeMarks = {{
    {U'a', kBreve, U'ă'},
    {U'a', kCircumflex, U'â'},
    {U'e', kCircumflex, U'ê'},
    {U'o', kCircumflex, U'ô'},
    {U'o', kHorn, U'ơ'},
    {U'u', kHorn, U'ư'},
    {U'A', kBreve, U'Ă'},
    {U'A', kCircumflex, U'Â'},
    {U'E', kCircumflex, U'Ê'},
    {U'O', kCircumflex, U'Ô'},
    {U'O', kHorn, U'Ơ'},
    {U'U', kHorn, U'Ư'},
    {U'n', kTilde, U'ñ'},
    {U'N', kTilde, U'Ñ'},
}};

struct Split {
    char32_t base;
    int tone; // index in kTones, or -1
};

/// A letter as its toneless vowel and its tone.
Split splitTone(char32_t c) {
    for (auto row : kToneRows)
        for (std::size_t t = 1; t < row.size(); ++t)
            if (row[t] == c) return {row[0], int(t) - 1};
    return {c, -1};
}

// `tone` must be 0 to 4. Tone 1 on 'a' reads column 2, 'á'; a base that starts no row, such as a
// consonant, gives nothing.
std::optional<char32_t> withTone(char32_t base, int tone) {
    for (auto row : kToneRows)
        if (row[0] == base) return row[std::size_t(tone) + 1];
    return std::nullopt;
}

// `base` must be toneless, as the table holds no toned letters: `compose` splits 'á' into 'a' and
// its tone before asking for a breve.
std::optional<char32_t> withShape(char32_t base, char32_t mark) {
    for (const auto& s : kShapeMarks)
        if (s.base == base && s.mark == mark) return s.result;
    return std::nullopt;
}

int toneIndex(char32_t mark) {
    for (std::size_t i = 0; i < kTones.size(); ++i)
        if (kTones[i] == mark) return int(i);
    return -1;
}

/// Runs of alternating capitals and small letters, each run starting with a capital.
struct PairRange {
    char32_t first, last;
};
// Both ends are inclusive. Some ranges start on an odd code, so `toUpper` takes parity from
// `first`: 0x13A is 1 past 0x139 and becomes 0x139. 0x131 and 0x178 lie in the gaps because their
// partners are not neighbours.
constexpr std::array<PairRange, 10> kPairs = {{
    {0x100, 0x12F},
    {0x132, 0x137},
    {0x139, 0x148},
    {0x14A, 0x177},
    {0x179, 0x17E},
    {0x1A0, 0x1A5},
    {0x1CD, 0x1DC},
    {0x1DE, 0x1EF},
    {0x1E00, 0x1E95},
    {0x1EA0, 0x1EFF},
}};

} // namespace

char32_t toUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c < 0x80) return c;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c == 0xB5) return 0x39C;
    for (const auto& r : kPairs)
        if (c >= r.first && c <= r.last) return ((c - r.first) & 1) ? c - 1 : c;
    if (c == 0x131) return U'I';
    if (c == 0x17F) return U'S';
    if (c == 0x1B0) return 0x1AF; // ư
    if (c == 0x1B4 || c == 0x1B6) return c - 1;
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
    // The final sigma has no capital 32 below it, so it shares 0x3A3 with the ordinary sigma.
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x3AC && c <= 0x3AF) return c == 0x3AC ? 0x386 : c - 37;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    if (c >= 0x460 && c <= 0x4BF) return (c & 1) ? c - 1 : c;
    return c;
}

std::u32string toUpper(std::u32string_view text) {
    std::u32string composed = compose(text), out;
    out.reserve(composed.size());
    for (char32_t c : composed) {
        // One character becomes two here, which the single-character form cannot return.
        if (c == 0xDF)
            out += U"SS";
        else
            out.push_back(toUpper(c));
    }
    return out;
}

std::string toUpper(std::string_view utf8) { return utf8::encode(toUpper(utf8::decode(utf8))); }

bool isCombining(char32_t c) {
    return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

bool isMarkBelow(char32_t c) { return (c >= 0x316 && c <= 0x319) || (c >= 0x31C && c <= 0x333) || c == 0x339; }

bool isBlank(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000 || (c >= 0x2000 && c <= 0x200A); }

std::u32string compose(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = text[i++];
        // `i` is already past `c`. A character with no marks after it is copied, and so is a mark
        // at the start of the text, which has no letter to join.
        if (isCombining(c) || i == text.size() || !isCombining(text[i])) {
            out.push_back(c);
            continue;
        }
        // A letter with marks after it: shape marks first, then one tone, whatever their order.
        Split split = splitTone(c);
        std::u32string rest;
        for (; i < text.size() && isCombining(text[i]); ++i) {
            char32_t mark = text[i];
            // The base may still change after a tone was taken: 'a' + U+0323 + U+0306 stores tone
            // 4, then turns the base into 'ă', and the two are joined below as 'ặ'. The tilde is a
            // shape mark for 'n' but a tone for the vowels.
            if (auto shaped = withShape(split.base, mark)) {
                split.base = *shaped;
            } else if (int tone = toneIndex(mark); tone >= 0 && split.tone < 0 && withTone(split.base, tone)) {
                split.tone = tone;
            } else {
                // A second tone ends up here too: the first one wins and the other follows the
                // letter as a separate mark.
                rest.push_back(mark);
            }
        }
        char32_t letter = split.base;
        if (split.tone >= 0) {
            if (auto toned = withTone(split.base, split.tone))
                letter = *toned;
            else
                rest.insert(rest.begin(), kTones[std::size_t(split.tone)]);
        }
        out.push_back(letter);
        out += rest;
    }
    return out;
}

std::string compose(std::string_view utf8) { return utf8::encode(compose(utf8::decode(utf8))); }

} // namespace eng::unicode
