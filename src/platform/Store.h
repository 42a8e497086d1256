#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

/// A small named key-value store that persists across runs: a file in the user's data folder on
/// the desktop, localStorage on the web. Each change is written through at once and atomically; a
/// store that cannot be read or is damaged reads as empty, and one that cannot be written keeps its
/// values for this run only.
class Store {
public:
    virtual ~Store() = default;
    [[nodiscard]] virtual std::optional<std::string> get(const std::string& key) const = 0;
    virtual void set(const std::string& key, const std::string& value) = 0;
    virtual void remove(const std::string& key) = 0;
    virtual void clear() = 0;
};

/// The system's keyring for the remembered password. Asynchronous only, since a locked keyring may
/// ask the user: answers arrive from `poll()`, which the loop calls once per turn. `available()` is
/// false where there is no keyring (the web build, or no keyring service), and then nothing is
/// remembered. Secrets are never logged.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    [[nodiscard]] virtual bool available() const = 0;
    virtual void save(const std::string& key, const std::string& secret, std::function<void(bool ok)> done) = 0;
    /// Gives nothing when no secret is stored or the keyring cannot be read.
    virtual void load(const std::string& key, std::function<void(std::optional<std::string>)> done) = 0;
    virtual void erase(const std::string& key, std::function<void(bool ok)> done = {}) = 0;
    virtual void poll() = 0;
};

} // namespace platform
