/*
 * Builds the phone card top-ups and the agent form, whose register and edit variants differ only
 * in the method and call id passed in. The two top-ups share `vendorCode` for the carrier, and all
 * three requests take their captcha members from the header's helpers, so those keys are spelled
 * in one place. None of them reads the current room or game.
 */
#include "game/controller/server/sendDataServer/CashierRequests.h"

namespace game {

// The match is exact and case-sensitive: "VIETTEL" gives "VT", but "Viettel" comes back as it is.
// In that fallback the result views the caller's own text, so it must not outlive the argument.
std::string_view SendPurchaseMoney::vendorCode(std::string_view vendor) {
    return vendor == "VIETTEL" ? "VT" : vendor == "MOBIFONE" ? "MB" : vendor == "VINAPHONE" ? "VP" : vendor;
}

// Serial and card number stay text, which keeps leading zeros that a `Number` would drop. The
// method name is shared with `beginIAP` and `begin`; the call id and `purchase_type` set this form
// apart.
std::string SendPurchaseMoney::c2cPayCard(std::string_view serial, std::string_view cardNumber, std::string_view vendor,
                                          std::string_view captchaId, std::string_view captchaDigits) {
    return request("purchase_money", "137",
                   {{"serial_code", serial},
                    {"card_number", cardNumber},
                    captchaIdMember(captchaId),
                    captchaDigitsMember(captchaDigits),
                    {"vendor", vendorCode(vendor)},
                    {"purchase_type", "c2cPayCard"}});
}

std::string SendLangNgoangPayCard::begin(std::string_view serial, std::string_view cardNumber, std::string_view vendor,
                                         std::string_view captchaId, std::string_view captchaDigits, Number money) {
    return request("loangNgoangPayCard", "176",
                   {{"serial_code", serial},
                    {"card_number", cardNumber},
                    captchaIdMember(captchaId),
                    captchaDigitsMember(captchaDigits),
                    {"vendor", SendPurchaseMoney::vendorCode(vendor)},
                    {"money", money}});
}

std::string agencyRequest(std::string_view method, std::string_view callId, std::string_view bankName,
                          std::string_view accountNumber, std::string_view accountName, std::string_view address,
                          std::string_view captchaId, std::string_view captchaDigits) {
    return request(method, callId,
                   {{"bank_name", bankName},
                    {"bank_account_number", accountNumber},
                    {"bank_account__name", accountName},
                    {"address", address},
                    captchaIdMember(captchaId),
                    captchaDigitsMember(captchaDigits)});
}

} // namespace game
