#pragma once

#include "platform/Store.h"

#include <deque>

namespace platform {

/// A named store in the browser's localStorage, its keys prefixed with the name and "/". Each
/// change is written at once; a browser that refuses storage reads as empty and forgets writes.
class LocalStore final : public Store {
public:
    explicit LocalStore(std::string name) : prefix_(std::move(name) + "/") {}

    [[nodiscard]] std::optional<std::string> get(const std::string& key) const override;
    void set(const std::string& key, const std::string& value) override;
    void remove(const std::string& key) override;
    /// Removes every key of this store, and only those.
    void clear() override;

private:
    std::string prefix_;
};

/// The browser has no keyring: no password is remembered. Answers still arrive from `poll()`,
/// as with a real keyring.
class NoSecretStore final : public SecretStore {
public:
    [[nodiscard]] bool available() const override { return false; }
    void save(const std::string& key, const std::string& secret, std::function<void(bool ok)> done) override;
    void load(const std::string& key, std::function<void(std::optional<std::string>)> done) override;
    void erase(const std::string& key, std::function<void(bool ok)> done) override;
    void poll() override;

private:
    std::deque<std::function<void()>> answers_;
};

} // namespace platform
