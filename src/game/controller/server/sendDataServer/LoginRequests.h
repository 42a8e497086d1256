/*
 * Builds the login requests and a few queries about the player, room and game. The three login
 * forms each list their own members and pass them to `authRequest`, which adds the fields common
 * to all and wraps the result as one "auth" call, so the server can tell the forms apart by
 * `type`. Device, partner and token values are read from the `MainData` singleton at build time
 * and must be filled in before a builder is called.
 */
#pragma once

#include "game/controller/server/sendDataServer/Request.h"
#include "game/model/DynamicLinkDataObject.h"
#include "game/model/MainData.h"

namespace game {

// Requests of the login road. Each builder returns the request text; the caller sends it.

/// The auth request: `members`, then the partner, the platform and the two flags of every form.
inline std::string authRequest(Members members) {
    // The common fields are written after the caller's members, so they win if a form passes the
    // same key, for example its own `partner`. The finished object goes to `request` as the base,
    // with no further members.
    eng::Json data = eng::Json::object();
    for (const auto& [key, value] : members) data[std::string(key)] = value;
    const MainData& md = MainData::getInstall();
    data["partner"] = md.partnerId;
    data["flatform"] = md.flatform;
    data["isDeepLink"] = DynamicLinkDataObject::getInstall().isDeepLink();
    data["isStoreTester"] = md.upStore;
    return request("auth", "1", std::move(data));
}

/// "auth" ("1"): log in by password, register, log in by Facebook or by the web page's token.
struct SendLoginServer {
    static constexpr std::string_view create_new_player = "create_new_player";
    static constexpr std::string_view auth_player_by_password = "auth_player_by_password";
    static constexpr std::string_view auth_player = "auth_player";
    static constexpr std::string_view auth_player_by_facebook = "auth_player_by_facebook";
    static constexpr std::string_view kVersion = "1.2.1";

    // Serves more than one form: `type` picks the action, normally one of the constants above, and
    // is not checked. Unused texts such as `mobile` are still sent, as empty strings.
    static std::string begin(std::string_view username, std::string_view password, std::string_view mobile,
                             std::string_view type) {
        return authRequest({
            {"type", type},
            {"version", kVersion},
            {"device_code", ""},
            {"device_type", ""},
            {"device_identifier", MainData::getInstall().device_identifier},
            {"username", username},
            {"password", password},
            {"mobile", mobile},
        });
    }
    static std::string facebook(std::string_view username, std::string_view userId, std::string_view accessToken) {
        return authRequest({
            {"type", auth_player_by_facebook},
            {"version", kVersion},
            {"device_identifier", MainData::getInstall().device_identifier},
            {"username", username},
            {"user_id", userId},
            {"access_token", accessToken},
            {"avatar", ""},
            {"fbAppId", MainData::getInstall().FB_APP_ID},
        });
    }
    // Takes no arguments: `token` and `identifier` must already be stored in `MainData`, since
    // whatever is there is sent, even if empty.
    static std::string loginWithToken() {
        return authRequest({
            {"type", auth_player},
            {"version", kVersion},
            {"device_code", ""},
            {"device_type", ""},
            {"device_identifier", MainData::getInstall().device_identifier},
            {"token", MainData::getInstall().token},
            {"identifier", MainData::getInstall().identifier},
        });
    }
};

struct SendGetPlayerData {
    static std::string begin(Number playerId) {
        return request("get_player_data", "5",
                       {{"player_id", playerId}, {"fields", textList({"avatar_url", "money"})}});
    }
};

struct SendGetCurrentRoom {
    static std::string begin() { return request("get_current_room", "22"); }
};

struct SendGetGame {
    // Despite the name, the codes come from the current room, not from `currentGameData`; outside
    // a room both are empty.
    static std::string begin() { return request("get_game", "4", leaveContext()); }
};

struct SendGetMyAgencyInfo {
    static std::string begin() { return request("GetMyAgencyInfo", "172"); }
};

} // namespace game
