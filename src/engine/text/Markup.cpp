/*
 * Turns a string with a few HTML-like tags and entities into runs of styled UTF-32 text, and
 * builds such strings from plain text and templates. `escape` and `fill` each write a new source
 * string, while `runs` reads one from left to right, gathering UTF-8 bytes until a tag may change
 * the style. What does not parse as a tag, entity or placeholder is not an error: its characters
 * come through as text. `plainText` goes through the same reading and drops the styles.
 */
#include "engine/text/Markup.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <optional>

namespace eng {

namespace {

/// Entities longer than this are not entities: the text is shown as written.
constexpr std::size_t kMaxEntity = 10;
/// Digits of a placeholder's number.
constexpr std::size_t kMaxPlaceholder = 3;
/// Sizes that a tag may ask for, so that a hostile one cannot ask for glyphs of a million pixels.
constexpr float kMinSize = 1, kMaxSize = 400;

struct NamedEntity {
    std::string_view name;
    char32_t c;
};
// Names are matched with their case, as "agrave" and "Agrave" differ. The array size has to equal
// the number of entries: a spare slot would have an empty name, which "&;" would match.
constexpr std::array<NamedEntity, 46> kEntities = {{
    {"lt", U'<'},      {"gt", U'>'},      {"amp", U'&'},     {"quot", U'"'},    {"apos", U'\''},    {"nbsp", 0xA0},
    {"rsquo", 0x2019}, {"lsquo", 0x2018}, {"ndash", 0x2013}, {"mdash", 0x2014}, {"permil", 0x2030}, {"hellip", 0x2026},
    {"copy", 0xA9},    {"agrave", 0xE0},  {"aacute", 0xE1},  {"acirc", 0xE2},   {"atilde", 0xE3},   {"egrave", 0xE8},
    {"eacute", 0xE9},  {"ecirc", 0xEA},   {"igrave", 0xEC},  {"iacute", 0xED},  {"ograve", 0xF2},   {"oacute", 0xF3},
    {"ocirc", 0xF4},   {"otilde", 0xF5},  {"ugrave", 0xF9},  {"uacute", 0xFA},  {"yacute", 0xFD},   {"Agrave", 0xC0},
    {"Aacute", 0xC1},  {"Acirc", 0xC2},   {"Atilde", 0xC3},  {"Egrave", 0xC8},  {"Eacute", 0xC9},   {"Ecirc", 0xCA},
    {"Igrave", 0xCC},  {"Iacute", 0xCD},  {"Ograve", 0xD2},  {"Oacute", 0xD3},  {"Ocirc", 0xD4},    {"Otilde", 0xD5},
    {"Ugrave", 0xD9},  {"Uacute", 0xDA},  {"Yacute", 0xDD},  {"itilde", 0x129},
}};

// Takes the name without '&' and ';'. The number must use up all the digits, so "#x41" gives 'A'
// while "#4z" gives nothing and stays as written.
std::optional<char32_t> entity(std::string_view name) {
    if (name.size() > 1 && name[0] == '#') {
        unsigned value = 0;
        const bool hex = name[1] == 'x' || name[1] == 'X';
        std::string_view digits = name.substr(hex ? 2 : 1);
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
        if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
        // Zero, surrogates and values past the last code point are no characters that text can
        // hold, so a replacement stands in for them.
        if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return utf8::kReplacement;
        return char32_t(value);
    }
    for (const auto& e : kEntities)
        if (e.name == name) return e.c;
    return std::nullopt;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

struct Tag {
    std::string name; // lower case, with a leading '/' for a closing tag
    std::vector<std::pair<std::string, std::string>> attributes;
};

/// Reads the tag that starts at `s[i]` == '<'; gives its end (one past '>') or npos when it is not one.
std::size_t readTag(std::string_view s, std::size_t i, Tag& tag) {
    std::size_t j = i + 1;
    bool closing = j < s.size() && s[j] == '/';
    if (closing) ++j;
    std::size_t nameStart = j;
    while (j < s.size() && std::isalnum(static_cast<unsigned char>(s[j]))) ++j;
    // A letter has to follow at once, which leaves "a < b" and "<3" as text.
    if (j == nameStart || !std::isalpha(static_cast<unsigned char>(s[nameStart]))) return std::string_view::npos;
    tag.name = (closing ? "/" : "") + lower(s.substr(nameStart, j - nameStart));
    while (j < s.size()) {
        char c = s[j];
        if (c == '>') return j + 1;
        // A second '<' means that the first never closed, so the caller shows it as text and can
        // still read the tag that starts here.
        if (c == '<') return std::string_view::npos;
        // Skipping the slash makes "<br/>" read the same as "<br>".
        if (std::isspace(static_cast<unsigned char>(c)) || c == '/') {
            ++j;
            continue;
        }
        std::size_t a = j;
        while (j < s.size() && s[j] != '=' && s[j] != '>' && s[j] != '/' && s[j] != '<' &&
               !std::isspace(static_cast<unsigned char>(s[j])))
            ++j;
        std::string name = lower(s.substr(a, j - a));
        while (j < s.size() && std::isspace(static_cast<unsigned char>(s[j]))) ++j;
        std::string value;
        // An attribute without '=' gets an empty value. When the name is empty the character here
        // is '=', and consuming it keeps the loop moving forward.
        if (j < s.size() && s[j] == '=') {
            ++j;
            while (j < s.size() && std::isspace(static_cast<unsigned char>(s[j]))) ++j;
            if (j < s.size() && (s[j] == '\'' || s[j] == '"')) {
                char q = s[j++];
                // A value ends at its quote; one that reaches another tag first was never closed.
                std::size_t end = s.find_first_of(q == '\'' ? "'<" : "\"<", j);
                if (end == std::string_view::npos || s[end] != q) return std::string_view::npos;
                value = std::string(s.substr(j, end - j));
                j = end + 1;
            } else {
                // Without quotes the value ends at a space or an angle bracket, so a slash belongs
                // to it.
                std::size_t v = j;
                while (j < s.size() && s[j] != '>' && s[j] != '<' && !std::isspace(static_cast<unsigned char>(s[j])))
                    ++j;
                value = std::string(s.substr(v, j - v));
            }
        }
        tag.attributes.emplace_back(std::move(name), std::move(value));
    }
    return std::string_view::npos;
}

std::optional<Color> parseColor(std::string_view v) {
    if (v.starts_with('#'))
        v.remove_prefix(1);
    else if (v.starts_with("0x") || v.starts_with("0X"))
        v.remove_prefix(2);
    unsigned value = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value, 16);
    if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    // Each digit of the short form is doubled: "f80" becomes 0xFF8800. The length is counted after
    // the prefix is gone.
    if (v.size() == 3)
        value = ((value & 0xF00) << 12 | (value & 0xF00) << 8 | (value & 0xF0) << 8 | (value & 0xF0) << 4 |
                 (value & 0xF) << 4 | (value & 0xF));
    else if (v.size() != 6)
        return std::nullopt;
    return Color::rgb(value);
}

// Attributes apply in the order written, and an unknown name or unreadable value leaves the style
// as it was.
void applyFont(const Tag& tag, TextStyle& style) {
    for (const auto& [name, value] : tag.attributes) {
        if (name == "color") {
            if (auto c = parseColor(value)) style.color = *c;
        } else if (name == "size") {
            char* end = nullptr;
            float n = std::strtof(value.c_str(), &end);
            // The second test rejects NaN, which would pass through the clamp unchanged.
            if (end == value.c_str() || !(n == n)) continue;
            // A sign makes the size relative to the current one: at size 12, "+4" gives 16 and
            // "-4" gives 8, since the parsed number carries the sign.
            bool relative = !value.empty() && (value[0] == '+' || value[0] == '-');
            style.size = std::clamp(relative ? style.size + n : n, kMinSize, kMaxSize);
        } else if (name == "bold") {
            std::string v = lower(value);
            // Any other value turns bold off, even inside a <b> tag.
            style.bold = v == "true" || v == "1" || v == "bold";
        } else if (name == "face") {
            if (!value.empty()) style.font = value;
        }
    }
}

/// Adds text to the last run when its style is the same, or starts a run.
void put(std::vector<TextRun>& runs, const TextStyle& style, std::u32string_view text) {
    if (text.empty()) return;
    // Merging here means that neighbouring runs differ in style, even when an ignored tag split
    // the text between them.
    if (runs.empty() || !(runs.back().style == style)) runs.push_back({{}, style});
    runs.back().text += text;
}

} // namespace

Markup Markup::trusted(std::string source) {
    Markup m;
    m.source_ = std::move(source);
    return m;
}

// Replaces the characters that `runs` or `fill` would act on, and quotes, which could end an
// attribute value. With the brace replaced, "{0}" in plain text becomes "&#123;0}", which a later
// `fill` passes over and `runs` shows as "{0}".
Markup Markup::escape(std::string_view plain) {
    std::string out;
    out.reserve(plain.size());
    for (char c : plain) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        case '{':
            out += "&#123;";
            break;
        default:
            out.push_back(c);
        }
    }
    return trusted(std::move(out));
}

