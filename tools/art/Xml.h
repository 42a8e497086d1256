#pragma once

#include "ArtError.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace art {

/// One element or text run of an art source, with the line it starts on.
struct XmlNode {
    std::string name;                                            // empty for a text run
    std::vector<std::pair<std::string, std::string>> attributes; // in source order, entities decoded
    std::vector<std::unique_ptr<XmlNode>> children;
    std::string text; // for a text run, entities decoded
    Location where;

    bool isText() const { return name.empty(); }
    const std::string* attribute(const std::string& key) const;
    std::string attributeOr(const std::string& key, const std::string& fallback) const;
    const std::string& require(const std::string& key) const; // throws naming the element's line
};

/// Reads the small XML dialect of the art sources: elements, attributes, text, comments and the five
/// named entities plus numeric ones. No DTD, no processing instructions beyond the XML declaration.
std::unique_ptr<XmlNode> parseXml(const std::string& text, const std::string& file);

/// Reads a file whole; throws when it cannot be read.
std::string readFile(const std::string& path);

/// Escapes text for an attribute value or element content.
std::string escapeXml(const std::string& text);

} // namespace art
