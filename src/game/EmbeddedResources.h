#pragma once

#include <string_view>

namespace game {

/// The text table of resources/Language.json, compiled into the program.
std::string_view embeddedLanguageJson();

} // namespace game
