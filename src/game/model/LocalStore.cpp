/*
 * Routes each key to one of two places: plain keys to the store opened under name_, keys listed in
 * secretKeys_ to the system keyring. isSecret makes that choice for save and for both loads, and
 * the plain store is opened on first use.
 */
#include "game/model/LocalStore.h"

#include "game/PlatformServices.h"
#include "game/model/MemoryStore.h"

#include <algorithm>

namespace game {

namespace {

platform::SecretStore* keyring() {
    auto* secrets = PlatformServices::getInstall().secrets;
    return secrets && secrets->available() ? secrets : nullptr;
}

} // namespace

LocalStore::LocalStore(std::string name, std::vector<std::string> secretKeys)
    : name_(std::move(name)), secretKeys_(std::move(secretKeys)) {}

bool LocalStore::isSecret(const std::string& key) const {
    return std::find(secretKeys_.begin(), secretKeys_.end(), key) != secretKeys_.end();
}

platform::Store& LocalStore::store() {
    // Tries the platform's opener once, then falls back to a MemoryStore, so there is a store to
    // return either way and the choice holds for the life of this object.
    if (!store_) {
        auto& open = PlatformServices::getInstall().openStore;
        if (open) store_ = open(name_);
        if (!store_) store_ = std::make_unique<MemoryStore>();
    }
    return *store_;
}

void LocalStore::save(const std::string& key, const std::string& value) {
    if (!isSecret(key)) {
        store().set(key, value);
        return;
    }
    if (auto* secrets = keyring()) secrets->save(key, value, [](bool) {});
}

std::optional<std::string> LocalStore::load(const std::string& key) {
    if (isSecret(key)) return std::nullopt;
    return store().get(key);
}

void LocalStore::load(const eng::Owner& owner, const std::string& key,
                      std::function<void(std::optional<std::string>)> done) {
    if (!isSecret(key)) {
        done(load(key));
        return;
    }
    auto* secrets = keyring();
    if (!secrets) {
        done(std::nullopt);
        return;
    }
    // The keyring may answer after the owner is gone, so the callback holds the owner's token and
    // checks it before calling done.
    secrets->load(key, [token = owner.callbackToken(), done = std::move(done)](std::optional<std::string> value) {
        if (!token.expired()) done(std::move(value));
    });
}

void LocalStore::clear() {
    store().clear();
    if (auto* secrets = keyring())
        for (const auto& key : secretKeys_) secrets->erase(key);
}

} // namespace game
