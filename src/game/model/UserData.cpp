/*
 * Forwards the static calls to one LocalStore that the current context holds, so callers share its
 * contents without passing a store around.
 */
#include "game/model/UserData.h"

#include "engine/core/Context.h"
#include "game/model/LocalStore.h"

namespace game {

namespace {

// Has a default constructor because the context is asked for it by type alone; the list names the
// key kept out of "userdata".
struct UserDataStore : LocalStore {
    UserDataStore() : LocalStore("userdata", {std::string(UserData::PASS_WORK)}) {}
};

LocalStore& userData() { return eng::Context::current().instance<UserDataStore>(); }

} // namespace

void UserData::save(std::string_view key, const std::string& value) { userData().save(std::string(key), value); }

std::optional<std::string> UserData::load(std::string_view key) { return userData().load(std::string(key)); }

void UserData::load(const eng::Owner& owner, std::string_view key,
                    std::function<void(std::optional<std::string>)> done) {
    userData().load(owner, std::string(key), std::move(done));
}

void UserData::clear() { userData().clear(); }

} // namespace game
