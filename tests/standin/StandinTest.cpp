#include "StandinFixture.h"

#include "engine/core/Context.h"

#include <gtest/gtest.h>

#include <optional>

using eng::Json;
using eng::JsonView;

/// A game that only records what reaches it, to show how the registry routes.
struct RecordingGame : standin::GameHandler {
    explicit RecordingGame(standin::Standin& s) : standin(s) {}
    // The registry sends requests with this method name to handle().
    std::vector<std::string> methods() const override { return {"probe_move"}; }
    void handle(const standin::Request& r) override {
        // Taking the deal uses it up: with none waiting, the reply carries null.
        auto deal = standin.takeFixedDeal("probe");
        standin.reply(r, {{"player", r.player->id}, {"deal", deal.value_or(Json())}});
        // Remembered so that currentRoom() reports a room for this player from now on.
        seated = r.player->id;
    }
    std::optional<Json> currentRoom(standin::PlayerId id) const override {
        // Without a room here, the reply to get_current_room has no `data` at all.
        if (id != seated) return std::nullopt;
        return Json{{"id", 7}, {"game_code", "probe"}, {"currency_type", "money"}};
    }
    void playerGone(standin::PlayerId id) override {
        // 0 stands for nobody seated. Another player's leaving must not free the seat.
        if (id == seated) seated = 0;
    }
    standin::Standin& standin;
    standin::PlayerId seated = 0;
};

// Registration happens while this static is built, before the tests run, so the servers they
// create can find the game. The function builds a game for the server it is given.
static standin::RegisterGame registerProbe("probe",
                                           [](standin::Standin& s) { return std::make_unique<RecordingGame>(s); });

TEST_F(StandinFixture, TheReadyAccountWalksTheLoginRoad) {
    connect();
    Json auth = login();
    JsonView a(auth);
    ASSERT_TRUE(a["success"].boolean()) << auth;
    EXPECT_EQ(a["data"]["player_id"].i64(), 1001);
    EXPECT_EQ(a["data"]["username"].str(), "demo");
    EXPECT_EQ(a["data"]["token"].str().size(), 32u);
    EXPECT_FALSE(a["data"]["new_player_created"].boolean());
    // Only the type is checked: the field has to be there as a boolean, whichever value it holds.
    EXPECT_TRUE(a["data"]["isCardPayOn"].isBool());

    // The request names two fields, yet the checks below also find the display name, the id and
    // the second currency, so the list does not narrow the reply.
    Json player = ask("get_player_data", "5", {{"player_id", 1001}, {"fields", {"avatar_url", "money"}}});
    JsonView p(player);
    EXPECT_EQ(p["data"]["currency"]["money"].i64(), 50'000'000);
    EXPECT_EQ(p["data"]["currency"]["test_money"].i64(), 100'000'000);
    EXPECT_EQ(p["data"]["display_name"].str(), "Người Chơi Thử");
    EXPECT_EQ(p["data"]["id"].i64(), 1001);

    Json room = ask("get_current_room", "22");
    EXPECT_TRUE(JsonView(room)["success"].boolean());
    EXPECT_FALSE(room.contains("data")) << "not seated: the reply carries no room";
    // Here `data` is present but empty, unlike the room reply above, which leaves it out.
    EXPECT_EQ(ask("GetMyAgencyInfo", "172")["data"], Json::object());
    EXPECT_GT(JsonView(ask("get_jackpot_data", "45"))["data"]["results"].size(), 10u);

    EXPECT_TRUE(ask("logout", "101").is_null()) << "a logout is answered by closing the link";
    EXPECT_TRUE(closed);
    EXPECT_TRUE(server.links().empty());
}

TEST_F(StandinFixture, RefusedLoginsNameTheirReasonAndKeepTheLink) {
    struct Case {
        std::string user, password, type, message;
    };
    // An unknown name and a wrong password give the same text, so the reply does not tell which of
    // them failed. The token login sends no token and is treated as an expired session.
    const std::vector<Case> cases = {
        {"demo", "wrong", "auth_player_by_password", "Tên đăng nhập hoặc mật khẩu không đúng"},
        {"nobody", "demo1234", "auth_player_by_password", "Tên đăng nhập hoặc mật khẩu không đúng"},
        {"FB_1", "", "auth_player_by_facebook", "Máy chủ thử không hỗ trợ đăng nhập Facebook"},
        {"demo", "demo1234", "auth_player", "Phiên đăng nhập đã hết hạn, vui lòng đăng nhập lại"},
        {"demo", "demo1234", "", "wrong_action"},
    };
    connect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user + " " + c.type);
        const Json rDoc = login(c.user, c.password, c.type);
        JsonView r(rDoc);
        EXPECT_FALSE(r["success"].boolean());
        EXPECT_EQ(r["callId"].str(), "1");
        EXPECT_EQ(r["error"]["message"].str(), c.message);
    }
    // The same link still accepts a login after five refusals.
    EXPECT_TRUE(JsonView(login())["success"].boolean());
}

