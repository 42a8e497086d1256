#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

/// A small key-value store that persists across runs: a file in the user's data folder on the
/// desktop, localStorage on the web. Written atomically; a damaged store reads as empty.
class Store {
public:
    virtual ~Store() = default;
    [[nodiscard]] virtual std::optional<std::string> get(const std::string& key) const = 0;
    virtual void set(const std::string& key, const std::string& value) = 0;
    virtual void remove(const std::string& key) = 0;
};

/// The system's keyring for the remembered password. Asynchronous, since a locked keyring may ask
/// the user; answers arrive from the loop's turns. `available()` is false where there is none (the
/// web build, or no keyring service), and then nothing is remembered.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    [[nodiscard]] virtual bool available() const = 0;
    virtual void save(const std::string& key, const std::string& secret, std::function<void(bool ok)> done) = 0;
    /// Gives nothing when no secret is stored or the keyring cannot be read.
    virtual void load(const std::string& key, std::function<void(std::optional<std::string>)> done) = 0;
    virtual void erase(const std::string& key) = 0;
};

} // namespace platform
