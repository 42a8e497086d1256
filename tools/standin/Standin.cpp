/*
 * Runs the service's logic over links and HTTP requests that a front end feeds in. A socket
 * message goes from receive to dispatch, which picks a built-in handler or a game, and the answer
 * leaves through reply or refuse, both ending in send. The sessions map ties each link to a player
 * once auth succeeds, and login checks, pushes and online status all read it. Tests plant deals
 * and refusals in maps from which each entry is taken once. HTTP requests skip the sessions and
 * are answered by path.
 */
#include "Standin.h"

#include "Catalogue.h"
#include "games/Events.h"
#include "games/Shop.h"
#include "games/TopUp.h"

#include <cstdio>
#include <ctime>

namespace standin {

namespace {

constexpr const char* kNotLoggedIn = "Bạn chưa đăng nhập";
constexpr const char* kWrongLogin = "Tên đăng nhập hoặc mật khẩu không đúng";
constexpr const char* kUnknownAction = "wrong_action"; // a key that the client shows as its own text
constexpr std::int64_t kTestMoneyRate = 10;            // XU for one VIZ

/// The path of a target, without its query and with one leading slash however many were sent.
std::string pathOf(std::string_view target) {
    // With no query the search gives npos and the whole target stays. "//GetBanks?x=1" is cut to
    // "//GetBanks", and the loop then takes one slash off to leave "/GetBanks".
    target = target.substr(0, target.find_first_of("?#"));
    while (target.size() > 1 && target[0] == '/' && target[1] == '/') target.remove_prefix(1);
    return std::string(target);
}

// The content type is not named here, so it keeps the JSON default of HttpAnswer.
HttpAnswer json(int status, const eng::Json& doc) { return {.status = status, .body = eng::writeJson(doc)}; }

} // namespace

std::string startedTime(eng::Millis now) {
    constexpr std::time_t kEpoch = 1'798'513'200;
    // Seven hours are added by hand because gmtime_r breaks the time down as UTC, and the format
    // then writes +07:00 as fixed text. The division drops milliseconds: a `now` of 90,500 counts
    // as 90 seconds and gives 10:01:30 on the starting day.
    const std::time_t t = kEpoch + std::time_t(now / 1000) + 7 * 3600;
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S+07:00", &tm);
    return text;
}

// The seed is read from options_, not from the parameter, which has been moved from by then. This
// needs options_ to be declared before random_ in the class, as members are set up in that order.
Standin::Standin(eng::Clock& clock, Options options)
    : clock_(clock), options_(std::move(options)), random_(options_.seed) {
    Account& ready = accounts_.add(options_.readyUser, options_.readyPassword, "0912345678");
    ready.displayName = "Người Chơi Thử";
    ready.avatarUrl = "avatar12.png";
    ready.money = 50'000'000;
    ready.testMoney = 100'000'000;
    ready.vipPoint = 120;
    ready.level = 5;
    ready.exp = 2'400;
    ready.verified = true;
    for (const auto& entry : GameRegistry::entries()) {
        // A game receives the Standin while this constructor still runs: the accounts and the
        // random source are ready, but games later in the registry do not exist yet.
        games_.push_back(entry.make(*this));
        // The method table holds plain pointers; games_ owns the handlers, and they stay where
        // they are when that vector grows. A method may belong to several games, which are listed
        // in registry order.
        for (const auto& method : games_.back()->methods()) gameMethods_[method].push_back(games_.back().get());
    }
}

Standin::~Standin() = default;

GameHandler* Standin::game(const std::string& code) const {
    // The games were made in the order of the registry.
    const auto& entries = GameRegistry::entries();
    // Entry and game are matched by position alone, so games_ must never be reordered or thinned
    // out. The second bound covers a call from a game's constructor, when the later games are not
    // made yet.
    for (std::size_t i = 0; i < entries.size() && i < games_.size(); ++i)
        if (entries[i].code == code) return games_[i].get();
    return nullptr;
}

void Standin::log(const std::string& line) const {
    // Calling an empty std::function would throw, so without a log function the lines are dropped.
    if (options_.log) options_.log(line);
}

LinkId Standin::open(Link link) {
    // Link ids count up from 1 and are not reused, so a message meant for a closed link cannot
    // reach a newer one. The new session has player 0, which means not logged in.
    const LinkId id = nextLink_++;
    sessions_[id] = Session{std::move(link)};
    log("link " + std::to_string(id) + " open");
    return id;
}

void Standin::closed(LinkId link) {
    auto it = sessions_.find(link);
    if (it == sessions_.end()) return;
    // The player is copied because the erase destroys the session. The erase has to come before
    // linksOf, or the closing link would still be counted and the games would not hear that the
    // player left. With two links open, only the closing of the second tells them.
    const PlayerId player = it->second.player;
    sessions_.erase(it);
    log("link " + std::to_string(link) + " closed");
    // Player 0 must be ruled out first: those links never logged in, so no game has a player to
    // drop.
    if (player && linksOf(player).empty())
        for (auto& game : games_) game->playerGone(player);
}

void Standin::receive(LinkId link, std::string_view text) {
    auto it = sessions_.find(link);
    if (it == sessions_.end()) return;
    bool ok = false;
    eng::Json message = eng::parseJson(text, &ok);
    // Such a message gets no reply, as there is no call id to answer to; it is also left out of
    // received_.
    if (!ok || !message.is_object()) {
        log("link " + std::to_string(link) + ": unreadable message of " + std::to_string(text.size()) + " bytes");
        return;
    }
    received_.push_back(message);
    // `received_` may grow while the request is handled, so the view is of the local message, which
    // stays put, and not of the element just stored.
    eng::JsonView view(message);
    Request request{.link = link,
                    .player = accounts_.byId(it->second.player),
                    .method = view["method"].str(),
                    .callId = view["callId"].str(),
                    .data = view["data"]};
    log("link " + std::to_string(link) + " <- " + request.method + " #" + request.callId + " (" +
        std::to_string(text.size()) + " bytes)");
    if (auto refusal = refusals_.find(request.method); refusal != refusals_.end()) {
        // The text is copied before the erase, which would destroy it. Erasing makes the refusal
        // work once, and doing all this ahead of dispatch lets a test fail any method, even auth.
        const std::string why = refusal->second;
        refusals_.erase(refusal);
        return refuse(request, why);
    }
    dispatch(request);
}

const std::map<std::string, Standin::Handler, std::less<>>& Standin::entryHandlers() {
    static const std::map<std::string, Handler, std::less<>> table = {
        {"auth", &Standin::auth},
        {"get_player_data", &Standin::getPlayerData},
        {"get_current_room", &Standin::getCurrentRoom},
        {"get_game", &Standin::getGame},
        {"get_jackpot_data", &Standin::getJackpotData},
        {"logout", &Standin::logout},
    };
    return table;
}

void Standin::dispatch(const Request& request) {
    const auto& entry = entryHandlers();
    // Everything below this check, the games included, can use request.player without a null test;
    // only auth runs without a player.
    if (request.method != "auth" && !request.player) return refuse(request, kNotLoggedIn);
    // Built-in methods come first, so a game that lists one of these names never receives it.
    if (auto it = entry.find(request.method); it != entry.end()) return (this->*(it->second))(request);
    // Where games share a method, takes decides, and the first in registry order to accept handles
    // the request alone. If none accepts, the request falls through to the unknown action.
    if (auto it = gameMethods_.find(request.method); it != gameMethods_.end())
        for (GameHandler* game : it->second)
            if (game->takes(request)) return game->handle(request);
    refuse(request, kUnknownAction);
}

// Each login type either finds or creates an account, or refuses and returns, so the code after
// the branches can rely on a non-null account.
void Standin::auth(const Request& request) {
    const std::string type = request.data["type"].str();
    const std::string username = request.data["username"].str();
    const std::string password = request.data["password"].str();
    Account* account = nullptr;
    bool created = false;
    if (type == "create_new_player") {
        const std::string phone = request.data["mobile"].str();
        // An empty text means that nothing speaks against the new account; any other text goes to
        // the client as the reason.
        if (auto why = accounts_.refusal(username, password, phone); !why.empty()) return refuse(request, why);
        account = &accounts_.add(username, password, phone);
        // A new player gets one of the 62 built-in pictures, as the service gives.
        account->avatarUrl = "avatar" + std::to_string(account->id % 62 + 1) + ".png";
        created = true;
    } else if (type == "auth_player_by_password") {
        account = accounts_.find(username);
        if (!account || account->password != password) return refuse(request, kWrongLogin);
    } else if (type == "auth_player") {
        account = accounts_.byToken(request.data["token"].str());
        if (!account) return refuse(request, "Phiên đăng nhập đã hết hạn, vui lòng đăng nhập lại");
    } else if (type == "auth_player_by_facebook") {
        return refuse(request, "Máy chủ thử không hỗ trợ đăng nhập Facebook");
    } else {
        return refuse(request, kUnknownAction);
    }
    // Every successful login replaces the account's token, even a login made with the token
    // itself, so the client has to keep the one from the latest reply.
    account->token = newToken();
    // This is what logs the link in: receive looks the player up from the session for each later
    // message.
    sessions_[request.link].player = account->id;
    reply(request, {{"player_id", account->id},
                    {"username", account->username},
                    {"avatar_url", account->avatarUrl},
                    {"token", account->token},
                    {"identifier", std::to_string(account->id)},
                    {"new_player_created", created},
                    {"test_money_rate", kTestMoneyRate},
                    {"version", "1.2.1"},
                    {"popup_title", ""},
                    {"popup_content", ""},
                    {"fake_iab", false},
                    {"fake_iab_version", ""},
                    {"fake_iap", false},
                    {"fake_iap_version", ""},
                    {"isCardPayOn", true},
                    {"isCardChargeOn", true},
                    {"isSmsChargeOn", true}});
}

// Serves both get_player_data and the player_data_change push. Online status is worked out from
// the open sessions on each call rather than stored. For another player's record the phone number
// key stays, with an empty text.
eng::Json Standin::playerRecord(const Account& a, bool own) const {
    return {{"id", a.id},
            {"username", a.username},
            {"display_name", a.displayName},
            {"avatar_url", a.avatarUrl},
            {"bet", 0},
            {"currency",
             {{"money", a.money},
              {"CustomMoney", 0},
              {"test_money", a.testMoney},
              {"vip_point", a.vipPoint},
              {"SlotSpin100", 0},
              {"SlotSpin1000", 0},
              {"SlotSpin10000", 0},
              {"Wheel2Spin", a.wheel2Spins},
              {"WheelSpin", 0}}},
            {"exp", a.exp},
            {"level", a.level},
            {"is_online", !linksOf(a.id).empty()},
            {"is_verify", a.verified},
            {"phone_number", own ? a.phone : std::string()}};
}

void Standin::getPlayerData(const Request& request) {
    // Without a player_id the request is about the sender.
    const PlayerId id = request.data["player_id"].i64(request.player->id);
    const Account* account = accounts_.byId(id);
    if (!account) return refuse(request, "Không tìm thấy người chơi");
    // Comparing pointers is enough to tell the player's own record, as both come from the same
    // lookup by id.
    reply(request, playerRecord(*account, account == request.player));
}

void Standin::getCurrentRoom(const Request& request) {
    // The first game that reports a room wins, so a player seated in two games would see only the
    // earlier one in the registry.
    for (const auto& game : games_)
        if (auto room = game->currentRoom(request.player->id)) return reply(request, *room);
    // Not seated: the reply carries no data at all.
    send(request.link, {{"success", true}, {"callId", request.callId}});
}

void Standin::getGame(const Request& request) {
    auto game = Catalogue::game(request.data["game_code"].str(), request.data["currency_type"].str());
    if (!game) return refuse(request, kUnknownAction);
    reply(request, *game);
}

void Standin::getJackpotData(const Request& request) { reply(request, Catalogue::jackpots(clock_.now())); }

void Standin::logout(const Request& request) {
    // The service answers a logout by closing the link.
    auto it = sessions_.find(request.link);
    // The link is moved out because closed erases the session that holds it. The games therefore
    // hear of the departure before the front end is told to close, and if the front end reports
    // the close in turn, closed finds no session and does nothing.
    Link link = std::move(it->second.link);
    closed(request.link);
    if (link.close) link.close(false);
}

void Standin::reply(const Request& request, eng::Json data) {
    // The call id is echoed so that the client can match the answer to its request; a push carries
    // a method name instead.
    send(request.link, {{"success", true}, {"callId", request.callId}, {"data", std::move(data)}});
}

void Standin::refuse(const Request& request, const std::string& message) {
    log("link " + std::to_string(request.link) + " refused " + request.method + ": " + message);
    send(request.link, {{"success", false}, {"callId", request.callId}, {"error", {{"message", message}}}});
}

void Standin::push(LinkId link, const std::string& method, eng::Json data) {
    send(link, {{"method", method}, {"data", std::move(data)}});
}

void Standin::pushToPlayer(PlayerId player, const std::string& method, const eng::Json& data) {
    // The loop runs over a copy of the ids, so a link that closes during a send does not disturb
    // it; send skips ids that are gone.
    for (LinkId link : linksOf(player)) push(link, method, data);
}

void Standin::notifyPlayer(PlayerId player) {
    const Account* account = accounts_.byId(player);
    if (!account) return;
    pushToPlayer(player, "player_data_change", playerRecord(*account, true));
}

// Ids come out in rising order, as the map keeps them. Asking for player 0 would return the links
// that have not logged in.
std::vector<LinkId> Standin::linksOf(PlayerId player) const {
    std::vector<LinkId> out;
    for (const auto& [id, session] : sessions_)
        if (session.player == player) out.push_back(id);
    return out;
}

std::vector<LinkId> Standin::links() const {
    std::vector<LinkId> out;
    for (const auto& [id, session] : sessions_) out.push_back(id);
    return out;
}

// All outgoing socket messages pass through here. One for a link that has gone is dropped
// silently, so callers need not check first.
void Standin::send(LinkId link, const eng::Json& message) {
    auto it = sessions_.find(link);
    if (it == sessions_.end() || !it->second.link.send) return;
    it->second.link.send(eng::writeJson(message));
}

void Standin::pushRaw(LinkId link, const eng::Json& message) { send(link, message); }

void Standin::cut(LinkId link) {
    auto it = sessions_.find(link);
    if (it == sessions_.end()) return;
    // Same order as in logout, but the link is ended with true, the cut without a word.
    Link gone = std::move(it->second.link);
    closed(link);
    if (gone.close) gone.close(true);
}

// One deal waits per game code: fixing another before the round starts replaces the first.
void Standin::fixNextDeal(const std::string& gameCode, eng::Json deal) { fixedDeals_[gameCode] = std::move(deal); }

void Standin::fixNextHand(const std::string& gameCode, int seat, const std::vector<std::string>& cards, int seats) {
    eng::Json hands = eng::Json::array();
    // For seat 2 of 4 the hands are [], [], the given cards, []. An empty hand marks a seat whose
    // cards are not fixed.
    for (int s = 0; s < seats; ++s) hands.push_back(s == seat ? eng::Json(cards) : eng::Json::array());
    fixNextDeal(gameCode, {{"hands", hands}});
}

std::optional<eng::Json> Standin::takeFixedDeal(const std::string& gameCode) {
    auto it = fixedDeals_.find(gameCode);
    if (it == fixedDeals_.end()) return std::nullopt;
    // Moved out and then erased, so the deal serves one round; after that the caller gets nothing
    // and deals as usual.
    eng::Json deal = std::move(it->second);
    fixedDeals_.erase(it);
    return deal;
}

// Socket methods and HTTP paths share this map, and a second refusal for the same key replaces the
// first.
void Standin::refuseNext(const std::string& method, const std::string& message) { refusals_[method] = message; }

std::string Standin::newToken() {
    std::string token;
    char part[17];
    for (int i = 0; i < 2; ++i) {
        // Each pass writes 16 hex digits, padded with zeros, and the buffer's 17th place holds the
        // terminator; two passes make 32 characters. The draws come from the generator the games
        // share, so each login shifts what they draw next under a given seed.
        std::snprintf(part, sizeof part, "%016llx", static_cast<unsigned long long>(random_.engine()()));
        token += part;
    }
    return token;
}

HttpAnswer Standin::http(std::string_view method, std::string_view target, std::string_view body) {
    const std::string path = pathOf(target);
    log("http " + std::string(method) + " " + path);
    HttpAnswer answer;
    // Answered before the planted refusals, so that a browser's preflight does not use up one
    // meant for the request that follows. For other methods the verb is only logged, and the path
    // decides.
    if (method == "OPTIONS") {
        answer = {.status = 204, .contentType = "", .body = ""};
        answer.headers["Access-Control-Allow-Methods"] = "GET, POST, OPTIONS";
        answer.headers["Access-Control-Allow-Headers"] = "pragma, content-type";
    } else if (auto refusal = refusals_.find(path); refusal != refusals_.end()) {
        // The lookup uses the cleaned path, so a planted refusal applies whatever the query. The
        // answer takes its text before the erase.
        answer = json(500, {{"error", refusal->second}});
        refusals_.erase(refusal);
    } else if (auto picture = Shop::picture(options_.shopPictures, path)) {
        answer = {.contentType = "image/png", .body = std::move(*picture)};
    } else if (path == "/EventTopGetLeaderBoard") {
        // Handled outside the table below because it needs the request body, which the table's
        // functions do not receive.
        answer = json(200, Events::leaderBoard(body));
    } else if (auto page = Catalogue::page(path)) {
        answer = {.contentType = "text/html; charset=utf-8", .body = *page};
    } else {
        // Built once and shared by every Standin in the process, so the entries capture nothing
        // and get the instance as an argument; that also lets the lambdas turn into plain function
        // pointers.
        static const std::map<std::string, eng::Json (*)(Standin&), std::less<>> documents = {
            {"/GetShopItems", [](Standin& s) { return Shop::shopItems(s.options_.address); }},
            {"/GetSellingAgencies", [](Standin&) { return Shop::sellingAgencies(); }},
            {"/get_jackpot_data", [](Standin& s) { return Catalogue::jackpots(s.clock().now()); }},
            {"/get_game_list", [](Standin&) { return Catalogue::gameList(); }},
            {"/GetSlotsMoneyPerLine", [](Standin&) { return Catalogue::slotStakes(); }},
            {"/GetBanks", [](Standin&) { return Catalogue::banks(); }},
            {"/getRate", [](Standin&) { return TopUp::rates(); }},
            {"/EventGetList", [](Standin&) { return Events::eventList(); }},
            {"/ClientGetLast5GlobalTexts", [](Standin&) { return Catalogue::notices(); }},
            {"/GetResetPasswordSms",
             [](Standin&) {
                 return eng::Json{
                     {"info", "Soạn tin MK gửi 8079 để nhận mật khẩu mới."}, {"sms", "MK"}, {"smsNumber", "8079"}};
             }},
        };
        auto it = documents.find(path);
        answer = it == documents.end() ? json(404, {{"error", "not found"}}) : json(200, it->second(*this));
    }
    // Set after all the branches, so that error answers carry it too and a web page can read them.
    answer.headers["Access-Control-Allow-Origin"] = "*";
    return answer;
}

} // namespace standin