TEST_F(StandinFixture, RegistrationChecksItsFieldsAndTheNewAccountCanComeBack) {
    struct Case {
        std::string user, password, mobile, message;
    };
    // Each row breaks one rule and keeps the others. `DEMO` differs from the existing `demo` only
    // in case, so names are compared without it; `ab` is one character short, `nguyễn` has an
    // accented letter, and `12345` is one short of six.
    const std::vector<Case> refused = {
        {"DEMO", "secret1", "", "Tên đăng nhập đã tồn tại"},
        {"ab", "secret1", "", "Tên đăng nhập phải có từ 3 đến 20 ký tự: chữ cái không dấu, chữ số hoặc dấu gạch dưới"},
        {"nguyễn", "secret1", "",
         "Tên đăng nhập phải có từ 3 đến 20 ký tự: chữ cái không dấu, chữ số hoặc dấu gạch dưới"},
        {"an nguyen", "secret1", "",
         "Tên đăng nhập phải có từ 3 đến 20 ký tự: chữ cái không dấu, chữ số hoặc dấu gạch dưới"},
        {"an_nguyen", "12345", "", "Mật khẩu phải có từ 6 đến 30 ký tự"},
        {"an_nguyen", "secret1", "09x1234567", "Số điện thoại không hợp lệ"},
    };
    connect();
    for (const auto& c : refused) {
        SCOPED_TRACE(c.user);
        const Json rDoc = login(c.user, c.password, "create_new_player", c.mobile);
        JsonView r(rDoc);
        EXPECT_FALSE(r["success"].boolean());
        EXPECT_EQ(r["error"]["message"].str(), c.message);
    }
    // The name was refused twice above for its password and its phone; it is still free, so a
    // refused registration leaves no account behind. The phone may also start with +84.
    Json made = login("an_nguyen", "secret1", "create_new_player", "+84912345678");
    JsonView m(made);
    ASSERT_TRUE(m["success"].boolean()) << made;
    EXPECT_TRUE(m["data"]["new_player_created"].boolean());
    const auto id = m["data"]["player_id"].i64();
    EXPECT_EQ(JsonView(ask("get_player_data", "5", {{"player_id", id}}))["data"]["currency"]["money"].i64(),
              standin::Accounts::kStartMoney);
    const std::string token = m["data"]["token"].str();

    // A logout closes the link, so a new one is needed before the next login.
    ask("logout", "101");
    connect();
    // Upper case finds the account made in lower case.
    const Json againDoc = login("AN_NGUYEN", "secret1");
    JsonView again(againDoc);
    EXPECT_EQ(again["data"]["player_id"].i64(), id);
    EXPECT_NE(again["data"]["token"].str(), token) << "each login hands out a new token";
    connect();
    // The newest token alone, with no name or password, leads back to the same account.
    const Json byTokenDoc = ask("auth", "1", {{"type", "auth_player"}, {"token", again["data"]["token"].str()}});
    JsonView byToken(byTokenDoc);
    EXPECT_EQ(byToken["data"]["player_id"].i64(), id);
}

