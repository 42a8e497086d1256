#include "game/controller/server/sendDataServer/CashierRequests.h"

namespace game {

std::string SendPurchaseMoney::c2cPayCard(std::string_view serial, std::string_view cardNumber, std::string_view vendor,
                                          std::string_view captchaId, std::string_view captchaDigits) {
    std::string_view shortVendor = vendor == "VIETTEL"     ? "VT"
                                   : vendor == "MOBIFONE"  ? "MB"
                                   : vendor == "VINAPHONE" ? "VP"
                                                           : vendor;
    return request("purchase_money", "137",
                   {{"serial_code", serial},
                    {"card_number", cardNumber},
                    captchaIdMember(captchaId),
                    captchaDigitsMember(captchaDigits),
                    {"vendor", shortVendor},
                    {"purchase_type", "c2cPayCard"}});
}

} // namespace game
