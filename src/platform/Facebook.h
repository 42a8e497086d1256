#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// A Facebook user's access token as the device keeps it. Dates are seconds since 1970.
struct FacebookToken {
    std::string userId;
    std::string token;
    std::vector<std::string> granted, declined;
    std::int64_t expires = 0, refreshed = 0;
};

/// The answer of a login: cancelled, failed with an error text, or a token.
struct FacebookLogin {
    bool cancelled = false;
    std::string error;
    std::optional<FacebookToken> token;
    std::vector<std::string> recentlyGranted, recentlyDeclined;
};

/// Facebook login and app events on a phone. Answers arrive on the loop's thread, never inside the
/// call that asked, except where a method says so.
class Facebook {
public:
    virtual ~Facebook() = default;
    /// `initialised` runs once the service is ready.
    virtual void init(const std::string& appId, std::function<void()> initialised) = 0;
    /// The token kept from an earlier login, across runs, whatever its expiry.
    [[nodiscard]] virtual std::optional<FacebookToken> currentToken() const = 0;
    virtual void login(const std::vector<std::string>& readPermissions,
                       std::function<void(const FacebookLogin&)> done) = 0;
    virtual void logout() = 0;
    virtual void logEvent(const std::string& name, double value) = 0;
    virtual void logPurchase(double amount, const std::string& currency) = 0;
    /// The signing key's hash, which the app's Facebook settings list (Android only; else empty).
    [[nodiscard]] virtual std::string keyHash() const = 0;
    [[nodiscard]] virtual bool messengerInstalled() const = 0;
    /// `done` gets an error text, empty when the share went.
    virtual void shareLink(const std::string& url, std::function<void(const std::string& error)> done) = 0;
    /// `done` gets "failed", "cancelled" or "sent" and the service's result as JSON text.
    virtual void gameRequest(const std::string& message,
                             std::function<void(const std::string& outcome, const std::string& result)> done) = 0;
};

} // namespace platform
