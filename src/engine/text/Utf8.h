#pragma once

#include <string>
#include <string_view>

namespace eng::utf8 {

/// The code point that stands for bytes that are not UTF-8.
inline constexpr char32_t kReplacement = 0xFFFD;

/// Code points of UTF-8 text. Each byte that does not begin a valid sequence, a truncated or
/// overlong sequence, a surrogate and anything past U+10FFFF becomes one U+FFFD; nothing throws.
std::u32string decode(std::string_view text);
/// UTF-8 of code points; an invalid code point is written as U+FFFD.
std::string encode(std::u32string_view text);
void append(std::string& out, char32_t c);
/// The text with every invalid sequence replaced by U+FFFD.
std::string sanitize(std::string_view text);

} // namespace eng::utf8
