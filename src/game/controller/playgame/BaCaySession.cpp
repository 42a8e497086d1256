/*
 * Copies one pushed JSON state into a typed `BaCaySession` and works out the multiple that a side
 * bet names. Optional members are set only when their JSON type fits, so a caller can tell a value
 * that was not given from an empty or zero one.
 */
#include "game/controller/playgame/BaCaySession.h"

namespace game {

BaCaySession BaCaySession::read(eng::JsonView data) {
    BaCaySession s;
    s.phase = data["phase"].str();
    if (data["matchId"].isString() || data["matchId"].isNumber()) s.matchId = data["matchId"].str();
    s.player_ids = SessionFields::idList(data["player_ids"]);
    s.betGroup = SessionFields::idList(data["betGroup"]);
    data["betsVsOwner"].forEachMember([&](std::string_view key, eng::JsonView amount) {
        // The stakes arrive as an object keyed by player id; an entry whose key yields no id is
        // dropped.
        if (auto id = SessionFields::idKey(key)) s.betsVsOwner.push_back({*id, amount.i64()});
    });
    data["betsPair"].forEach([&](eng::JsonView p) {
        s.betsPair.push_back({p["NguoiMoi"].i64(), p["NguoiNhan"].i64(), p["SoTien"].i64(), p["DaDongY"].boolean()});
    });
    if (data["owner_id"].isNumber() || data["owner_id"].isString()) s.owner_id = data["owner_id"].i64();
    if (data["players_data"].isArray()) {
        // Created before the loop, so that an empty array still counts as given.
        s.players_data.emplace();
        data["players_data"].forEach([&](eng::JsonView p) {
            s.players_data->push_back({p["id"].i64(), p["money"].i64(), SessionFields::cardList(p["cards"])});
        });
    }
    if (data["results"].isArray()) {
        s.results.emplace();
        data["results"].forEach([&](eng::JsonView r) {
            s.results->push_back({r["Id"].i64(), r["BacayScore"].i32(), r["change"].i64()});
        });
    }
    s.ownerWinningType = data["ownerWinningType"].isString() ? data["ownerWinningType"].str() : "";
    s.canBeNewOwnerIds = SessionFields::idList(data["canBeNewOwnerIds"]);
    return s;
}

std::optional<std::int64_t> baCayPairMultiple(std::int64_t amount, std::int64_t requirement) {
    if (requirement == 0) return std::nullopt;
    // Integer division drops the remainder: 250 at a stake of 100 gives 2.
    return amount / requirement;
}

} // namespace game
