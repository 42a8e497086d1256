/*
 * Joins relative paths to one shared install folder, held in the current engine context and "."
 * until start-up sets it. `addLoad` is just the text form of `addPatch`.
 */
#include "game/AddLoadDestopMobileGetLink.h"

#include "engine/core/Context.h"

namespace game {

namespace {
struct InstallFolder {
    std::string path = ".";
};
} // namespace

void AddLoadDestopMobileGetLink::setInstallFolder(std::string folder) {
    eng::Context::current().instance<InstallFolder>().path = std::move(folder);
}

std::string AddLoadDestopMobileGetLink::addLoad(std::string_view path) { return addPatch(path).string(); }

std::filesystem::path AddLoadDestopMobileGetLink::addPatch(std::string_view path) {
    // With the folder "data", "a.png" gives "data/a.png".
    return std::filesystem::path(eng::Context::current().instance<InstallFolder>().path) / std::string(path);
}

} // namespace game
