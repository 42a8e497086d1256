/*
 * Turns an HTML page into a title and a flat list of blocks, in one pass and without building a
 * tree. The parser cuts the page into text and tags; text is decoded into one buffer, and tags
 * that start or end a block file that buffer and set how the next text is treated. Because the
 * buffer is shared, it must be flushed before the state changes. Unknown tags change nothing, so
 * their text runs on in the current block. Picture addresses are not completed here; `resolve`
 * does that from the page's address.
 */
#include "game/view/web/WebPageDocument.h"

#include "engine/text/Utf8.h"

#include <cctype>
#include <cstdlib>
#include <utility>

namespace game {

namespace {

using Block = WebPageDocument::Block;

// Works byte by byte, so positions found in the result also fit the input. The cast is needed
// because `tolower` is undefined for negative values, which UTF-8 bytes can have as plain `char`.
std::string lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

/// Decodes the entities of a run of text and folds its white space into single spaces.
void appendText(std::string& out, std::string_view raw) {
    static constexpr struct {
        std::string_view name, text;
    } kNamed[] = {{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            // Skips white space at the start, after a space and after a line break, so a run of it
            // between two words gives one space.
            if (!out.empty() && out.back() != ' ' && out.back() != '\n') out += ' ';
            continue;
        }
        if (c == '&') {
            const auto end = raw.find(';', i);
            // A semicolon more than 10 bytes away is not taken as the end of an entity, and the
            // ampersand stays as plain text.
            if (end != std::string_view::npos && end - i <= 10) {
                const std::string_view name = raw.substr(i + 1, end - i - 1);
                if (!name.empty() && name[0] == '#') {
                    const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
                    const std::string digits(name.substr(hex ? 2 : 1));
                    char* stop = nullptr;
                    const unsigned long cp = std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
                    // The digits must be used up to the last one: a decimal reference 233 gives é,
                    // while 12z is kept as written.
                    if (!digits.empty() && stop && *stop == 0) {
                        // Zero, surrogates and values above 0x10FFFF become the replacement
                        // character U+FFFD, which keeps the output valid UTF-8.
                        eng::utf8::append(
                            out, cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) ? 0xFFFD : char32_t(cp));
                        i = end;
                        continue;
                    }
                }
                bool known = false;
                for (const auto& n : kNamed)
                    if (n.name == name) {
                        out += n.text;
                        known = true;
                    }
                if (known) {
                    i = end;
                    continue;
                }
            }
        }
        out += c;
    }
}

std::string trimmed(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n')) s.pop_back();
    std::size_t start = 0;
    while (start < s.size() && (s[start] == ' ' || s[start] == '\n')) ++start;
    return s.substr(start);
}

// Finds the name in a lowercased copy but cuts the value from the original, which keeps its case.
// An absent attribute gives an empty string.
std::string attribute(std::string_view tag, std::string_view name) {
    const std::string low = lower(tag);
    std::size_t at = 0;
    while ((at = low.find(name, at)) != std::string::npos) {
        // Requires white space before the name, so a search for `src` passes over `data-src`.
        const bool starts = at == 0 || std::isspace(static_cast<unsigned char>(low[at - 1]));
        std::size_t i = at + name.size();
        while (i < low.size() && low[i] == ' ') ++i;
        if (!starts || i >= low.size() || low[i] != '=') {
            at += name.size();
            continue;
        }
        ++i;
        while (i < low.size() && low[i] == ' ') ++i;
        if (i >= tag.size()) return {};
        const char quote = tag[i];
        std::size_t end;
        if (quote == '"' || quote == '\'') {
            end = tag.find(quote, i + 1);
            ++i;
        } else {
            end = tag.find_first_of(" \t\n>", i);
        }
        // A value without its closing quote runs to the end of the tag.
        if (end == std::string_view::npos) end = tag.size();
        std::string value;
        appendText(value, tag.substr(i, end - i));
        return value;
    }
    return {};
}

/// What the reader is inside while it goes through the page.
struct Reader {
    WebPageDocument doc;
    std::string text;
    Block::Kind kind = Block::Kind::Paragraph;
    // Holds 1 to 6 for a heading and the number of a numbered list item; otherwise 0.
    int level = 0;
    bool inTitle = false;
    std::vector<int> lists; // per open list: the next number, or 0 for a bulleted one
    bool inRow = false, inCell = false, rowHeader = false;
    std::vector<std::string> cells;

