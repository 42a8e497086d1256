/*
 * Writes log lines and makes copies of JSON in which secret members are replaced by ***. The
 * masking itself happens in maskInPlace, on a copy made by masked; maskedText and maskedOutcome
 * first parse text into JSON, since secrets inside a string cannot be found by member name. log
 * and debug do not mask, so a caller masks before it logs.
 */
#include "game/log/Console.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

constexpr std::string_view kMask = "***";

/// Members that hold a secret wherever they occur.
constexpr std::array<std::string_view, 16> kSecretKeys = {
    "password",    "old_password", "passwork", "access_token", "token",    "receipt", "sig",           "signature",
    "serial_code", "card_number",  "seri",     "mathe",        "giftcode", "otp",     "captchaDigits", "captchaAnswer",
};

/// A request whose method names a gift code carries it as `code`.
bool isGiftCodeRequest(const eng::Json& object) {
    auto it = object.find("method");
    return it != object.end() && it->is_string() && it->get_ref<const std::string&>() == "use_gift_code";
}

// Walks arrays and objects to any depth. giftCode is handed down, never up, so
// {"method":"use_gift_code","data":{"code":"A1"}} has its inner code masked, while a code in an
// ordinary request stays readable.
void maskInPlace(eng::Json& value, const std::vector<std::string_view>& also, bool giftCode) {
    if (value.is_array()) {
        for (auto& item : value) maskInPlace(item, also, giftCode);
        return;
    }
    if (!value.is_object()) return;
    giftCode = giftCode || isGiftCodeRequest(value);
    for (auto it = value.begin(); it != value.end(); ++it) {
        std::string_view key = it.key();
        bool secret = std::find(kSecretKeys.begin(), kSecretKeys.end(), key) != kSecretKeys.end() ||
                      std::find(also.begin(), also.end(), key) != also.end() || (giftCode && key == "code");
        // A secret is replaced whole, whatever its type, so an object under token is not searched
        // further.
        if (secret)
            it.value() = kMask;
        else
            maskInPlace(it.value(), also, giftCode);
    }
}

} // namespace

void Console::log(std::string_view message) { eng::log(message); }
void Console::debug(std::string_view message) { eng::logDebug(message); }
bool Console::debugging() { return eng::debugLogged(); }

eng::Json Console::masked(const eng::Json& value, const std::vector<std::string_view>& alsoSecret) {
    eng::Json copy = value;
    maskInPlace(copy, alsoSecret, false);
    return copy;
}

std::string Console::maskedText(std::string_view text, const std::vector<std::string_view>& alsoSecret) {
    bool ok = false;
    eng::Json value = eng::parseJson(text, &ok);
    if (!ok) return "<" + std::to_string(text.size()) + " bytes, not JSON>";
    return eng::writeJson(masked(value, alsoSecret));
}

eng::Json Console::maskedOutcome(const eng::Json& outcome, const std::vector<std::string_view>& alsoSecret) {
    eng::Json shown = masked(outcome, alsoSecret);
    const eng::JsonView o(outcome);
    if (!o["data"].isString()) return shown;
    bool parses = false;
    eng::Json body = eng::parseJson(o["data"].str(), &parses);
    // A body that does not parse fails again inside maskedText and leaves only its length, so
    // alsoSecret is not needed there.
    shown["data"] = parses ? masked(body, alsoSecret) : eng::Json(maskedText(o["data"].str()));
    return shown;
}

} // namespace game
