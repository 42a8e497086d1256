/*
 * Serves the stake levels of a game from the catalogue and keeps the seats that tests hand out.
 * seat() builds a whole room record and stores it under the player, and currentRoom() later
 * returns a copy of it unchanged. The record is a snapshot: later changes to the account do not
 * reach it.
 */
#include "Lobby.h"

#include "Catalogue.h"
#include "Standin.h"

namespace standin {

namespace {
const RegisterGame kLobby("lobby", [](Standin& s) { return std::make_unique<Lobby>(s); });
constexpr const char* kNoGame = "wrong_action";
} // namespace

void Lobby::handle(const Request& request) {
    const std::string code = request.data["game_code"].str();
    const std::string currency = request.data["currency_type"].str();
    auto game = Catalogue::game(code, currency);
    // An unknown game and a currency other than these two get the same refusal.
    if (!game || (currency != "money" && currency != "test_money")) return standin_.refuse(request, kNoGame);
    eng::Json levels = eng::Json::array();
    eng::JsonView(*game)["bet_data"].forEach([&](eng::JsonView level) { levels.push_back(level["min_bet"].i64()); });
    standin_.reply(request, {{"currencyType", currency}, {"requirements", levels}});
}

// A second seat replaces the first under a new room id; the ids run 900, 901 and so on. A player
// without an account still gets a room, with an empty player list.
bool Lobby::seat(PlayerId player, const std::string& gameCode, std::int64_t requirement, const std::string& currency) {
    if (!Catalogue::game(gameCode, currency)) return false;
    const Account* account = standin_.accounts().byId(player);
    eng::Json players = eng::Json::array();
    if (account) {
        eng::Json me = standin_.playerRecord(*account, true);
        me["seat"] = 0;
        players.push_back(std::move(me));
    }
    seats_[player] = {{"id", nextRoom_++},          {"game_code", gameCode}, {"currency_type", currency},
                      {"requirement", requirement}, {"money", requirement},  {"players", std::move(players)},
                      {"is_playing", true}};
    return true;
}

std::optional<eng::Json> Lobby::currentRoom(PlayerId player) const {
    auto it = seats_.find(player);
    if (it == seats_.end()) return std::nullopt;
    return it->second;
}

// Null when the registered game is not a Lobby.
Lobby* Lobby::of(Standin& standin) { return dynamic_cast<Lobby*>(standin.game("lobby")); }

} // namespace standin
