#include "platform/desktop/BeastWebSocket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <deque>
#include <sstream>

namespace platform {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

constexpr std::size_t kReadPiece = 64 * 1024;

std::string describe(const beast::error_code& ec) { return ec.message(); }

template <class Message>
std::string headerText(const Message& message) {
    std::ostringstream out;
    out << message.base();
    return out.str();
}

} // namespace

/// One attempt and, if it succeeds, its link. A new `connect` makes a new one, so completions of an
/// old attempt find that they are no longer current and do nothing.
struct Connection {
    explicit Connection(asio::io_context& io) : ws(io), resolver(io) {}
    websocket::stream<beast::tcp_stream> ws;
    tcp::resolver resolver;
    websocket::response_type answer;
    beast::flat_buffer inbox;
    std::deque<std::string> outbox;
};

struct BeastWebSocket::Impl {
    enum class State { Closed, Connecting, Open };

    explicit Impl(WebSocketLimits l) : limits(l) {}

    // Declared first so that it goes last: pending handlers hold connections.
    asio::io_context io{1};
    WebSocketLimits limits;
    State state = State::Closed;
    std::shared_ptr<Connection> current;
    Handlers handlers;
    std::string host;
    int port = 0;
    std::string resource;

    void log(const std::string& line) const {
        if (handlers.onLog) handlers.onLog(line);
    }

    [[nodiscard]] bool isCurrent(const std::shared_ptr<Connection>& c) const { return c && c == current; }

    void start() {
        auto c = std::make_shared<Connection>(io);
        current = c;
        state = State::Connecting;
        log("connect ws://" + host + ":" + std::to_string(port) + resource);
        beast::error_code ec;
        auto address = asio::ip::make_address(host, ec);
        if (!ec) {
            connectTo(c, tcp::resolver::results_type::create(tcp::endpoint(address, port), host, std::to_string(port)));
            return;
        }
        c->resolver.async_resolve(host, std::to_string(port),
                                  [this, c](beast::error_code rec, tcp::resolver::results_type results) {
                                      if (!isCurrent(c)) return;
                                      if (rec) return fail(c, "resolve: " + describe(rec));
                                      connectTo(c, results);
                                  });
    }

    void connectTo(const std::shared_ptr<Connection>& c, const tcp::resolver::results_type& endpoints) {
        auto& tcpStream = beast::get_lowest_layer(c->ws);
        tcpStream.expires_after(std::chrono::milliseconds(limits.connectTimeoutMs));
        tcpStream.async_connect(endpoints, [this, c](beast::error_code ec, const tcp::endpoint&) {
            if (!isCurrent(c)) return;
            if (ec) return fail(c, "connect: " + describe(ec));
            handshake(c);
        });
    }

    void handshake(const std::shared_ptr<Connection>& c) {
        beast::get_lowest_layer(c->ws).expires_never();
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = std::chrono::milliseconds(limits.handshakeTimeoutMs);
        timeouts.idle_timeout = websocket::stream_base::none();
        timeouts.keep_alive_pings = false;
        c->ws.set_option(timeouts);
        c->ws.set_option(websocket::stream_base::decorator([this](websocket::request_type& request) {
            request.set(beast::http::field::origin, "*");
            request.set(beast::http::field::user_agent, "nimbo");
            log("handshake: " + headerText(request));
        }));
        c->ws.auto_fragment(true);
        c->ws.write_buffer_bytes(limits.outgoingFrameBytes);
        c->ws.read_message_max(0); // the limit is checked in read()
        c->ws.text(true);
        c->ws.control_callback([this](websocket::frame_type kind, beast::string_view payload) {
            static constexpr const char* kNames[] = {"close", "ping", "pong"};
            log(std::string("control frame: ") + kNames[int(kind)] + " " + std::string(payload));
        });
        c->ws.async_handshake(c->answer, host + ":" + std::to_string(port), resource, [this, c](beast::error_code ec) {
            if (!isCurrent(c)) return;
            if (c->answer.begin() != c->answer.end()) log("answer: " + headerText(c->answer));
            if (ec) return fail(c, "handshake: " + describe(ec));
            state = State::Open;
            read(c);
            if (handlers.onOpen) handlers.onOpen();
        });
    }

