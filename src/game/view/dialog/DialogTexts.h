#pragma once

#include "engine/text/Markup.h"

#include <string_view>

namespace game {

/// The numbered text `id` of the text table, as the markup it is written in.
eng::Markup numberedText(std::string_view id);
/// `given`, or the numbered text `id` when it is empty.
eng::Markup orNumberedText(const eng::Markup& given, std::string_view id);

} // namespace game
