#pragma once

#include <string_view>

namespace game {

/// The phone-card vendors as the card requests write them.
struct ConfigVendor {
    static constexpr std::string_view VIETTEL = "VIETTEL";
    static constexpr std::string_view MOBIFONE = "MOBIFONE";
    static constexpr std::string_view VINAPHONE = "VINAPHONE";
    static constexpr std::string_view VTC = "VTC";
};

} // namespace game