    /// Reads a message in pieces, so that one above the limit is refused by a proper close
    /// handshake: Beast's own limit tears the link down with the rest of the message unread, and
    /// the reset that follows can destroy the close frame before the server reads it.
    void read(const std::shared_ptr<Connection>& c) {
        c->ws.async_read_some(c->inbox, kReadPiece, [this, c](beast::error_code ec, std::size_t) {
            if (!isCurrent(c)) return;
            if (ec) {
                if (ec == websocket::error::closed)
                    return fail(c, "closed by the server: " + std::to_string(c->ws.reason().code) + " " +
                                       std::string(c->ws.reason().reason.data(), c->ws.reason().reason.size()));
                return fail(c, "read: " + describe(ec));
            }
            if (c->inbox.size() > limits.incomingMessageBytes)
                return drop(c, websocket::close_code::too_big,
                            "message larger than " + std::to_string(limits.incomingMessageBytes) + " bytes");
            if (!c->ws.is_message_done()) return read(c);
            const bool text = c->ws.got_text();
            std::string message = beast::buffers_to_string(c->inbox.data());
            c->inbox.consume(c->inbox.size());
            read(c); // posted, so messages stay in order even if a handler closes the link
            if (text) {
                if (handlers.onMessage) handlers.onMessage(message);
            } else if (handlers.onBinary) {
                handlers.onBinary(message.size());
            }
        });
    }

    void write(const std::shared_ptr<Connection>& c) {
        c->ws.async_write(asio::buffer(c->outbox.front()), [this, c](beast::error_code ec, std::size_t) {
            if (!isCurrent(c)) return;
            if (ec) return fail(c, "write: " + describe(ec));
            c->outbox.pop_front();
            if (!c->outbox.empty()) write(c);
        });
    }

    /// Ends the current connection for `reason`: state first, then the handler, which may connect again.
    void fail(std::shared_ptr<Connection> c, const std::string& reason) {
        if (!isCurrent(c)) return;
        current.reset();
        state = State::Closed;
        beast::error_code ignored;
        beast::get_lowest_layer(c->ws).socket().close(ignored);
        finish(reason);
    }

    /// Ends the current connection with a close frame of `code`; the handshake finishes in later polls.
    void drop(std::shared_ptr<Connection> c, websocket::close_code code, const std::string& reason) {
        if (!isCurrent(c)) return;
        current.reset();
        state = State::Closed;
        c->ws.async_close(code, [c](beast::error_code) {});
        finish(reason);
    }

    void finish(const std::string& reason) {
        auto onClose = std::move(handlers.onClose);
        handlers = {};
        if (onClose) onClose(reason);
    }
};

BeastWebSocket::BeastWebSocket(WebSocketLimits limits) : impl_(std::make_unique<Impl>(limits)) {}

BeastWebSocket::~BeastWebSocket() {
    impl_->handlers = {};
    impl_->current.reset();
}

void BeastWebSocket::connect(const std::string& host, int port, const std::string& resource, Handlers handlers) {
    if (impl_->state != Impl::State::Closed) return;
    impl_->handlers = std::move(handlers);
    impl_->host = host;
    impl_->port = port;
    impl_->resource = resource.empty() ? "/" : resource;
    impl_->start();
}

bool BeastWebSocket::send(const std::string& text) {
    if (impl_->state != Impl::State::Open) return false;
    auto& c = impl_->current;
    c->outbox.push_back(text);
    if (c->outbox.size() == 1) impl_->write(c);
    return true;
}

void BeastWebSocket::close() {
    auto& d = *impl_;
    if (d.state == Impl::State::Closed) return;
    if (d.state == Impl::State::Open) return d.drop(d.current, websocket::close_code::normal, "closed by the client");
    auto c = std::move(d.current);
    d.state = Impl::State::Closed;
    beast::error_code ignored;
    c->resolver.cancel();
    beast::get_lowest_layer(c->ws).socket().close(ignored);
    d.finish("closed by the client");
}

bool BeastWebSocket::isOpen() const { return impl_->state == Impl::State::Open; }

void BeastWebSocket::poll() {
    impl_->io.poll();
    if (impl_->io.stopped()) impl_->io.restart();
}

} // namespace platform