// Placeholders count from zero, so "{1} of {0}" puts the second argument first. Inserted text is
// not scanned again, so braces within an argument are not filled. A number with no argument stays
// as written.
Markup Markup::fill(std::initializer_list<MarkupArg> args) const {
    std::string out;
    out.reserve(source_.size());
    const std::string_view s = source_;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == '{') {
            // The window holds three digits and the closing brace; a brace further on is not
            // looked for.
            std::size_t close = s.substr(i + 1, kMaxPlaceholder + 1).find('}');
            if (close != std::string_view::npos && close > 0) {
                close += i + 1;
                std::size_t n = 0;
                auto [end, ec] = std::from_chars(s.data() + i + 1, s.data() + close, n);
                if (ec == std::errc() && end == s.data() + close && n < args.size()) {
                    out += (args.begin() + n)->text();
                    i = close + 1;
                    continue;
                }
            }
        }
        out.push_back(s[i++]);
    }
    return trusted(std::move(out));
}

std::vector<TextRun> Markup::runs(const TextStyle& base) const {
    std::vector<TextRun> runs;
    std::vector<std::pair<std::string, TextStyle>> stack; // open tags and the style before each
    TextStyle style = base;
    const std::string_view s = source_;
    std::string text; // UTF-8 waiting for the current style
    // Has to run before `style` changes, or the waiting text would take the new style. Decoding it
    // in one go joins characters whose bytes were added one by one.
    auto flush = [&] {
        put(runs, style, utf8::decode(text));
        text.clear();
    };
    for (std::size_t i = 0; i < s.size();) {
        char c = s[i];
        if (c == '<') {
            Tag tag;
            std::size_t end = readTag(s, i, tag);
            if (end == std::string_view::npos) {
                text.push_back(c);
                ++i;
                continue;
            }
            flush();
            i = end;
            // A paragraph breaks the line only where it closes; "<p>" itself falls through and
            // vanishes, like other unknown tags.
            if (tag.name == "br" || tag.name == "/br" || tag.name == "/p") {
                put(runs, style, U"\n");
            } else if (tag.name == "b" || tag.name == "font") {
                stack.emplace_back(tag.name, style);
                if (tag.name == "b")
                    style.bold = true;
                else
                    applyFont(tag, style);
            } else if (tag.name == "/b" || tag.name == "/font") {
                std::string open = tag.name.substr(1);
                auto it = std::find_if(stack.rbegin(), stack.rend(), [&](const auto& e) { return e.first == open; });
                if (it != stack.rend()) {
                    // Going back to the style before the nearest matching tag also ends whatever
                    // opened after it. In "<b>x<font size='20'>y</b>z", the z has neither bold nor
                    // size 20, and a later "</font>" finds nothing to close.
                    style = it->second;
                    // A reverse iterator's base lies one element past it, so the step with `next`
                    // makes the matched tag itself go too.
                    stack.erase(std::next(it).base(), stack.end());
                }
            }
            continue;
        }
        if (c == '&') {
            std::size_t semi = s.substr(i + 1, kMaxEntity + 1).find(';');
            if (semi != std::string_view::npos) {
                semi += i + 1;
                if (auto e = entity(s.substr(i + 1, semi - i - 1))) {
                    // The character goes to the output and is not read again, so "&lt;b&gt;" shows
                    // as "<b>" and opens no tag.
                    utf8::append(text, *e);
                    i = semi + 1;
                    continue;
                }
            }
        }
        // Both "\r\n" and a lone '\r' become one line break.
        if (c == '\r') {
            text.push_back('\n');
            i += (i + 1 < s.size() && s[i + 1] == '\n') ? 2 : 1;
            continue;
        }
        text.push_back(c);
        ++i;
    }
    flush();
    return runs;
}

std::string Markup::plainText() const {
    std::u32string all;
    for (const auto& run : runs({})) all += run.text;
    return utf8::encode(all);
}

} // namespace eng
