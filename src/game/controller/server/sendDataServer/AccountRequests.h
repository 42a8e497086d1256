/*
 * Builds the texts of account, inbox, payment and event requests. Each `begin` gives `request` a
 * method name, a number written as text and, where needed, the arguments, and returns the finished
 * string. Nothing is sent here: the caller passes the string on to the link. The only outside
 * state used is the current player's id, which some requests add through a shared helper.
 */
#pragma once

#include "game/controller/server/sendDataServer/Request.h"
#include "game/model/MainData.h"

namespace game {

// Requests of the inbox, the chat with the operators, the account and the promotional events.

inline std::pair<std::string_view, eng::Json> ownPlayer() {
    // The id is read when the request is built, so the player must be logged in by then; closing
    // the link replaces the player with a blank one.
    return {"player_id", MainData::getInstall().player().player_id};
}

struct SendGetInboxMessages {
    static std::string begin(Number offset, Number limit) {
        return request("get_inbox_messages", "12", {{"offset", offset}, {"limit", limit}});
    }
};

struct SendGetInboxMessagesByType {
    static std::string begin(Number offset, Number limit, std::string_view type) {
        // The type travels under the key `msgType`, not under the parameter's name.
        return request("get_inbox_messages_by_type", "163", {{"offset", offset}, {"limit", limit}, {"msgType", type}});
    }
};

struct SendMarkReadInbox1Message {
    static std::string begin(Whole messageId) {
        return request("mark_read_inbox_1_message", "95", {{"msgId", messageId}});
    }
};

struct SendDeleteInbox1Message {
    static std::string begin(Whole messageId) {
        return request("delete_inbox_1_message", "181", {{"msgId", messageId}});
    }
};

struct SendGetMsgsForUser {
    static std::string begin(Number offset, Number limit) {
        // This request names the player in its arguments, while the inbox requests above send only
        // the message or page they want.
        return request("GetMsgsForUser", "133", {ownPlayer(), {"offset", offset}, {"limit", limit}});
    }
};

struct SendUserSendMsgToAdmin {
    static std::string begin(std::string_view message) {
        return request("UserSendMsgToAdmin", "134", {ownPlayer(), {"message", message}});
    }
};

struct SendUpdateAvatar {
    static std::string begin(std::string_view avatar) {
        return request("update_avatar", "11", {{"avatar_url", avatar}});
    }
};

struct SendUpdatePassword {
    static std::string begin(std::string_view password, std::string_view oldPassword) {
        // The new password comes first and the old one second. Both are plain text views, so
        // swapped arguments compile without a complaint.
        return request("update_password", "8", {{"password", password}, {"old_password", oldPassword}});
    }
};

struct SendHkRegisterVerifyPhoneNumber {
    static std::string begin(std::string_view phone) {
        return request("hk_register_verify_phone_number", "103", {{"phone", phone}});
    }
};

struct SendHkRegisterChangePhoneNumber {
    static std::string begin(std::string_view phone) {
        // The key is `new_phone` here, but `phone` in the verifying request above.
        return request("hk_register_change_phone_number", "106", {{"new_phone", phone}});
    }
};

struct SendLogout {
    // Only builds the text. The link stays open and the login flag stays set until other code
    // changes them.
    static std::string begin() { return request("logout", "101"); }
};

struct SendGetPurchaseHistory {
    static std::string begin(Number offset, Number limit) {
        return request("get_purchase_history", "43", {{"offset", offset}, {"limit", limit}});
    }
};

struct SendGetPaymentHistory {
    static std::string begin(Number offset, Number limit) {
        return request("get_payment_history", "44", {{"offset", offset}, {"limit", limit}});
    }
};

struct SendExchangeChargingBonus {
    static std::string begin(std::string_view captchaId, std::string_view captchaDigits) {
        // Both parts are text of the same type, so the order counts: first the id of the captcha,
        // then the digits typed for it.
        return request("exchange_charging_bonus", "164", {{"captchaId", captchaId}, {"captchaDigits", captchaDigits}});
    }
};

/// The event names of the leaderboard requests.
struct EventNames {
    // The names are inherited by the two leaderboard requests, so a caller can write them as
    // members of the request that it builds.
    static constexpr std::string_view EVENT_CHARGING_MONEY = "EVENT_CHARGING_MONEY";
    static constexpr std::string_view EVENT_EARNING_MONEY = "EVENT_EARNING_MONEY";
    static constexpr std::string_view EVENT_EARNING_TEST_MONEY = "EVENT_EARNING_TEST_MONEY";
};

struct SendEventGetPosAndValue : EventNames {
    static std::string begin(std::string_view eventName) {
        return request("EventTopGetPosAndValue", "141", {{"eventName", eventName}});
    }
};

struct SendEventGetLeaderBoard : EventNames {
    static std::string begin(std::string_view eventName) {
        return request("EventTopGetLeaderBoard", "142", {{"eventName", eventName}});
    }
};

struct SendEventCollectingPiecesInfo {
    static std::string begin(std::string_view eventName = "") {
        // The `eventName` member is part of the request even when the caller leaves the argument
        // out; the default is sent then.
        return request("EventCollectingPiecesInfo", "143", {{"eventName", eventName}});
    }
    /// The event of the Radavu Zidor pieces for a stake per line.
    static std::string slotacpEvent(std::int64_t moneyPerLine) {
        // A stake of 100 gives "EVENT_HOURLY_SLOTACP_100". The number is appended as it is, with
        // no check that such an event exists.
        return "EVENT_HOURLY_SLOTACP_" + std::to_string(moneyPerLine);
    }
};

} // namespace game
