/*
 * Parses XML text into a tree of XmlNode by recursive descent, and reads and escapes text. A
 * document is its prolog, one root element and trailing comments. Reading an element and reading
 * its content call each other, so the recursion goes as deep as the elements nest. The parser
 * shares one position in the text, moved through advance(), which also counts the lines that
 * errors report.
 */
#include "Xml.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace art {

// Returns null for a missing attribute, which keeps it apart from one given as an empty string.
// The pointer refers into the node's own list.
const std::string* XmlNode::attribute(const std::string& key) const {
    for (const auto& [k, v] : attributes)
        if (k == key) return &v;
    return nullptr;
}

std::string XmlNode::attributeOr(const std::string& key, const std::string& fallback) const {
    const std::string* value = attribute(key);
    return value ? *value : fallback;
}

const std::string& XmlNode::require(const std::string& key) const {
    const std::string* value = attribute(key);
    if (!value) throw ArtError(where, "<" + name + "> needs the attribute '" + key + "'");
    return *value;
}

namespace {

// Writes one code point as one to four bytes. For 0xE9 the top bits give 0xC0 | 3 = 0xC3 and the
// low six give 0x80 | 0x29 = 0xA9.
void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | code >> 6);
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | code >> 12);
        out += char(0x80 | (code >> 6 & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | code >> 18);
        out += char(0x80 | (code >> 12 & 0x3F));
        out += char(0x80 | (code >> 6 & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// Keeps a reference to the text, which must outlive the parser, and reads one document per object,
// since the position is never reset.
class Parser {
public:
    Parser(const std::string& text, const std::string& path) : src(text), file(path) {}

    std::unique_ptr<XmlNode> document() {
        skipProlog();
        if (peek() != '<') fail("expected the root element");
        auto root = element();
        skipMisc();
        if (pos < src.size()) fail("text after the root element");
        return root;
    }

private:
    const std::string& src;
    std::string file;
    size_t pos = 0;
    int line = 1;

    Location here() const { return {file, line}; }
    [[noreturn]] void fail(const std::string& what) const { throw ArtError(here(), what); }
    // Gives '\0' past the end, so callers can test a character without checking the length first.
    char peek(size_t ahead = 0) const { return pos + ahead < src.size() ? src[pos + ahead] : '\0'; }
    // compare throws when pos exceeds the size; advance() stops at the end, so pos never does.
    bool startsWith(const char* s) const { return src.compare(pos, std::char_traits<char>::length(s), s) == 0; }

    void advance(size_t n = 1) {
        for (size_t i = 0; i < n && pos < src.size(); ++i)
            if (src[pos++] == '\n') ++line;
    }

    void skipSpace() {
        while (pos < src.size() && std::isspace(static_cast<unsigned char>(src[pos]))) advance();
    }

    void skipComment() {
        // The search starts after the four characters of "<!--", so that "<!-->" does not count as
        // a complete comment.
        size_t end = src.find("-->", pos + 4);
        if (end == std::string::npos) fail("unterminated comment");
        advance(end + 3 - pos);
    }

    void skipMisc() {
        for (;;) {
            skipSpace();
            if (startsWith("<!--"))
                skipComment();
            else
                return;
        }
    }

    void skipProlog() {
        skipSpace();
        if (startsWith("<?xml")) {
            size_t end = src.find("?>", pos);
            if (end == std::string::npos) fail("unterminated XML declaration");
            advance(end + 2 - pos);
        }
        skipMisc();
    }

    // Braces count as name characters here, although standard XML names do not allow them.
    static bool nameChar(char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' || c == '.' ||
               c == '{' || c == '}';
    }

    std::string name() {
        size_t start = pos;
        while (nameChar(peek())) advance();
        if (start == pos) fail("expected a name");
        return src.substr(start, pos - start);
    }

    std::string decode(size_t start, size_t end) {
        std::string out;
        for (size_t i = start; i < end; ++i) {
            if (src[i] != '&') {
                out += src[i];
                continue;
            }
            size_t semi = src.find(';', i);
            // The search runs to the end of the file, so a semicolon beyond this range belongs to
            // later text and does not close the entity.
            if (semi == std::string::npos || semi > end) throw ArtError(here(), "unterminated entity");
            std::string entity = src.substr(i + 1, semi - i - 1);
            static const std::pair<const char*, const char*> named[] = {
                {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
            bool known = false;
            for (auto [key, value] : named)
                if (entity == key) out += value, known = true;
            // Handles "&#233;" in base 10 and "&#xE9;" in base 16, which give the same character.
            // A bare "&#;" is too short and ends as an unknown entity.
            if (!known && entity.size() > 1 && entity[0] == '#') {
                bool hex = entity[1] == 'x';
                appendUtf8(out, std::stoul(entity.substr(hex ? 2 : 1), nullptr, hex ? 16 : 10));
                known = true;
            }
            if (!known) throw ArtError(here(), "unknown entity &" + entity + ";");
            // The loop's own increment then steps past the semicolon.
            i = semi;
        }
        return out;
    }

    // Expects to stand on '<' and leaves the position just after the element, including its
    // closing tag.
    std::unique_ptr<XmlNode> element() {
        auto node = std::make_unique<XmlNode>();
        node->where = here();
        advance(); // '<'
        node->name = name();
        for (;;) {
            skipSpace();
            if (peek() == '/' && peek(1) == '>') {
                advance(2);
                return node;
            }
            if (peek() == '>') {
                advance();
                break;
            }
            std::string key = name();
            skipSpace();
            if (peek() != '=') fail("expected '=' after " + key);
            advance();
            skipSpace();
            char quote = peek();
            if (quote != '"' && quote != '\'') fail("expected a quoted value for " + key);
            advance();
            // The value runs to the same kind of quote that opened it, so the other kind may
            // appear inside.
            size_t start = pos;
            while (pos < src.size() && src[pos] != quote) advance();
            if (pos >= src.size()) fail("unterminated value of " + key);
            // Lookups return the first match, so a second value would never be seen.
            if (node->attribute(key)) fail("attribute " + key + " given twice");
            node->attributes.emplace_back(key, decode(start, pos));
            advance();
        }
        content(*node);
        return node;
    }

    // Reads children until the parent's closing tag, which it consumes. If the text ends first,
    // the error names the line where the parent opened.
    void content(XmlNode& parent) {
        for (;;) {
            if (pos >= src.size()) throw ArtError(parent.where, "<" + parent.name + "> is never closed");
            // Comments and closing tags also begin with '<', so they must be tested before the
            // branch that reads a child element.
            if (startsWith("<!--")) {
                skipComment();
            } else if (startsWith("</")) {
                advance(2);
                std::string closing = name();
                if (closing != parent.name)
                    fail("</" + closing + "> closes <" + parent.name + "> of line " +
                         std::to_string(parent.where.line));
                skipSpace();
                if (peek() != '>') fail("expected '>'");
                advance();
                return;
            } else if (peek() == '<') {
                parent.children.push_back(element());
            } else {
                // Whitespace is kept as a run too, and a comment splits text: "a<!--x-->b" gives
                // two runs. The empty name is what marks the node as text.
                auto run = std::make_unique<XmlNode>();
                run->where = here();
                size_t start = pos;
                while (pos < src.size() && src[pos] != '<') advance();
                run->text = decode(start, pos);
                parent.children.push_back(std::move(run));
            }
        }
    }
};

} // namespace

std::unique_ptr<XmlNode> parseXml(const std::string& text, const std::string& file) {
    return Parser(text, file).document();
}

std::string readFile(const std::string& path) {
    // Binary mode keeps line endings as they are in the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ArtError("cannot read " + path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Works in one pass over the input, so the ampersands it adds are not escaped again. Apostrophes
// are left alone, so an attribute holding the result must use double quotes.
std::string escapeXml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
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
        default:
            out += c;
        }
    }
    return out;
}

} // namespace art
