#pragma once

#include "engine/core/Context.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Owner.h"
#include "platform/Facebook.h"

#include <optional>
#include <string_view>

namespace game {

/// The one way to the phone's Facebook: login and app events. Made on the phones only, at start.
/// Callers listen to LOGIN_COMPLETE {username: "FB_" + user id, user_id, access_token} and
/// LOGIN_ERROR before they call `login`. Without a Facebook service every login fails.
class LoginFbMobile final : public eng::EventDispatcher, public eng::Owner {
public:
    static constexpr std::string_view LOGIN_COMPLETE = "login_complete";
    static constexpr std::string_view LOGIN_ERROR = "login_error";

    LoginFbMobile();
    static LoginFbMobile& getInstall() { return eng::Context::current().instance<LoginFbMobile>(); }

    /// With a token kept by the device, dispatches LOGIN_COMPLETE before it returns; otherwise asks.
    void login();
    void logEvent(const std::string& name, double value = -1);
    void logout();
    void logPurchase(double amount = -1);
    void shareMessenger();
    void sendRequestGame();

private:
    void onLogin(const platform::FacebookLogin& answer);
    void complete();
    void fail(const std::string& message);

    platform::Facebook* sdk_;
    std::optional<platform::FacebookToken> _accessToken;
};

} // namespace game
