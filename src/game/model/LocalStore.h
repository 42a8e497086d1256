#pragma once

#include "engine/core/Owner.h"
#include "platform/Store.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// One named store of texts that persists across runs, over the platform's key-value store. Keys
/// named secret go to the system keyring instead and never to the plain store; where there is no
/// keyring they are not remembered at all. Failures to write are ignored: the value is then simply
/// not remembered.
class LocalStore {
public:
    explicit LocalStore(std::string name, std::vector<std::string> secretKeys = {});

    void save(const std::string& key, const std::string& value);
    /// The stored text of a plain key, or nothing. A secret key always gives nothing here.
    [[nodiscard]] std::optional<std::string> load(const std::string& key);
    /// Any key, secret ones included; `done` runs later for a secret key (the keyring may ask the
    /// user), at once otherwise, and not at all once `owner` has gone.
    void load(const eng::Owner& owner, const std::string& key, std::function<void(std::optional<std::string>)> done);
    /// Removes every key of this store, its secrets included.
    void clear();

private:
    [[nodiscard]] bool isSecret(const std::string& key) const;
    platform::Store& store();

    std::string name_;
    std::vector<std::string> secretKeys_;
    std::unique_ptr<platform::Store> store_;
};

} // namespace game
