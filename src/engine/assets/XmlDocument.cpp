#include "engine/assets/XmlDocument.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace eng {

namespace {

/// Deeper and larger than any document the client reads (its largest is some kilobytes): the parser
/// recurses once for each level, and its tree takes twenty or more times the bytes of the text.
constexpr int kMaxDepth = 256;
constexpr std::size_t kMaxBytes = 4u << 20;

bool space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool nameChar(char c) { return c != '\0' && !space(c) && c != '/' && c != '>' && c != '?'; }
bool attributeNameChar(char c) { return nameChar(c) && c != '<' && c != '=' && c != '!'; }

/// Whether no element of `text` lies deeper than `limit`, read as the parser reads it: markup within
/// a comment, a character section, a processing instruction, a document type or a quoted value opens
/// and closes nothing. Where the parser would stop at malformed markup, this stops too.
bool nestedWithin(std::string_view text, int limit) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    int depth = 0;
    auto at = [&](std::string_view s) { return text.substr(i, s.size()) == s; };
    auto skipPast = [&](std::string_view end) {
        const std::size_t found = text.find(end, i);
        i = found == std::string_view::npos ? n : found + end.size();
    };
    auto skipSpace = [&] {
        while (i < n && space(text[i])) ++i;
    };
    while ((i = text.find('<', i)) != std::string_view::npos) {
        ++i;
        if (at("/")) {
            depth = std::max(0, depth - 1);
            skipPast(">");
        } else if (at("?")) {
            ++i;
            skipPast("?>");
        } else if (at("!--")) {
            i += 3;
            skipPast("-->");
        } else if (at("![CDATA[")) {
            i += 8;
            skipPast("]]>");
        } else if (at("!DOCTYPE") && i + 8 < n && space(text[i + 8])) {
            // Up to the first > outside brackets, which nest.
            for (int brackets = 0; i < n && (brackets > 0 || text[i] != '>'); ++i)
                brackets += text[i] == '[' ? 1 : text[i] == ']' && brackets > 0 ? -1 : 0;
            ++i;
        } else if (at("!")) {
            skipPast(">");
        } else {
            if (++depth > limit) return false;
            const std::size_t name = i;
            while (i < n && nameChar(text[i])) ++i;
            if (i == name) return true;
            skipSpace();
            while (i < n && attributeNameChar(text[i])) {
                while (i < n && attributeNameChar(text[i])) ++i;
                skipSpace();
                if (!at("=")) return true;
                ++i;
                skipSpace();
                if (!at("\"") && !at("'")) return true;
                const char quote = text[i++];
                skipPast(std::string_view(&quote, 1));
                skipSpace();
            }
            if (at("/>"))
                --depth, i += 2;
            else if (at(">"))
                ++i;
            else
                return true;
        }
    }
    return true;
}

} // namespace

bool XmlDocument::parse(std::string_view text, std::string& error) {
    doc_.clear();
    if (text.size() > kMaxBytes) {
        error = "XML of " + std::to_string(text.size()) + " bytes is too large";
        return false;
    }
    if (!nestedWithin(text, kMaxDepth)) {
        error = "XML nested too deeply";
        return false;
    }
    buffer_.assign(text.begin(), text.end());
    buffer_.push_back('\0');
    try {
        doc_.parse<rapidxml::parse_default>(buffer_.data());
    } catch (const rapidxml::parse_error& e) {
        doc_.clear();
        error = std::string("malformed XML: ") + e.what();
        return false;
    }
    if (!root()) {
        error = "XML without an element";
        return false;
    }
    return true;
}

std::string_view XmlDocument::text(const Node* node, const char* attribute) {
    const auto* a = node ? node->first_attribute(attribute) : nullptr;
    return a ? std::string_view(a->value(), a->value_size()) : std::string_view();
}

float XmlDocument::number(const Node* node, const char* attribute, float fallback) {
    const auto* a = node ? node->first_attribute(attribute) : nullptr;
    if (!a || a->value_size() == 0) return fallback;
    char* end = nullptr;
    const float v = std::strtof(a->value(), &end);
    return end == a->value() + a->value_size() && std::isfinite(v) ? v : fallback;
}

const XmlDocument::Node* XmlDocument::root(const char* name) const {
    const Node* node = root();
    return node && std::strcmp(node->name(), name) != 0 ? node->next_sibling(name) : node;
}

bool XmlDocument::flag(const Node* node, const char* attribute) {
    const std::string_view v = text(node, attribute);
    return v == "true" || v == "1";
}

} // namespace eng
