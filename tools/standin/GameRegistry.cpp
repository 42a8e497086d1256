#include "GameHandler.h"

namespace standin {

namespace {
// Filled while the program starts, by the games' registrations, and read-only after.
std::vector<GameRegistry::Entry>& table() {
    static std::vector<GameRegistry::Entry> entries;
    return entries;
}
} // namespace

void GameRegistry::add(std::string code, Factory make) { table().push_back({std::move(code), std::move(make)}); }

const std::vector<GameRegistry::Entry>& GameRegistry::entries() { return table(); }

} // namespace standin
