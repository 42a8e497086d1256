#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

/// A WebSocket client of text frames (RFC 6455). Never blocks: work happens in `poll()`, which the
/// loop calls once per turn, and every callback runs from there. `close()` may be called from any
/// callback, more than once.
class WebSocket {
public:
    struct Handlers {
        std::function<void()> onOpen;
        std::function<void(const std::string& text)> onMessage;
        /// Once per socket, after a failed connect or the end of an open link; `reason` is for the log.
        std::function<void(const std::string& reason)> onClose;
    };
    virtual ~WebSocket() = default;
    /// Starts connecting to ws://host:port/path.
    virtual void connect(const std::string& host, int port, const std::string& path, Handlers handlers) = 0;
    /// Sends a text frame; dropped (false) unless open.
    virtual bool send(const std::string& text) = 0;
    virtual void close() = 0;
    [[nodiscard]] virtual bool isOpen() const = 0;
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;
    int timeoutMs = 60000;
    std::size_t maxBytes = 8 << 20;
};

struct HttpResponse {
    /// 0 when no answer came (refused, time-out, too large, bad certificate): an input/output error.
    int status = 0;
    std::string body;
    std::string error;
    [[nodiscard]] bool ok() const { return status >= 200 && status < 300; }
};

/// HTTP(S) requests, answered from `poll()`. Redirects are followed to http(s) only.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    virtual ~Http() = default;
    /// Starts a request; returns an id that `cancel` takes.
    virtual std::uint64_t request(const HttpRequest& request, Callback done) = 0;
    virtual void cancel(std::uint64_t id) = 0;
};

} // namespace platform
