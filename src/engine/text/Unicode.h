#pragma once

#include <string>
#include <string_view>

namespace eng::unicode {

/// The capital of a letter, or the character itself: Latin (Vietnamese included), Greek and Cyrillic.
char32_t toUpper(char32_t c);
/// Text in capitals; "ß" becomes "SS". Marks are composed first, so "ê" + U+0301 gives "Ế".
std::u32string toUpper(std::u32string_view text);
std::string toUpper(std::string_view utf8);

/// Whether `c` is a combining mark, drawn over or under the letter before it.
bool isCombining(char32_t c);
/// Whether a combining mark sits below the letter (dot below and its kin) rather than above.
bool isMarkBelow(char32_t c);
/// Whether `c` is a blank at which a line may break.
bool isBlank(char32_t c);

/// Joins each letter and the combining marks after it into one precomposed letter where one exists,
/// as for every Vietnamese letter whatever the order of its marks; marks that no letter takes stay.
std::u32string compose(std::u32string_view text);
std::string compose(std::string_view utf8);

} // namespace eng::unicode