TEST_F(StandinFixture, OnlyAuthComesBeforeALoginAndOddMessagesAreSurvived) {
    connect();
    // Sent before any login, so the refusal is about the missing login and not about the player
    // asked for.
    const Json earlyDoc = ask("get_player_data", "5", {{"player_id", 1001}});
    JsonView early(earlyDoc);
    EXPECT_FALSE(early["success"].boolean());
    EXPECT_EQ(early["error"]["message"].str(), "Bạn chưa đăng nhập");
    // In turn: no JSON at all, an array in place of an object, a method that is a number, an empty
    // object, and an auth without callId or data. None of them may close the link.
    for (const char* odd : {"not json", "[1,2]", "{\"method\":5}", "{}", "{\"method\":\"auth\"}"}) {
        socket.send(odd);
        socket.poll();
    }
    EXPECT_TRUE(socket.isOpen());
    login();
    EXPECT_EQ(JsonView(ask("no_such_method", "999"))["error"]["message"].str(), "wrong_action");
    // An id that is not a number falls back to the caller's own account, while a number nobody has
    // is refused.
    EXPECT_EQ(JsonView(ask("get_player_data", "5", {{"player_id", "x"}}))["data"]["id"].i64(), 1001);
    EXPECT_EQ(JsonView(ask("get_player_data", "5", {{"player_id", 424242}}))["error"]["message"].str(),
              "Không tìm thấy người chơi");
    EXPECT_EQ(JsonView(ask("get_game", "4",
                           {{"game_code", "tienlen"}, {"currency_type", "test_money"}}))["data"]["currency_type"]
                  .str(),
              "test_money");
}

TEST_F(StandinFixture, TestsRefuseFixPushAndCut) {
    connect();
    login();
    // The refusal waits for the next request of this method and is used up by it.
    server.refuseNext("get_current_room", "err:request_timeout");
    EXPECT_EQ(JsonView(ask("get_current_room", "22"))["error"]["message"].str(), "err:request_timeout");
    EXPECT_TRUE(JsonView(ask("get_current_room", "22"))["success"].boolean()) << "refused once only";

    // The key must match the one RecordingGame passes to takeFixedDeal().
    server.fixNextDeal("probe", {{"cards", {"3 B", "4 C"}}});
    EXPECT_EQ(ask("probe_move", "500")["data"]["deal"]["cards"][0], "3 B");
    EXPECT_TRUE(ask("probe_move", "500")["data"]["deal"].is_null()) << "a fixed deal serves one round";

    heard.clear();
    // A push has a method and no callId, so it is read from `heard` and not through ask().
    server.pushRaw(socket.link(), {{"method", "maintenance_notice"}, {"data", {{"duration", "5 phút"}}}});
    socket.poll();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(JsonView(heard[0])["method"].str(), "maintenance_notice");

    // One auth, two get_current_room and two probe_move make five. The refused request is counted
    // too; the push is not, as it went the other way.
    ASSERT_EQ(server.received().size(), 5u);
    EXPECT_EQ(JsonView(server.received()[0])["data"]["username"].str(), "demo");

    server.cut(socket.link());
    socket.poll();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(server.links().empty());
}

TEST_F(StandinFixture, GamesAreReachedThroughTheRegistry) {
    connect();
    login();
    Json move = ask("probe_move", "500");
    // This move also seats player 1001 in the game, which the room request below relies on.
    EXPECT_EQ(move["data"]["player"], 1001);
    EXPECT_EQ(JsonView(ask("get_current_room", "22"))["data"]["game_code"].str(), "probe");
    // Closing makes the server call playerGone(), which empties the seat; the same player then
    // logs in again and has no room.
    socket.close();
    connect();
    login();
    EXPECT_FALSE(ask("get_current_room", "22").contains("data")) << "the game heard that the player went";
}

TEST_F(StandinFixture, HttpServesTheDocumentsOfTheWayIn) {
    struct Case {
        std::string target, key;
    };
    // A case looks for one key, so documents with two keys of interest appear twice. The doubled
    // slash and the query must not change which document is served.
    for (const auto& c : {Case{"/get_jackpot_data", "results"}, Case{"//get_game_list?cache=no+cache&time=1", "games"},
                          Case{"/get_game_list", "minigames"}, Case{"/GetSlotsMoneyPerLine", "slot2"},
                          Case{"/GetSlotsMoneyPerLine", "slotpoker"}, Case{"/GetBanks", "BIDV"},
                          Case{"/ClientGetLast5GlobalTexts", "lines"}}) {
        SCOPED_TRACE(c.target);
        auto r = get(c.target);
        ASSERT_TRUE(r.ok()) << r.error;
        Json doc = eng::parseJson(r.body);
        EXPECT_TRUE(JsonView(doc).has(c.key)) << r.body;
    }
    Json games = eng::parseJson(get("/get_game_list").body);
    EXPECT_EQ(JsonView(games)["games"][0]["game_code"].str(), "tienlen");
    EXPECT_EQ(JsonView(games)["games"][0]["bet_data"].size(), 6u);
    for (const char* page : {"/rule.html", "/huong-dan", "/dragon-tiger.html"}) {
        // Asked from the server directly, to see the content type it sets without a client in
        // between.
        auto answer = server.http("GET", page);
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.contentType, "text/html; charset=utf-8");
        EXPECT_NE(answer.body.find("<html lang=\"vi\">"), std::string::npos);
    }
    EXPECT_EQ(get("/nothing").status, 404);
    // For HTTP the path takes the place of the method name, and the refusal again serves one
    // request: status 500, then a normal answer.
    server.refuseNext("/GetBanks", "down");
    EXPECT_EQ(get("/GetBanks").status, 500);
    EXPECT_TRUE(get("/GetBanks").ok());
    auto preflight = server.http("OPTIONS", "/get_jackpot_data");
    EXPECT_EQ(preflight.headers["Access-Control-Allow-Origin"], "*");
    EXPECT_NE(preflight.headers["Access-Control-Allow-Headers"].find("pragma"), std::string::npos);
}