    // Files the buffered text as a block of the current kind, or as the title while inside one.
    // Blank text makes no block, so nested block tags leave no empty entries.
    void flush() {
        std::string t = trimmed(std::exchange(text, {}));
        if (inTitle) {
            doc.title = t;
            return;
        }
        if (t.empty()) return;
        Block b;
        b.kind = kind;
        b.level = level;
        b.text = std::move(t);
        doc.blocks.push_back(std::move(b));
    }
    void endCell() {
        if (!inCell) return;
        cells.push_back(trimmed(std::exchange(text, {})));
        inCell = false;
    }
    void endRow() {
        endCell();
        if (!inRow) return;
        inRow = false;
        if (cells.empty()) return;
        Block b;
        b.kind = Block::Kind::TableRow;
        b.cells = std::move(cells);
        b.header = rowHeader;
        // A moved-from vector has no guaranteed content; clearing it lets the next row start
        // empty.
        cells.clear();
        doc.blocks.push_back(std::move(b));
    }
    // Flushes first, so that pending text is filed under the old kind and level.
    void startBlock(Block::Kind k, int l) {
        flush();
        kind = k;
        level = l;
    }
    void tag(std::string_view inner) {
        const bool closing = !inner.empty() && inner[0] == '/';
        std::string_view body = closing ? inner.substr(1) : inner;
        // The name ends at the first byte that is not a letter or digit, so `br/` still reads as
        // `br`.
        std::size_t nameEnd = 0;
        while (nameEnd < body.size() && std::isalnum(static_cast<unsigned char>(body[nameEnd]))) ++nameEnd;
        const std::string name = lower(body.substr(0, nameEnd));
        if (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6') {
            if (closing)
                startBlock(Block::Kind::Paragraph, 0);
            else
                startBlock(Block::Kind::Heading, name[1] - '0');
        } else if (name == "p" || name == "div" || name == "section" || name == "article" || name == "body") {
            startBlock(Block::Kind::Paragraph, 0);
        } else if (name == "br") {
            if (inCell)
                text += ' ';
            else
                text += '\n';
        } else if (name == "ul" || name == "ol") {
            flush();
            if (closing) {
                if (!lists.empty()) lists.pop_back();
            } else {
                // Each open list has its own counter, so an inner list does not disturb the
                // numbering of the outer one.
                lists.push_back(name == "ol" ? 1 : 0);
            }
            kind = Block::Kind::Paragraph;
            level = 0;
        } else if (name == "li") {
            if (closing) return startBlock(Block::Kind::Paragraph, 0);
            int number = 0;
            // The first item of a numbered list takes 1 and leaves 2 for the next one.
            if (!lists.empty() && lists.back() > 0) number = lists.back()++;
            startBlock(Block::Kind::ListItem, number);
        } else if (name == "tr") {
            flush();
            endRow();
            if (!closing) {
                inRow = true;
                rowHeader = false;
            }
        } else if (name == "td" || name == "th") {
            if (!inRow) {
                flush();
                inRow = true;
                rowHeader = false;
            }
            endCell();
            if (!closing) {
                inCell = true;
                // A single `th` makes the whole row a header row.
                rowHeader = rowHeader || name == "th";
            }
        } else if (name == "table") {
            flush();
            endRow();
        } else if (name == "title") {
            // The flag changes only after the flush: at the closing tag it is still set, so the
            // text becomes the title and not a paragraph.
            flush();
            inTitle = !closing;
        } else if (name == "img" && !closing) {
            const std::string src = attribute(body, "src");
            if (src.empty()) return;
            // Files the text before the picture first, to keep the page's order. The kind is
            // unchanged, so text after the picture goes on as the same kind.
            flush();
            Block b;
            b.kind = Block::Kind::Picture;
            b.src = src;
            b.text = attribute(body, "alt");
            doc.blocks.push_back(std::move(b));
        }
    }
};

} // namespace

WebPageDocument WebPageDocument::parse(std::string_view html) {
    Reader r;
    std::size_t i = 0;
    while (i < html.size()) {
        const auto open = html.find('<', i);
        appendText(r.text, html.substr(i, open == std::string_view::npos ? std::string_view::npos : open - i));
        if (open == std::string_view::npos) break;
        if (html.compare(open, 4, "<!--") == 0) {
            const auto end = html.find("-->", open + 4);
            // An unclosed comment takes the rest of the page with it.
            i = end == std::string_view::npos ? html.size() : end + 3;
            continue;
        }
        const auto close = html.find('>', open);
        if (close == std::string_view::npos) break;
        const std::string_view inner = html.substr(open + 1, close - open - 1);
        i = close + 1;
        const std::string name = lower(inner.substr(0, std::min<std::size_t>(inner.size(), 6)));
        // What a script or a style holds is never shown.
        for (std::string_view skipped : {"script", "style"})
            if (name.starts_with(skipped)) {
                const auto end = lower(html.substr(i)).find("</" + std::string(skipped));
                // Goes on at the closing tag itself, which the reader ignores as unknown. Without
                // one, the rest of the page is skipped.
                i = end == std::string::npos ? html.size() : i + end;
            }
        if (!inner.empty() && (inner[0] == '!' || inner[0] == '?')) continue;
        r.tag(inner);
    }
    // A page that ends without closing tags still yields its last text and the cells already
    // finished.
    r.flush();
    r.endRow();
    // A member of a local object is not moved implicitly; without `std::move` the blocks would be
    // copied.
    return std::move(r.doc);
}

std::string WebPageDocument::resolve(std::string_view pageUrl, std::string_view src) {
    const std::string low = lower(src.substr(0, 8));
    if (low.starts_with("http://") || low.starts_with("https://")) return std::string(src);
    // A colon before the first slash marks another scheme, such as `data:`, and gives an empty
    // result. A later colon can belong to a port or a path.
    if (src.find(':') != std::string_view::npos && src.find(':') < src.find('/')) return {};
    const auto scheme = pageUrl.find("://");
    if (scheme == std::string_view::npos) return {};
    const auto hostEnd = pageUrl.find('/', scheme + 3);
    const std::string_view origin = pageUrl.substr(0, hostEnd);
    // Tested before the single slash, which would match too and append the host to the page's
    // origin as a path.
    if (src.starts_with("//")) return std::string(pageUrl.substr(0, scheme + 1)) + std::string(src);
    if (src.starts_with("/")) return std::string(origin) + std::string(src);
    std::string_view base = hostEnd == std::string_view::npos ? std::string_view() : pageUrl.substr(hostEnd);
    // Cuts the query and fragment first, since they may hold slashes. For the page path
    // `/a/b?x=/y` the directory is `/a/`, so `c.png` becomes `/a/c.png` on that host.
    base = base.substr(0, base.find_first_of("?#"));
    const auto slash = base.rfind('/');
    const std::string dir = slash == std::string_view::npos ? "/" : std::string(base.substr(0, slash + 1));
    return std::string(origin) + dir + std::string(src);
}

} // namespace game
