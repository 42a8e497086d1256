/*
 * Turns the device's Facebook login into two events that the rest of the client can listen to. A
 * login ends in complete, which dispatches the user's id and token, or in fail, which shows the
 * message and dispatches LOGIN_ERROR. The service pointer may be null; login then fails, and the
 * other calls do nothing beyond a log line at most. Listeners must be in place before login is
 * called, because both endings can happen inside that call.
 */
#include "game/controller/device/LoginFbMobile.h"

#include "engine/text/Markup.h"
#include "game/Config/ConfigFlatform.h"
#include "game/PlatformServices.h"
#include "game/log/Console.h"
#include "game/model/MainData.h"
#include "game/model/Settings.h"
#include "game/view/ControllDialog.h"

#include <ctime>

namespace game {

namespace {

const std::vector<std::string> kReadPermissions = {"public_profile", "user_friends", "email"};
constexpr std::string_view kCancelled = "login canceled by user";

std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : ",") + item;
    return out;
}

// Formats seconds since the epoch in the device's own time zone, for the log. The result has 19
// characters for a four-digit year, so it fits the buffer with its terminator.
std::string localDate(std::int64_t seconds) {
    const std::time_t at = static_cast<std::time_t>(seconds);
    std::tm parts{};
    localtime_r(&at, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

} // namespace

LoginFbMobile::LoginFbMobile() : sdk_(PlatformServices::getInstall().facebook) {
    if (!sdk_) {
        Console::log("no Facebook service on this device");
        return;
    }
    // The callback captures nothing of this object, so it may arrive at any later time.
    sdk_->init(MainData::getInstall().FB_APP_ID, [] { Console::log("onAneInit"); });
    if (MainData::getInstall().flatform == ConfigFlatform::AND) Console::log("hash key = " + sdk_->keyHash());
}

void LoginFbMobile::login() {
    if (!sdk_) return fail("Facebook is not available on this device");
    // A token that the device still holds skips the login dialog, and complete runs before this
    // method returns.
    if (auto token = sdk_->currentToken()) {
        _accessToken = std::move(token);
        return complete();
    }
    // The device answers later, perhaps after this bridge has gone with the client's context.
    sdk_->login(kReadPermissions, [this, alive = callbackToken()](const platform::FacebookLogin& answer) {
        if (!alive.expired()) onLogin(answer);
    });
}

void LoginFbMobile::onLogin(const platform::FacebookLogin& answer) {
    // The error is tested before the cancellation, so an answer that carries both is reported with
    // its error text.
    if (!answer.error.empty()) {
        Console::log("login error: " + answer.error);
        return fail(answer.error);
    }
    // An answer with no error and no token is treated as a cancellation too; past this point the
    // token is present, which the lines below rely on.
    if (answer.cancelled || !answer.token) {
        Console::log(kCancelled);
        return fail(std::string(kCancelled));
    }
    _accessToken = answer.token;
    // The token text itself never goes to the log.
    Console::log("recently declined: " + joined(answer.recentlyDeclined));
    Console::log("recently granted: " + joined(answer.recentlyGranted));
    Console::log("user id: " + _accessToken->userId);
    Console::log("declined: " + joined(_accessToken->declined) + ", granted: " + joined(_accessToken->granted));
    Console::log("expires: " + localDate(_accessToken->expires) + ", refreshed: " + localDate(_accessToken->refreshed));
    complete();
}

void LoginFbMobile::complete() {
    // Reads the optional without a test, so _accessToken must be set first, as both callers do.
    // For the user id "42" the username becomes "FB_42".
    const auto& token = *_accessToken;
    dispatch(LOGIN_COMPLETE,
             {{"username", "FB_" + token.userId}, {"user_id", token.userId}, {"access_token", token.token}});
}

void LoginFbMobile::fail(const std::string& message) {
    // The message can come from the service and the dialog takes markup, so it is escaped to show
    // as plain text.
    ControllDialog::getInstall().addMessErr(eng::Markup::escape(message));
    dispatch(LOGIN_ERROR);
}

void LoginFbMobile::logEvent(const std::string& name, double value) {
    if (sdk_) sdk_->logEvent(name, value);
}

void LoginFbMobile::logout() {
    // The next login asks the service for its token again, so it is the service's session that
    // decides, not the copy in _accessToken.
    if (sdk_) sdk_->logout();
}

void LoginFbMobile::logPurchase(double amount) {
    if (sdk_) sdk_->logPurchase(amount, "VND");
}

void LoginFbMobile::shareMessenger() {
    // The null test comes first, so a device without the service gets the same log line as one
    // without the app.
    if (!sdk_ || !sdk_->messengerInstalled()) return Console::log("The messenger app is not installed on your device.");
    Console::log("sharing via messenger app, please wait...");
    sdk_->shareLink(Settings::getInstall().storeShareLink, [](const std::string& error) {
        // An empty error text means success, which is not logged.
        if (!error.empty()) Console::log("messenger share failed: " + error);
    });
}

void LoginFbMobile::sendRequestGame() {
    if (!sdk_) return;
    sdk_->gameRequest("Vào chơi game nào", [](const std::string& outcome, const std::string& result) {
        Console::log("game request " + outcome + ": " + result);
    });
}

} // namespace game
