/*
 * Gives the program a key-value store in the browser and a secret store that keeps nothing. The
 * first acts within the call; the second only queues its answers, which `poll()` gives in the
 * order of asking, so no callback runs inside the call that asked.
 */
#include "platform/web/LocalStore.h"

#include "platform/web/Browser.h"

namespace platform {

std::optional<std::string> LocalStore::get(const std::string& key) const {
    // In a store named "ui" the key "size" is looked up as "ui/size".
    return web::takeText(nimbo_web_store_get((prefix_ + key).c_str()));
}

void LocalStore::set(const std::string& key, const std::string& value) {
    nimbo_web_store_set((prefix_ + key).c_str(), value.c_str());
}

void LocalStore::remove(const std::string& key) { nimbo_web_store_remove((prefix_ + key).c_str()); }

void LocalStore::clear() { nimbo_web_store_clear(prefix_.c_str()); }

void NoSecretStore::save(const std::string&, const std::string&, std::function<void(bool)> done) {
    // An empty callback is not queued, because `poll()` calls each entry untested.
    if (done) answers_.push_back([done = std::move(done)] { done(false); });
}

void NoSecretStore::load(const std::string&, std::function<void(std::optional<std::string>)> done) {
    if (done) answers_.push_back([done = std::move(done)] { done(std::nullopt); });
}

void NoSecretStore::erase(const std::string&, std::function<void(bool)> done) {
    // Nothing is ever stored, so there is nothing left to erase.
    if (done) answers_.push_back([done = std::move(done)] { done(true); });
}

void NoSecretStore::poll() {
    // Answers given now may ask again; those wait for the next turn.
    for (std::size_t n = answers_.size(); n > 0 && !answers_.empty(); --n) {
        auto answer = std::move(answers_.front());
        answers_.pop_front();
        answer();
    }
}

} // namespace platform
