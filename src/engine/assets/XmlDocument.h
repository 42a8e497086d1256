#pragma once

#include <rapidxml/rapidxml.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// A parsed XML text with tolerant attribute reading: a missing or malformed attribute gives the fallback.
class XmlDocument {
public:
    using Node = rapidxml::xml_node<>;

    /// False with `error` set when the text is not well-formed XML, or is larger or nested deeper than
    /// any document the client reads.
    bool parse(std::string_view text, std::string& error);
    /// The first element, or null before a successful parse.
    [[nodiscard]] const Node* root() const { return doc_.first_node(); }
    /// The first element named `name` at the top, or null.
    [[nodiscard]] const Node* root(const char* name) const;

    static std::string_view text(const Node* node, const char* attribute);
    static float number(const Node* node, const char* attribute, float fallback = 0);
    static bool flag(const Node* node, const char* attribute);

private:
    std::vector<char> buffer_;
    rapidxml::xml_document<> doc_;
};

} // namespace eng