TEST_F(StandinFixture, JackpotsGrowWithTheClock) {
    auto value = [&](const std::string& code) {
        Json doc = eng::parseJson(get("/get_jackpot_data").body);
        for (const auto& entry : doc["results"])
            if (entry["code"] == code) return JsonView(entry)["value"].i64();
        // A code that is not in the list gives -1 both times, so the comparison below fails
        // instead of passing by chance.
        return std::int64_t(-1);
    };
    const auto before = value("SLOT_JACKPOT_CODE_10000");
    context.clock().advance(60'000);
    // 60,000 ms add 96,000, which is 1,600 a second for this jackpot.
    EXPECT_EQ(value("SLOT_JACKPOT_CODE_10000"), before + 96'000);
    connect();
    login();
    Json overSocket = ask("get_jackpot_data", "45")["data"];
    // The clock stands still between the two reads, so even the growing values must be equal.
    EXPECT_EQ(overSocket, eng::parseJson(get("/get_jackpot_data").body)) << "both ways give one document";
}

TEST_F(StandinFixture, LogsShowNoSecret) {
    connect();
    login("an_nguyen", "secret1", "create_new_player");
    login("an_nguyen", "secret1");
    // ask() clears `heard` before it sends, so the last message belongs to the second login and
    // holds its token.
    const std::string token = JsonView(heard.back())["data"]["token"].str();
    // With no lines logged, the loop below would pass without checking anything.
    ASSERT_FALSE(logLines.empty());
    for (const auto& line : logLines) {
        EXPECT_EQ(line.find("secret1"), std::string::npos) << line;
        EXPECT_EQ(line.find(token), std::string::npos) << line;
    }
}

TEST_F(StandinFixture, LocalTransportsAnswerOnlyFromPollAsANetworkWould) {
    // Has to be set before connect(), as it applies to the next attempt.
    socket.refuseNextConnect();
    socket.connect("127.0.0.1", 2052, "/ws",
                   {.onOpen = [] { FAIL() << "opened"; }, .onClose = [this](const std::string& r) { closed = r; }});
    // The refusal is already decided, but onClose may not run inside connect(); it waits for
    // poll().
    EXPECT_FALSE(closed);
    socket.poll();
    ASSERT_TRUE(closed);
    EXPECT_TRUE(server.links().empty());

    connect();
    heard.clear();
    socket.send(eng::writeJson({{"method", "auth"}, {"callId", "1"}, {"data", Json::object()}}));
    EXPECT_TRUE(heard.empty()) << "nothing crosses inside send()";
    // The server has not seen the message either: send() only queues it.
    EXPECT_TRUE(server.received().empty());
    socket.poll();
    EXPECT_EQ(heard.size(), 1u);

    int answers = 0;
    http.request({.url = "http://127.0.0.1:2095/GetBanks"}, [&](const platform::HttpResponse&) { ++answers; });
    auto cancelled = http.request({.url = "http://127.0.0.1:2095/GetBanks"},
                                  [&](const platform::HttpResponse&) { ADD_FAILURE() << "cancelled"; });
    // Cancelled before the poll, so its callback must never run.
    http.cancel(cancelled);
    EXPECT_EQ(answers, 0);
    http.poll();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(get("file:///etc/hostname").status, 0);
    // Only the answered request is listed: the cancelled one and the `file:` address never reached
    // the server.
    EXPECT_EQ(http.asked(), (std::vector<std::string>{"GET /GetBanks"}));
}
