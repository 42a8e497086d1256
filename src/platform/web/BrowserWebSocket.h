#pragma once

#include "platform/Net.h"

#include <emscripten/websocket.h>

#include <deque>
#include <memory>

namespace platform {

/// The browser's WebSocket. The browser reports in its own turns; the reports wait in a queue and
/// the handlers run from `poll()`, except `onClose` after `close()`, which runs before it returns.
/// The browser does the handshake (sending its own Origin) and frames the messages; of the limits
/// only the incoming message size and the connect time-out, which covers the handshake, apply.
/// The browser's socket is deleted at every close, which also silences its reports, so no report
/// outlives this object or its connection.
class BrowserWebSocket final : public WebSocket {
public:
    explicit BrowserWebSocket(WebSocketLimits limits = {});
    ~BrowserWebSocket() override;
    BrowserWebSocket(const BrowserWebSocket&) = delete;
    BrowserWebSocket& operator=(const BrowserWebSocket&) = delete;

    void connect(const std::string& host, int port, const std::string& resource, Handlers handlers) override;
    bool send(const std::string& text) override;
    void close() override;
    [[nodiscard]] bool isOpen() const override { return state_ == State::Open; }
    void poll() override;

    /// What the browser reported; public for the browser's callbacks only.
    struct Report {
        enum Kind : std::uint8_t { Open, Text, Binary, Closed } kind;
        std::string text;
        std::size_t bytes = 0;
    };
    void report(Report r) { reports_.push_back(std::move(r)); }

private:
    enum class State : std::uint8_t { Closed, Connecting, Open };
    /// Forgets the browser's socket and tells the owner, once per connection.
    void finish(const std::string& reason);
    void log(const std::string& line) const {
        if (handlers_.onLog) handlers_.onLog(line);
    }

    WebSocketLimits limits_;
    EMSCRIPTEN_WEBSOCKET_T socket_ = 0;
    State state_ = State::Closed;
    Handlers handlers_;
    std::deque<Report> reports_;
    double startedMs_ = 0;
};

} // namespace platform
