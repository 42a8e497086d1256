#pragma once

#include "engine/core/Owner.h"
#include "platform/Facebook.h"

#include <optional>
#include <string>

namespace game {

/// Facebook on a machine that has none: what `--platform and` and the tests use. A login answers on
/// the next turn of the clock with the outcome set in `next`; a granted login keeps its token as the
/// current one, as the device's service does. Events are only counted.
class LocalFacebook final : public platform::Facebook, public eng::Owner {
public:
    enum class Outcome { Granted, Cancelled, Failed };
    struct Next {
        Outcome outcome = Outcome::Granted;
        std::string userId = "100000000000042";
        std::string error = "network unreachable";
    };

    void init(const std::string& appId, std::function<void()> initialised) override;
    [[nodiscard]] std::optional<platform::FacebookToken> currentToken() const override { return current_; }
    void login(const std::vector<std::string>& readPermissions,
               std::function<void(const platform::FacebookLogin&)> done) override;
    void logout() override { current_.reset(); }
    void logEvent(const std::string& name, double value) override;
    void logPurchase(double amount, const std::string& currency) override;
    [[nodiscard]] std::string keyHash() const override { return "bG9jYWwta2V5LWhhc2g="; }
    [[nodiscard]] bool messengerInstalled() const override { return false; }
    void shareLink(const std::string& url, std::function<void(const std::string& error)> done) override;
    void gameRequest(const std::string& message,
                     std::function<void(const std::string& outcome, const std::string& result)> done) override;

    Next next;
    /// Every event logged, as "name=value".
    std::vector<std::string> events;
    int logins = 0;

private:
    std::optional<platform::FacebookToken> current_;
};

} // namespace game
