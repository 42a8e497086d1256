/*
 * Runs a WebSocket connection through the browser. The browser's callbacks only append to
 * `reports_`; `poll()` drains that queue, moves the state on and runs the owner's handlers, so no
 * message handler runs inside a browser event. Each end of a connection, whether asked for, timed
 * out, refused or reported, goes through `finish()`, which resets the object before it tells the
 * owner. `poll()` has to be called regularly, for without it neither messages nor the time-out
 * take effect.
 */
#include "platform/web/BrowserWebSocket.h"

#include <emscripten/emscripten.h>

#include <utility>

namespace platform {

namespace {

// `user` is the `this` that `connect()` registered, so the object must stay at its address while
// the socket exists.
BrowserWebSocket& self(void* user) { return *static_cast<BrowserWebSocket*>(user); }

EM_BOOL opened(int, const EmscriptenWebSocketOpenEvent*, void* user) {
    self(user).report({BrowserWebSocket::Report::Open});
    return EM_TRUE;
}

EM_BOOL message(int, const EmscriptenWebSocketMessageEvent* e, void* user) {
    if (e->isText) {
        // The browser hands text over with its terminating zero counted.
        std::size_t n = e->numBytes > 0 ? std::size_t(e->numBytes) - 1 : 0;
        // "hello" arrives as 6 bytes and is queued as 5, the count that `poll()` holds against the
        // size limit.
        self(user).report({BrowserWebSocket::Report::Text, std::string(reinterpret_cast<const char*>(e->data), n), n});
    } else {
        // Only the size is kept: the owner learns that a binary message came, not what it held.
        self(user).report({BrowserWebSocket::Report::Binary, {}, std::size_t(e->numBytes)});
    }
    return EM_TRUE;
}

EM_BOOL closed(int, const EmscriptenWebSocketCloseEvent* e, void* user) {
    std::string reason = "closed with status " + std::to_string(e->code);
    if (e->reason[0]) reason += std::string(": ") + e->reason;
    self(user).report({BrowserWebSocket::Report::Closed, std::move(reason)});
    return EM_TRUE;
}

// An error is always followed by a close, which carries the news.
EM_BOOL failed(int, const EmscriptenWebSocketErrorEvent*, void*) { return EM_TRUE; }

} // namespace

BrowserWebSocket::BrowserWebSocket(WebSocketLimits limits) : limits_(limits) {}

BrowserWebSocket::~BrowserWebSocket() {
    // Dropped first, so that `finish()` finds no `onClose` or `onLog` to call into an owner that
    // may be going away itself.
    handlers_ = {};
    close();
}

void BrowserWebSocket::connect(const std::string& host, int port, const std::string& resource, Handlers handlers) {
    // A call during an attempt or an open connection is ignored, and its handlers with it.
    if (state_ != State::Closed) return;
    handlers_ = std::move(handlers);
    reports_.clear();
    const std::string url = "ws://" + host + ":" + std::to_string(port) + (resource.empty() ? "/" : resource);
    EmscriptenWebSocketCreateAttributes attributes;
    emscripten_websocket_init_create_attributes(&attributes);
    // Points into `url`, which must live until the socket is made.
    attributes.url = url.c_str();
    attributes.protocols = nullptr;
    EMSCRIPTEN_WEBSOCKET_T socket = emscripten_websocket_new(&attributes);
    if (socket <= 0) {
        // A malformed address; the owner hears of it on the next turn, like any failed attempt.
        state_ = State::Connecting;
        // `socket_` stays 0, so there is nothing to time out or delete; the Connecting state is
        // what lets `poll()` reach this report.
        report({Report::Closed, "the browser refused the address " + url});
        return;
    }
    log("connecting to " + url);
    socket_ = socket;
    state_ = State::Connecting;
    startedMs_ = emscripten_get_now();
    emscripten_websocket_set_onopen_callback(socket_, this, opened);
    emscripten_websocket_set_onmessage_callback(socket_, this, message);
    emscripten_websocket_set_onclose_callback(socket_, this, closed);
    emscripten_websocket_set_onerror_callback(socket_, this, failed);
}

bool BrowserWebSocket::send(const std::string& text) {
    if (state_ != State::Open) return false;
    // True means that the browser accepted the text, not that the server has it.
    return emscripten_websocket_send_utf8_text(socket_, text.c_str()) == EMSCRIPTEN_RESULT_SUCCESS;
}

void BrowserWebSocket::close() {
    if (state_ == State::Closed) return;
    finish("closed by the client");
}

void BrowserWebSocket::finish(const std::string& reason) {
    if (socket_ > 0) {
        // Scripts may close with 1000 only among the statuses below 3000.
        emscripten_websocket_close(socket_, 1000, nullptr);
        emscripten_websocket_delete(socket_);
    }
    socket_ = 0;
    state_ = State::Closed;
    reports_.clear();
    log("closed: " + reason);
    // Bookkeeping is done: the handler may connect again at once.
    auto onClose = std::move(handlers_.onClose);
    // Emptied before the call: a `connect()` made inside `onClose` installs new handlers, which
    // must not be wiped afterwards.
    handlers_ = {};
    if (onClose) onClose(reason);
}

void BrowserWebSocket::poll() {
    // Both allowances are added because one wait covers both steps: 10000 and 5000 ms give up
    // after 15 s.
    if (state_ == State::Connecting && socket_ > 0 &&
        emscripten_get_now() - startedMs_ > limits_.connectTimeoutMs + limits_.handshakeTimeoutMs) {
        finish("no answer within " + std::to_string((limits_.connectTimeoutMs + limits_.handshakeTimeoutMs) / 1000) +
               " s");
        return;
    }
    // The state is tested on each round because a handler may call `close()`.
    while (!reports_.empty() && state_ != State::Closed) {
        // Moved out before the handler runs, since a `close()` from there clears the queue.
        Report r = std::move(reports_.front());
        reports_.pop_front();
        switch (r.kind) {
        case Report::Open:
            state_ = State::Open;
            log("open");
            if (handlers_.onOpen) handlers_.onOpen();
            break;
        case Report::Text:
            if (r.bytes > limits_.incomingMessageBytes) {
                finish("a message of " + std::to_string(r.bytes) + " bytes is too large");
                return;
            }
            if (handlers_.onMessage) handlers_.onMessage(r.text);
            break;
        case Report::Binary:
            if (handlers_.onBinary) handlers_.onBinary(r.bytes);
            break;
        case Report::Closed:
            finish(r.text);
            return;
        }
    }
}

} // namespace platform
