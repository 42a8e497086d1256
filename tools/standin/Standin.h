#pragma once

#include "Accounts.h"
#include "GameHandler.h"
#include "Request.h"

#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Owner.h"
#include "engine/core/Random.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

/// The far end of one client link, as the logic drives it; the front end (real sockets or the
/// client's own process) provides it.
struct Link {
    std::function<void(const std::string& text)> send;
    /// Ends the link: orderly, with close status 1000, or cut without a word.
    std::function<void(bool cut)> close;
};

struct HttpAnswer {
    int status = 200;
    std::string contentType = "application/json; charset=utf-8";
    std::string body;
    /// Further headers; every answer allows any origin, as the web build needs.
    std::map<std::string, std::string> headers;
};

struct Options {
    std::uint64_t seed = 1;
    /// The account that is there from the start.
    std::string readyUser = "demo";
    std::string readyPassword = "demo1234";
    /// The stand-in's own HTTP address, for the links it hands out (the shop's pictures).
    std::string address = "http://127.0.0.1:2095";
    /// The folder of the shop's item pictures ("NAME.png"); empty serves none.
    std::string shopPictures;
    /// Where diagnostic lines go; requests are logged by method and size, never by their data.
    std::function<void(const std::string&)> log;
};

/// The stand-in game service: a development server, in memory, with play money, seeded. It takes
/// requests and produces replies and pushes, and knows nothing of sockets: the front end feeds it
/// links and HTTP requests, and its timers run on the clock it is given, so the same logic serves
/// behind real sockets and, for tests, in the client's own process. Tests can fix the next deal,
/// refuse the next request, push anything and cut a link.
class Standin : public eng::Owner {
public:
    explicit Standin(eng::Clock& clock, Options options = {});
    ~Standin() override;
    Standin(const Standin&) = delete;
    Standin& operator=(const Standin&) = delete;

    // The front end's side.
    LinkId open(Link link);
    void receive(LinkId link, std::string_view text);
    /// The client went; nothing more is sent on the link.
    void closed(LinkId link);
    /// An HTTP request: method, target (path and query) and body.
    HttpAnswer http(std::string_view method, std::string_view target, std::string_view body = {});

    // The games' side.
    void reply(const Request& request, eng::Json data);
    void refuse(const Request& request, const std::string& message);
    void push(LinkId link, const std::string& method, eng::Json data);
    /// Sends the same push to every link of the player.
    void pushToPlayer(PlayerId player, const std::string& method, const eng::Json& data);
    /// Sends "player_data_change" with the player's record to the player's links.
    void notifyPlayer(PlayerId player);
    [[nodiscard]] eng::Json playerRecord(const Account& account, bool own) const;
    [[nodiscard]] std::vector<LinkId> linksOf(PlayerId player) const;
    /// The deal that a test fixed for the next round of a game, taken once.
    std::optional<eng::Json> takeFixedDeal(const std::string& gameCode);
    [[nodiscard]] Accounts& accounts() { return accounts_; }
    [[nodiscard]] eng::Clock& clock() { return clock_; }
    [[nodiscard]] eng::Random& random() { return random_; }
    /// The game that registered under `code`, or null.
    [[nodiscard]] GameHandler* game(const std::string& code) const;

    // The tests' side.
    void fixNextDeal(const std::string& gameCode, eng::Json deal);
    /// Fixes the next deal of a card table of `seats` seats: `cards` for server seat `seat`, and the
    /// other seats dealt from what is left.
    void fixNextHand(const std::string& gameCode, int seat, const std::vector<std::string>& cards, int seats = 4);
    /// The next request of `method` (a socket method or an HTTP path) fails with `message`.
    void refuseNext(const std::string& method, const std::string& message);
    /// Sends any message as it is.
    void pushRaw(LinkId link, const eng::Json& message);
    void cut(LinkId link);
    [[nodiscard]] std::vector<LinkId> links() const;
    /// Every request received on the socket, parsed, in order.
    [[nodiscard]] const std::vector<eng::Json>& received() const { return received_; }

private:
    struct Session {
        Link link;
        PlayerId player = 0;
    };
    using Handler = void (Standin::*)(const Request&);
    static const std::map<std::string, Handler, std::less<>>& entryHandlers();
    void dispatch(const Request& request);
    void auth(const Request& request);
    void getPlayerData(const Request& request);
    void getCurrentRoom(const Request& request);
    void getGame(const Request& request);
    void getJackpotData(const Request& request);
    void logout(const Request& request);
    void log(const std::string& line) const;
    void send(LinkId link, const eng::Json& message);
    std::string newToken();

    eng::Clock& clock_;
    Options options_;
    eng::Random random_;
    Accounts accounts_;
    LinkId nextLink_ = 1;
    std::map<LinkId, Session> sessions_;
    std::vector<std::unique_ptr<GameHandler>> games_;
    std::map<std::string, std::vector<GameHandler*>> gameMethods_;
    std::map<std::string, eng::Json> fixedDeals_;
    std::map<std::string, std::string> refusals_;
    std::vector<eng::Json> received_;
};

/// The date of a round that started at `now` on the stand-in's clock, as the service writes it
/// ("2026-12-29T10:00:00+07:00"): the clock's zero is that moment, in UTC+7.
std::string startedTime(eng::Millis now);

} // namespace standin
