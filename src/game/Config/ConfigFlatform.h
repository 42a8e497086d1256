#pragma once

#include <string_view>

namespace game {

/// The platforms that start-up tells apart.
struct ConfigFlatform {
    static constexpr std::string_view WEB = "web";
    static constexpr std::string_view WEB_FB = "web_fb";
    static constexpr std::string_view AND = "and";
    static constexpr std::string_view IOS = "ios";
    static constexpr std::string_view DESTOP = "desktop";
};

} // namespace game
