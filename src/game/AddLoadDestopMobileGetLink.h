#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace game {

/// The only class that touches the install folder: a path in it as a URL text or as a file path.
class AddLoadDestopMobileGetLink {
public:
    /// The folder that start-up was given; relative paths start from it.
    static void setInstallFolder(std::string folder);
    static std::string addLoad(std::string_view path);
    static std::filesystem::path addPatch(std::string_view path);
};

} // namespace game
