// The readers of replies share one file: each is a few lines of field copies.
#include "game/controller/server/getDataServer/GetBankInfo.h"
#include "game/controller/server/getDataServer/GetCurrentRoom.h"
#include "game/controller/server/getDataServer/GetGame.h"
#include "game/controller/server/getDataServer/GetGameList.h"
#include "game/controller/server/getDataServer/GetJoinRoom.h"
#include "game/controller/server/getDataServer/GetLoginServer.h"
#include "game/controller/server/getDataServer/GetPlayerData.h"
#include "game/log/Console.h"
#include "game/model/MainData.h"

#include <charconv>

namespace game {

namespace {

// Anything but a list, such as null or an object, becomes an empty list, so fields filled through
// here can be walked without a type check.
eng::Json listOf(eng::JsonView v) { return v.isArray() ? v.raw() : eng::Json::array(); }

/// Present and not empty text, 0, false or null; a list or object counts, even empty.
bool isTrue(eng::JsonView v) {
    if (!v.exists()) return false;
    if (v.isString()) return !v.str().empty();
    if (v.isNumber()) return v.num() != 0;
    if (v.isBool()) return v.boolean();
    return true;
}

// Fills a fresh record, so nothing of an earlier occupant of the seat remains. The seat goes into
// `localServer`, the server's numbering; the screen seat is not set here.
PlayerRoom readSeated(eng::JsonView p, int seat) {
    PlayerRoom r;
    r.avatar_url = p["avatar_url"].str();
    r.is_online = p["is_online"].boolean();
    r.localServer = seat;
    eng::JsonView currency = p["currency"];
    r.money = currency["money"].i64();
    r.test_money = currency["test_money"].i64();
    r.CustomMoney = currency["CustomMoney"].i64();
    r.vip_point = currency["vip_point"].i64();
    r.username = p["username"].str();
    r.id = p["id"].i64();
    r.display_name = p["display_name"].str();
    return r;
}

} // namespace

// Writes through a reference to the stored player and does not call setPlayer, which is why no
// change event goes out.
void GetLoginServer::begin(eng::JsonView obj) {
    Player& p = MainData::getInstall().player();
    p.avatar_url = obj["avatar_url"].str();
    p.fake_iab = obj["fake_iab"].boolean();
    p.fake_iab_version = obj["fake_iab_version"].boolean();
    p.fake_iap = obj["fake_iap"].boolean();
    p.fake_iap_version = obj["fake_iap_version"].str();
    p.identifier = obj["identifier"].str();
    p.new_player_created = obj["new_player_created"].boolean();
    // Where the reply has no number, readTo leaves the old value standing; the text and flag
    // fields around it are overwritten in any case.
    obj["player_id"].readTo(p.player_id);
    p.popup_content = obj["popup_content"].str();
    p.popup_title = obj["popup_title"].str();
    obj["test_money_rate"].readTo(p.test_money_rate);
    p.token = obj["token"].str();
    p.username = obj["username"].str();
    p.version = obj["version"].str();
    // The reply holds the login token, so it is masked before it is logged.
    Console::log("GetLoginServer : " + eng::writeJson(Console::masked(obj.raw())));
}

void GetPlayerData::begin(eng::JsonView data) {
    MainData& md = MainData::getInstall();
    Player& p = md.player();
    p.avatar_url = data["avatar_url"].str();
    data["bet"].readTo(p.bet);
    // Without a currency object the balances and the spin counts all stay as they were. With one,
    // a missing balance is kept, but the spin counts are assigned regardless, so a partial object
    // does not preserve them.
    if (eng::JsonView currency = data["currency"]; currency.isObject()) {
        currency["money"].readTo(p.money);
        currency["CustomMoney"].readTo(p.CustomMoney);
        currency["test_money"].readTo(p.test_money);
        currency["vip_point"].readTo(p.vip_point);
        p.SlotSpin100 = currency["SlotSpin100"].i32();
        p.SlotSpin1000 = currency["SlotSpin1000"].i32();
        p.SlotSpin10000 = currency["SlotSpin10000"].i32();
        p.Wheel2Spin = currency["Wheel2Spin"].i32();
        p.WheelSpin = currency["WheelSpin"].i32();
    }
    data["exp"].readTo(p.exp);
    data["id"].readTo(p.player_id);
    p.is_online = data["is_online"].boolean();
    p.is_verify = data["is_verify"].boolean();
    p.level = data["level"].i32();
    p.phone_number = data["phone_number"].str();
    p.username = data["username"].str();
    p.display_name = data["display_name"].str();
    // `p` refers to the stored player, so the fields have changed already; this call is needed to
    // announce the change.
    md.setPlayer(p);
}

RoomData GetCurrentRoom::read(eng::JsonView d) {
    // Starts from a blank record, and `begin` assigns the result whole, so no field of the room
    // before survives into the new one.
    RoomData r;
    r.currency_type = d["currency_type"].str();
    r.game_code = d["game_code"].str();
    r.has_password = d["has_password"].boolean();
    r.id = d["id"].i64();
    r.is_playing = d["is_playing"].boolean();
    r.is_vip = d["is_vip"].boolean();
    r.max_number_of_players = d["max_number_of_players"].i32();
    r.name = d["name"].str();
    r.number_of_players = d["number_of_players"].i32();
    r.register_leave_ids = listOf(d["register_leave_ids"]);
    r.register_owner_ids = listOf(d["register_owner_ids"]);
    r.requirement = d["requirement"].i64();
    r.time_until_start = d["time_until_start"].i32();
    r.will_not_be_owner_next_round = d["will_not_be_owner_next_round"].boolean();
    // The owner arrives under a key that differs from the field's name: `owner_id` fills `owner`.
    r.owner = d["owner_id"].i64();
    return r;
}

void GetCurrentRoom::begin(eng::JsonView data) { MainData::getInstall().currentRoomData = read(data); }

GameData GetGame::read(eng::JsonView d) {
    GameData g;
    // The values are placed by position, so chip_values, max_bet, min_bet, owner_threshold and
    // step must stay in the member order of the record. A swap would still compile, since all five
    // are read as the same type.
    d["bet_data"].forEach([&g](eng::JsonView b) {
        g.bet_data.push_back({b["chip_values"].i64(), b["max_bet"].i64(), b["min_bet"].i64(),
                              b["owner_threshold"].i64(), b["step"].i64()});
    });
    g.currency_type = d["currency_type"].str();
    g.default_players = d["default_players"].i32();
    g.game_code = d["game_code"].str();
    g.max_players = d["max_players"].i32();
    g.min_players = d["min_players"].i32();
    g.properties = listOf(d["properties"]);
    g.requirement_multiplier = d["requirement_multiplier"].i32();
    g.room_type = d["room_type"].str();
    g.turn_time = d["turn_time"].i32();
    g.phaseDurations = listOf(d["phaseDurations"]);
    return g;
}

// Storing is kept apart from reading so that the game list can use `read` for each of its entries
// without touching the current game.
void GetGame::begin(eng::JsonView data) { MainData::getInstall().currentGameData = read(data); }

void GetGameList::begin(eng::JsonView data) {
    MainData& md = MainData::getInstall();
    // Both catalogues are cleared before they are filled, so a repeated call replaces the entries
    // and does not double them.
    md.gameData.clear();
    data["games"].forEach([&md](eng::JsonView g) { md.gameData.push_back(GetGame::read(g)); });
    md.minigameData.clear();
    data["minigames"].forEach([&md](eng::JsonView e) {
        MiniGameData m;
        // Each member is tested before it is assigned, because reading an absent one would
        // overwrite the default: a `help_page` of 0 leaves the default page in place.
        if (isTrue(e["assets_version"])) m.assets_version = e["assets_version"].str();
        // An empty list passes isTrue and replaces the default. So does a non-empty value of
        // another type, which listOf turns into an empty list.
        if (isTrue(e["bigwin_values"])) m.bigwin_values = listOf(e["bigwin_values"]);
        if (isTrue(e["chip_values"])) m.chip_values = listOf(e["chip_values"]);
        if (isTrue(e["currency_type"])) m.currency_type = e["currency_type"].str();
        if (isTrue(e["game_code"])) m.game_code = e["game_code"].str();
        if (isTrue(e["help_page"])) m.help_page = e["help_page"].i32();
        if (isTrue(e["min_bet_jackpot"])) m.min_bet_jackpot = e["min_bet_jackpot"].i64();
        if (isTrue(e["trial_player_money"])) m.trial_player_money = e["trial_player_money"].i64();
        // Appended whatever was found, so an entry without a `game_code` still takes a place in
        // the catalogue.
        md.minigameData.push_back(std::move(m));
    });
}

std::map<std::int64_t, PlayerRoom> GetJoinRoom::buildDataPlayer(eng::JsonView players) {
    std::map<std::int64_t, PlayerRoom> out;
    Player& self = MainData::getInstall().player();
    players.forEachMember([&](std::string_view key, eng::JsonView value) {
        int seat = 0;
        auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), seat);
        // The whole key must be used up: "3" gives seat 3, "3a" stops after the 3 and is skipped,
        // and an empty key fails in from_chars. A minus sign is accepted, a plus sign is not.
        if (ec != std::errc() || end != key.data() + key.size()) return;
        PlayerRoom r = readSeated(value, seat);
        // The comparison needs the player_id set by an earlier login or player record. The seats
        // are then written into the stored player directly, with no event.
        if (r.id == self.player_id) {
            self.localServer = seat;
            self.local = 0;
        }
        // The map is ordered by player id and not by seat; the seat has to be taken from
        // `localServer`.
        out[r.id] = std::move(r);
    });
    return out;
}

PlayerRoom GetJoinRoom::buildNewPlayerJoinRoom(eng::JsonView player, int index) { return readSeated(player, index); }

eng::JsonView GetBankInfo::entryOf(eng::JsonView replyData) {
    // The key is the id in decimal text, so player 42 is looked up as "42". A reply without that
    // key gives a view that is no object, which `begin` turns away.
    return replyData[std::to_string(MainData::getInstall().player().player_id)];
}

void GetBankInfo::begin(eng::JsonView entry) {
    if (!entry.isObject()) return;
    MainData& md = MainData::getInstall();
    Player& p = md.player();
    p.bank_account__name = entry["bank_account__name"].str();
    p.bank_account_number = entry["bank_account_number"].str();
    // Address, e-mail and skype arrive without the `bank_` prefix that their fields carry.
    p.bank_address = entry["address"].str();
    p.bank_email = entry["email"].str();
    p.bank_name = entry["bank_name"].str();
    // Unlike the text fields around it, the rate keeps its old value when the entry has no number
    // for it.
    entry["rate_viz_to_vnd"].readTo(p.bank_rate_viz_to_vnd);
    p.bank_skype = entry["skype"].str();
    md.setPlayer(p);
}

} // namespace game
