#pragma once

#include "engine/core/Context.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Json.h"
#include "engine/core/Owner.h"

#include <string>
#include <string_view>

namespace game {

/// The one link to the game server: a WebSocket of JSON text messages. It applies its own share of
/// every incoming message (switches, popups, jackpots, the session's end, failed replies) and then
/// hands the message, unchanged, to every listener of DATA. A close, whatever its cause, puts the
/// client back in its logged-out state; it never reconnects by itself, and a request sent while the
/// link is not open is dropped.
class ClientToServer : public eng::EventDispatcher, public eng::Owner {
public:
    static constexpr std::string_view CONNECT = "connect_to_server";
    static constexpr std::string_view DATA = "get_data_from_server";
    /// Raised once the close handling is done, so that what waited for an answer can give it up.
    static constexpr std::string_view CLOSED = "connection_closed";

    static ClientToServer& getInstall() { return eng::Context::current().instance<ClientToServer>(); }

    [[nodiscard]] bool isConnect() const;
    /// Starts opening the link unless it is open or being opened.
    void connect();
    /// Closes at once; the close handling has run when this returns.
    void disconnect();
    /// Sends one request text when open, else drops it.
    void senData(const std::string& text);
    /// Asks for the jackpots over the link, and again every 10 s while logged in.
    void sendGetJackPot();
    void killSendGetJackpot();

    /// Handles one incoming text as the socket would deliver it.
    void handleWebSocketMessage(const std::string& text);

private:
    void handleOpen();
    void handleWebSocketClosed(const std::string& reason);
    void applyPush(const std::string& method, eng::JsonView data);
    void applyFailure(eng::JsonView message);
    void notifyJackpotHit(eng::JsonView data);

    bool connecting_ = false;
    bool open_ = false;
    eng::TimerId jackpotTimer_ = 0;
};

} // namespace game
