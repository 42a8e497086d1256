#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace platform {

/// Limits of the WebSocket client, as the server sees them.
struct WebSocketLimits {
    /// Outgoing messages above this are sent as a first frame and continuation frames of this size.
    std::size_t outgoingFrameBytes = 16384;
    /// Largest incoming message; a larger one drops the link with close status 1009.
    std::size_t incomingMessageBytes = 8 << 20;
    int connectTimeoutMs = 10000;   ///< for the TCP connection
    int handshakeTimeoutMs = 10000; ///< from sending the handshake to the server's answer
};

/// A WebSocket client (RFC 6455) over plain TCP: masked frames, pongs to pings, close status 1000,
/// Origin "*" and no subprotocol. Never blocks: the work happens in `poll()`, which the loop calls
/// once per turn, and every handler runs from there, except `onClose` after `close()`.
class WebSocket {
public:
    struct Handlers {
        std::function<void()> onOpen;
        std::function<void(const std::string& text)> onMessage;
        /// A binary message, which the client does not read: only its length.
        std::function<void(std::size_t bytes)> onBinary;
        /// Once per connection, after a failed attempt or the end of an open link; `reason` is for
        /// the log. No other handler runs after it.
        std::function<void(const std::string& reason)> onClose;
        /// Diagnostic lines: the attempt, the handshake sent, the server's answer, control frames.
        std::function<void(const std::string& line)> onLog;
    };
    virtual ~WebSocket() = default;

    /// Starts connecting to ws://host:port plus `resource` (the handshake's target, e.g. "/ws").
    /// Ignored while an attempt or a link is under way; after a close it opens a new connection.
    virtual void connect(const std::string& host, int port, const std::string& resource, Handlers handlers) = 0;
    /// Sends one text message; dropped (false) unless open.
    virtual bool send(const std::string& text) = 0;
    /// Sends close status 1000 without waiting for the answer, and runs `onClose` before it
    /// returns. Safe to call from any handler and more than once.
    virtual void close() = 0;
    [[nodiscard]] virtual bool isOpen() const = 0;
    /// Does the network work that is ready, without waiting, and runs the handlers it produces.
    virtual void poll() = 0;
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;
    int timeoutMs = 60000;
    /// A body larger than this fails the load, however it is sent.
    std::size_t maxBytes = 8 << 20;
};

struct HttpResponse {
    /// The final answer's status, or 0 when none came (refused, time-out, too large, bad certificate).
    int status = 0;
    std::string body;
    /// Why the load failed, for the log; empty on success.
    std::string error;
    /// A 2xx answer. Anything else, a 4xx or 5xx included, is a failed load.
    [[nodiscard]] bool ok() const { return status >= 200 && status < 300; }
};

/// HTTP and HTTPS requests. Redirects are followed to http(s) only; certificates are verified.
/// Never blocks: answers are handed over from `poll()`, which the loop calls once per turn.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    virtual ~Http() = default;
    /// Starts a request; returns an id that `cancel` takes. `done` runs once, from `poll()`,
    /// unless the request is cancelled first.
    virtual std::uint64_t request(const HttpRequest& request, Callback done) = 0;
    virtual void cancel(std::uint64_t id) = 0;
    virtual void poll() = 0;
};

} // namespace platform
