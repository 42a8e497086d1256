/*
 * Reads the room messages shared by the tables into plain structs, leaving the building of player
 * records to `GetJoinRoom`.
 */
#include "game/controller/playgame/RoomMessages.h"

#include <charconv>

#include "game/controller/server/getDataServer/GetJoinRoom.h"

namespace game {

JoinReply JoinReply::read(eng::JsonView reply) {
    eng::JsonView data = reply["data"];
    JoinReply out;
    out.requirement = data["requirement"].i64();
    out.players = GetJoinRoom::buildDataPlayer(data["players"]);
    // Anything but an object leaves `session` unset, so its presence alone tells that a hand is
    // running.
    if (data["session"].isObject()) out.session = data["session"].raw();
    out.owner_id = data["owner_id"].i64();
    return out;
}

NewPlayerJoin NewPlayerJoin::read(eng::JsonView data) {
    return {GetJoinRoom::buildNewPlayerJoinRoom(data["player"], data["index"].i32())};
}

PlayerLeave PlayerLeave::read(eng::JsonView data) { return {data["player"]["id"].i64()}; }

std::optional<ReplyStatus> ReplyStatus::read(eng::JsonView message) {
    // The presence of "method" is what separates a push from a reply, so this test comes before
    // any other member is read.
    if (message.has("method")) return std::nullopt;
    return ReplyStatus{message["callId"].str(), message["success"].isBool() && message["success"].boolean(),
                       message["error"]["message"].str()};
}

} // namespace game
