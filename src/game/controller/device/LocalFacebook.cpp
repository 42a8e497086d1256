/*
 * Answers Facebook calls from memory, with no network. Login, sharing and game requests reply
 * through a zero-delay timer, after the calling method has returned, while app events go straight
 * into a list as text. The outcome of a login is read from next at the moment of the call.
 */
#include "game/controller/device/LocalFacebook.h"

#include "engine/core/Context.h"

namespace game {

namespace {
eng::Clock& clock() { return eng::Context::current().clock(); }
} // namespace

void LocalFacebook::init(const std::string&, std::function<void()> initialised) {
    clock().after(*this, 0, std::move(initialised));
}

void LocalFacebook::login(const std::vector<std::string>& readPermissions,
                          std::function<void(const platform::FacebookLogin&)> done) {
    ++logins;
    platform::FacebookLogin answer;
    switch (next.outcome) {
    case Outcome::Cancelled:
        answer.cancelled = true;
        break;
    case Outcome::Failed:
        answer.error = next.error;
        break;
    case Outcome::Granted: {
        // The calendar gives milliseconds and the token holds seconds. The expiry is now plus 60 *
        // 86400 = 5184000 seconds, which is sixty days.
        const auto now = eng::Context::current().calendarNow() / 1000;
        answer.token = platform::FacebookToken{
            next.userId, "local-token-" + next.userId, readPermissions, {}, now + 60 * 86400, now};
        answer.recentlyGranted = readPermissions;
        // The token is current before the callback runs, so a second login that checks
        // currentToken first would find it.
        current_ = answer.token;
        break;
    }
    }
    // The answer is captured by value, so a change to next before the timer fires does not alter
    // it.
    clock().after(*this, 0, [done = std::move(done), answer] { done(answer); });
}

void LocalFacebook::logEvent(const std::string& name, double value) {
    // The cast cuts the fraction: a value of 2.9 is listed as "name=2".
    events.push_back(name + "=" + std::to_string(static_cast<long long>(value)));
}

void LocalFacebook::logPurchase(double amount, const std::string& currency) {
    events.push_back("purchase " + currency + "=" + std::to_string(static_cast<long long>(amount)));
}

void LocalFacebook::shareLink(const std::string&, std::function<void(const std::string& error)> done) {
    clock().after(*this, 0, [done = std::move(done)] { done("no messenger on this machine"); });
}

void LocalFacebook::gameRequest(const std::string&,
                                std::function<void(const std::string& outcome, const std::string& result)> done) {
    clock().after(*this, 0, [done = std::move(done)] { done("cancelled", "{}"); });
}

} // namespace game
