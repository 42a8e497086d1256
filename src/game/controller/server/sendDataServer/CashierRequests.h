#pragma once

#include "game/controller/server/sendDataServer/Request.h"

namespace game {

// Requests of the cashier: top-ups, gift codes, prize exchange, the shop, VIZ trading and the captcha
// that guards several of them.

/// The members that carry a captcha answer.
inline std::pair<std::string_view, eng::Json> captchaIdMember(std::string_view id) { return {"captchaId", id}; }
inline std::pair<std::string_view, eng::Json> captchaDigitsMember(std::string_view digits) {
    return {"captchaDigits", digits};
}

struct SendPurchaseMoney {
    /// A store purchase: the receipt goes as JSON text, its own `signature` as `sig`.
    static std::string beginIAP(std::string_view purchaseType, const eng::Json& receipt, std::string_view pubkey) {
        return request("purchase_money", "36",
                       {{"purchase_type", purchaseType},
                        {"receipt", eng::writeJson(receipt)},
                        {"pubkey", pubkey},
                        {"sig", eng::JsonView(receipt)["signature"].str()}});
    }
    static std::string begin(std::string_view serial, std::string_view cardNumber, std::string_view vendor) {
        return request(
            "purchase_money", "36",
            {{"serial_code", serial}, {"card_number", cardNumber}, {"vendor", vendor}, {"purchase_type", "paybnb"}});
    }
    /// A carrier's wire code: "VT", "MB" and "VP" for Viettel, Mobifone and Vinaphone, any other unchanged.
    static std::string_view vendorCode(std::string_view vendor);
    /// A phone card with a captcha; the carrier goes out shortened (VT, MB, VP).
    static std::string c2cPayCard(std::string_view serial, std::string_view cardNumber, std::string_view vendor,
                                  std::string_view captchaId, std::string_view captchaDigits);
    static std::string beginTest(std::string_view serial, std::string_view cardNumber, std::string_view vendor) {
        return request(
            "purchase_test_money_by_card", "110",
            {{"serial_code", serial}, {"card_number", cardNumber}, {"vendor", vendor}, {"purchase_type", "paybnb"}});
    }
};

struct SendPurchaseTestMoney {
    static std::string begin(Number amount) { return request("purchase_test_money", "37", {{"chip", amount}}); }
};

struct SendPurchaseMoneyStep2 {
    static std::string begin(std::string_view transactionId, std::string_view captchaAnswer) {
        return request("purchase_money_step2", "177",
                       {{"id_giaodich", transactionId}, {"captchaAnswer", captchaAnswer}});
    }
};

struct SendPurchaseMoneyNewCaptcha {
    static std::string begin(std::string_view transactionId) {
        return request("purchase_money_new_captcha", "178", {{"id_giaodich", transactionId}});
    }
};

/// A Viettel card of a chosen value, which the server may hold for a second step (its transaction's
/// own captcha): the card's fields as for `c2cPayCard`, and the value.
struct SendLangNgoangPayCard {
    static std::string begin(std::string_view serial, std::string_view cardNumber, std::string_view vendor,
                             std::string_view captchaId, std::string_view captchaDigits, Number money);
};

/// A bank payment through the outside gateway: the amount in đồng and the bank as listed.
struct SendPurchasePayTrust88Bank {
    static std::string begin(Number amount, std::string_view bankCode) {
        return request("purchase_pay_trust_88bank", "169", {{"amount", amount}, {"bank_code", bankCode}});
    }
};

struct SendUseGiftCode {
    static std::string begin(std::string_view code) { return request("use_gift_code", "111", {{"code", code}}); }
};

struct SendCashOutCard {
    static std::string begin(std::string_view carrier, Number faceValue) {
        return request("cash_out_card", "104", {{"card_type", carrier}, {"value", faceValue}});
    }
};

struct SendBuyShopItem {
    static std::string begin(Whole itemId, std::string_view name, std::string_view phone, std::string_view address) {
        return request("BuyShopItem", "162",
                       {{"item_id", itemId}, {"buyer_name", name}, {"buyer_phone", phone}, {"buyer_address", address}});
    }
};

/// Registering or editing an agent: the bank details and a captcha answer.
std::string agencyRequest(std::string_view method, std::string_view callId, std::string_view bankName,
                          std::string_view accountNumber, std::string_view accountName, std::string_view address,
                          std::string_view captchaId, std::string_view captchaDigits);

struct SendRegisterAgency {
    static std::string begin(std::string_view bankName, std::string_view accountNumber, std::string_view accountName,
                             std::string_view address, std::string_view captchaId, std::string_view captchaDigits) {
        return agencyRequest("RegisterAgency", "170", bankName, accountNumber, accountName, address, captchaId,
                             captchaDigits);
    }
};

struct SendEditAgency {
    static std::string begin(std::string_view bankName, std::string_view accountNumber, std::string_view accountName,
                             std::string_view address, std::string_view captchaId, std::string_view captchaDigits) {
        return agencyRequest("EditAgency", "171", bankName, accountNumber, accountName, address, captchaId,
                             captchaDigits);
    }
};

struct SendGetSellers {
    static std::string begin() { return request("GetSellers", "128"); }
};

struct SendGetBuyers {
    static std::string begin() { return request("GetBuyers", "129"); }
};

/// The agents who sell VIZ (`isSeller` true) or buy it.
struct SendGetAgencies {
    static std::string begin(bool seller) { return request("GetAgencies", "173", {{"isSeller", seller}}); }
};

struct SendAgencyTransferList {
    static std::string begin(bool selling, bool showChecked, Number limit, Number offset) {
        return request(
            "AgencyTransferList", "174",
            {{"isSelling", selling}, {"showCheckedTrans", showChecked}, {"limit", limit}, {"offset", offset}});
    }
};

struct SendTransferMoney {
    static std::string begin(Number recipient, Number amount, std::string_view note, std::string_view captchaId,
                             std::string_view captchaDigits) {
        return request("TransferMoney", "136",
                       {{"targetPlayerId", recipient},
                        {"moneyAmount", amount},
                        {"note", note},
                        captchaIdMember(captchaId),
                        captchaDigitsMember(captchaDigits)});
    }
};

struct SendMsgToPlayerId {
    static std::string begin(Number recipient, std::string_view title, std::string_view content,
                             std::string_view captchaId, std::string_view captchaDigits) {
        return request("SendMsgToPlayerId", "135",
                       {{"targetId", recipient},
                        {"msgTitle", title},
                        {"msgContent", content},
                        captchaIdMember(captchaId),
                        captchaDigitsMember(captchaDigits)});
    }
};

struct SendCreateCaptcha {
    static std::string begin() { return request("createCaptcha", "139"); }
};

} // namespace game
