#include "engine/assets/XmlDocument.h"

#include <cmath>
#include <cstdlib>

namespace eng {

bool XmlDocument::parse(std::string_view text, std::string& error) {
    doc_.clear();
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

bool XmlDocument::flag(const Node* node, const char* attribute) {
    const std::string_view v = text(node, attribute);
    return v == "true" || v == "1";
}

} // namespace eng
