/*
 * Seats players of the room games at tables, passes the moves of a hand to the right table and
 * drops tables once they are deserted. A request enters at handle, which opens a room through
 * join, registers a leave, or finds the player's room and hands it the move. The games put
 * themselves on a shared list at start-up, and that list decides which codes and methods are
 * accepted. Join refuses a player who already has a room, since later requests find the room by
 * player alone.
 */
#include "Rooms.h"

#include "Catalogue.h"
#include "Standin.h"

#include <algorithm>
#include <array>

namespace standin {

namespace {

constexpr const char* kRoomNotEnoughMoney = "err:not_enough_money";
constexpr const char* kRoomAlreadySeated = "err:already_in_another_room";
constexpr const char* kRoomNotSeated = "err:player_not_in_game";
constexpr const char* kRoomUnknownAction = "wrong_action";

constexpr std::array kBotNames = {"Ngọc Lan",  "Bác Tư",     "Thuỳ Dương", "Minh Quân", "Hoàng Yến", "Anh Tuấn",
                                  "Thu Trang", "Quốc Bảo",   "Mỹ Linh",    "Đức Huy",   "Kim Chi",   "Văn Hải",
                                  "Bảo Ngọc",  "Thanh Tùng", "Diệu Hiền",  "Gia Khang"};

// A local static is built on the first call, so registrations in other source files can append to
// it before this file's own globals are set up.
std::vector<RoomGame>& registry() {
    // Filled while the program starts, by the games' registrations, and read-only after.
    static std::vector<RoomGame> games;
    return games;
}

// An unknown currency counts as an empty purse, so quickJoin, which does not check the currency
// itself, finds no stake to offer.
std::int64_t balanceIn(const Account& a, const std::string& currency) {
    return currency == "money" ? a.money : currency == "test_money" ? a.testMoney : 0;
}

/// The stakes of a table game, lowest first, from its catalogue record.
std::vector<std::int64_t> stakesOf(const std::string& code, const std::string& currency) {
    std::vector<std::int64_t> out;
    if (auto game = Catalogue::game(code, currency))
        eng::JsonView(*game)["bet_data"].forEach([&](eng::JsonView level) { out.push_back(level["min_bet"].i64()); });
    return out;
}

const RegisterGame kRegistration("rooms", [](Standin& s) { return std::make_unique<Rooms>(s); });

} // namespace

RegisterRoomGame::RegisterRoomGame(RoomGame game) { registry().push_back(std::move(game)); }

Rooms::Rooms(Standin& standin) : standin_(standin) {}

Rooms::~Rooms() = default;

std::vector<std::string> Rooms::methods() const {
    std::vector<std::string> out = {"join_requirement", "quick_join_room", "create_room", "register_leave",
                                    "unregister_leave"};
    for (const auto& game : registry()) out.insert(out.end(), game.moves.begin(), game.moves.end());
    return out;
}

const RoomGame* Rooms::gameOf(const std::string& code) {
    for (const auto& game : registry())
        if (std::find(game.codes.begin(), game.codes.end(), code) != game.codes.end()) return &game;
    return nullptr;
}

Room* Rooms::roomOf(PlayerId player) const {
    for (const auto& room : rooms_)
        if (room->hasPlayer(player)) return room.get();
    return nullptr;
}

void Rooms::handle(const Request& request) {
    const std::string code = request.data["game_code"].str();
    const std::string currency = request.data["currency_type"].str();
    if (request.method == "join_requirement") return join(request, code, currency, request.data["requirement"].i64());
    // Only create_room may leave the currency out and get money; join refuses an empty one.
    if (request.method == "create_room")
        return join(request, code, currency.empty() ? "money" : currency, request.data["requirement"].i64());
    if (request.method == "quick_join_room") return quickJoin(request);
    if (request.method == "register_leave" || request.method == "unregister_leave")
        return leave(request, request.method == "register_leave");
    Room* room = roomOf(request.player->id);
    if (!room) return standin_.refuse(request, kRoomNotSeated);
    room->move(request);
}

void Rooms::join(const Request& request, const std::string& gameCode, const std::string& currency,
                 std::int64_t requirement) {
    const RoomGame* game = gameOf(gameCode);
    if (!game || (currency != "money" && currency != "test_money") || requirement <= 0)
        return standin_.refuse(request, kRoomUnknownAction);
    if (roomOf(request.player->id)) return standin_.refuse(request, kRoomAlreadySeated);
    if (balanceIn(*request.player, currency) < requirement * kStakesNeeded)
        return standin_.refuse(request, kRoomNotEnoughMoney);
    RoomSetup setup{.gameCode = gameCode,
                    .currency = currency,
                    .requirement = requirement,
                    .id = nextRoomId_++,
                    .seats = game->seats(gameCode)};
    // The room lives on the heap, so the reference stays good if rooms_ grows. The player is
    // seated before the record is made, so that the reply describes the table with them at it.
    rooms_.push_back(game->make(standin_, *this, setup));
    Room& room = *rooms_.back();
    room.seatPlayer(request.player->id);
    standin_.reply(request, room.record(request.player->id));
}

void Rooms::quickJoin(const Request& request) {
    const std::string code = request.data["game_code"].str();
    const std::string currency = request.data["currency_type"].str();
    const std::int64_t purse = balanceIn(*request.player, currency);
    // Relies on the stakes rising, as the last affordable one wins. With stakes of 100, 500 and
    // 1,000 and a purse of 7,000, the stake of 500 needs 5,000 and fits, 1,000 needs 10,000 and
    // does not, so best ends at 500.
    std::int64_t best = 0;
    for (std::int64_t stake : stakesOf(code, currency))
        if (purse >= stake * kStakesNeeded) best = stake;
    if (!gameOf(code)) return standin_.refuse(request, kRoomUnknownAction);
    if (best == 0) return standin_.refuse(request, kRoomNotEnoughMoney);
    join(request, code, currency, best);
}

void Rooms::leave(const Request& request, bool leave) {
    Room* room = roomOf(request.player->id);
    if (!room) return standin_.refuse(request, kRoomNotSeated);
    // The reply goes first, so that anything the room sends while it registers the leave reaches
    // the client after it.
    standin_.reply(request, eng::Json::object());
    room->registerLeave(request.player->id, leave);
    sweepSoon();
}

std::optional<eng::Json> Rooms::currentRoom(PlayerId player) const {
    if (Room* room = roomOf(player)) return room->record(player);
    return std::nullopt;
}

void Rooms::playerGone(PlayerId player) {
    if (Room* room = roomOf(player)) room->playerGone(player);
    sweepSoon();
}

// Names come round again after 16 bots, while ids keep counting up. The braces evaluate left to
// right, so the picture is drawn before the purse and a seed keeps its sequence. At a stake of
// 1,000, a draw of 40 makes a purse of 40,000.
Rooms::Bot Rooms::newBot(std::int64_t requirement) {
    auto& random = standin_.random();
    Bot bot{nextBotId_++, kBotNames[nextBotName_++ % kBotNames.size()],
            "avatar" + std::to_string(random.between(1, Accounts::kAvatars)) + ".png",
            requirement * random.between(40, 400)};
    return bot;
}

// Waits for the clock because the caller may still be running inside the room that would be
// erased. Several sweeps may be queued at once; a later one simply erases whatever is deserted by
// then.
void Rooms::sweepSoon() {
    standin_.clock().after(*this, 0, [this] {
        std::erase_if(rooms_, [](const std::unique_ptr<Room>& room) { return room->deserted(); });
    });
}

} // namespace standin
