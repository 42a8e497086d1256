#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Standard Base64 (RFC 4648, "+" and "/", "=" padding) as the server sends pictures. Line breaks and
/// blanks are skipped; any other character outside the alphabet, or a wrong length, gives none.
std::optional<std::string> decodeBase64(std::string_view text);

} // namespace game
