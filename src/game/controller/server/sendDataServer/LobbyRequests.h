/*
 * Builds the requests for finding, creating, joining and leaving a room, drawing on a different
 * source at each stage. Before a room is entered, the game code comes from the current game in
 * `MainData`; joining a listed room uses the `RoomData` passed in; the leave requests use the
 * current room through `leaveContext()`. Everything is read when `begin` runs, so the matching
 * model data must be set beforehand, or the codes go out empty.
 */
#pragma once

#include "game/controller/server/sendDataServer/Request.h"
#include "game/model/MainData.h"
#include "game/model/RoomData.h"

namespace game {

// Requests of the lobby and the leave registration of every stake table.

struct SendGetRequirementList {
    static std::string begin(std::string_view currency) {
        return request("get_requirement_list", "71", {{"game_code", currentGameCode()}, {"currency_type", currency}});
    }
};

struct SendJoinRequirement {
    static std::string begin(Number requirement) {
        // The currency is not an argument here, unlike in the list and quick join requests: it
        // follows the current game and is "" without one.
        const auto& game = MainData::getInstall().currentGameData;
        return request("join_requirement", "72",
                       {{"game_code", currentGameCode()},
                        {"currency_type", game ? game->currency_type : ""},
                        {"requirement", requirement}});
    }
};

struct SendQuickJoinRoom {
    static std::string begin(std::string_view currency) {
        return request("quick_join_room", "26", {{"game_code", currentGameCode()}, {"currency_type", currency}});
    }
};

struct SendCreateRoom {
    static std::string begin(Number requirement) {
        return request("create_room", "23",
                       {{"game_code", currentGameCode()},
                        {"currency_type", ""},
                        {"requirement", requirement},
                        {"max_number_of_players", ""},
                        {"password", ""}});
    }
};

struct SendJoinRoom {
    // `buyIn` is raw JSON and goes out exactly as given, with none of the text reading or null
    // handling of `Number`.
    static std::string begin(const RoomData& room, std::string_view password = "", eng::Json buyIn = 0) {
        return request("join_room", "25",
                       {{"game_code", room.game_code},
                        {"currency_type", room.currency_type},
                        {"room_id", room.id},
                        {"password", password},
                        {"buy_in", std::move(buyIn)}});
    }
};

struct SendRegisterLeave {
    static std::string begin() { return request("register_leave", "31", leaveContext()); }
};

struct SendUnRegisterLeave {
    static std::string begin() { return request("unregister_leave", "32", leaveContext()); }
};

} // namespace game
