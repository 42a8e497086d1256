/*
 * Looks up one key in a page query by cutting the text at each "&" and testing pairs from left to
 * right; the first match wins.
 */
#include "platform/Page.h"

namespace platform {

std::string queryValue(std::string_view query, std::string_view key) {
    if (query.starts_with('?')) query.remove_prefix(1);
    while (!query.empty()) {
        const std::size_t end = query.find('&');
        std::string_view pair = query.substr(0, end);
        // The "=" check stops key "n" from matching "name=x".
        if (pair.size() > key.size() && pair.starts_with(key) && pair[key.size()] == '=') {
            std::string_view value = pair.substr(key.size() + 1);
            return std::string(value.substr(0, value.find('=')));
        }
        if (end == std::string_view::npos) break;
        query.remove_prefix(end + 1);
    }
    return {};
}

} // namespace platform
