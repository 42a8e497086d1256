#pragma once

#include "platform/Store.h"

#include <cstdint>
#include <map>
#include <memory>

namespace platform {

/// The desktop keyring, through libsecret's asynchronous calls only: a locked keyring may put up a
/// prompt, which a synchronous call would wait for with the frame. Answers are dispatched on a
/// main context of this object's own, which `poll()` runs without waiting. Without a keyring
/// service the calls fail, so nothing is remembered, and `available()` turns false.
class LibsecretStore final : public SecretStore {
public:
    LibsecretStore();
    ~LibsecretStore() override;
    LibsecretStore(const LibsecretStore&) = delete;
    LibsecretStore& operator=(const LibsecretStore&) = delete;

    [[nodiscard]] bool available() const override { return available_; }
    void save(const std::string& key, const std::string& secret, std::function<void(bool ok)> done) override;
    void load(const std::string& key, std::function<void(std::optional<std::string>)> done) override;
    void erase(const std::string& key, std::function<void(bool ok)> done) override;
    void poll() override;

private:
    struct Call;
    /// Registers a call whose answer `finish` reads; gives what libsecret hands back with the answer.
    void* begin(std::function<void(void* result)> finish);
    /// Where libsecret's answers land, by way of the callback in the source file.
    friend void answerLibsecretCall(void* result, void* call);
    /// Frees an answer's error, noting whether it said that there is no keyring.
    void noteError(void* error);

    void* context_;     // GMainContext
    void* cancellable_; // GCancellable, cancelled when this store goes
    bool available_ = true;
    std::uint64_t nextCall_ = 1;
    std::map<std::uint64_t, std::unique_ptr<Call>> calls_;
};

} // namespace platform
