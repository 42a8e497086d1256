#pragma once

#include "engine/ui/Button.h"

#include <cstdint>
#include <string_view>

namespace game {

/// A tab of the Ror Ere popups: the `normal` picture while it can be chosen, the `chosen` one while
/// it is the chosen tab, which is the disabled one; a caption of `size` and `color` across it, after
/// the icon when one is given.
eng::Ref<eng::Button> makeVevIdoTab(std::string_view normal, std::string_view chosen, float width, float height,
                                    std::string_view caption, float size, std::uint32_t color,
                                    eng::Ref<eng::Node> icon = {});

/// Makes `chosen` the chosen tab of `tabs`: it is disabled, the others are enabled.
void chooseVevIdoTab(std::initializer_list<eng::Button*> tabs, const eng::Button* chosen);

} // namespace game
