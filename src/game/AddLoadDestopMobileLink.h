#pragma once

#include "game/AddLoadDestopMobileGetLink.h"

namespace game {

/// What the other classes call for a file of the install folder; it forwards to the one class that
/// touches the file system.
class AddLoadDestopMobileLink {
public:
    static std::string addLoad(std::string_view path) { return AddLoadDestopMobileGetLink::addLoad(path); }
    static std::filesystem::path addPatch(std::string_view path) { return AddLoadDestopMobileGetLink::addPatch(path); }
};

} // namespace game
