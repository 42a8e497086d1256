/*
 * Carries one WebSocket connection through Boost.Beast as a chain of asynchronous steps whose
 * completions run when the shared I/O context is polled. Resolving stores the endpoints that
 * connecting uses, and the handshake follows on the same stream before messages can be read or
 * written. Incoming pieces gather in one inbox until the caller takes them as a message. Library
 * errors become short texts prefixed with the step that failed.
 */
#include "platform/desktop/BeastLink.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <sstream>

namespace platform {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

// Upper bound of one read, so the caller regains control between the pieces of a long message.
constexpr std::size_t kReadPiece = 64 * 1024;

std::string describe(const beast::error_code& ec) { return ec.message(); }

template <class Message>
std::string headerText(const Message& message) {
    // `base()` is the header part alone, so no body reaches the log.
    std::ostringstream out;
    out << message.base();
    return out.str();
}

} // namespace

struct BeastIo::Impl {
    asio::io_context io{1};
};

BeastIo::BeastIo() : impl_(std::make_unique<Impl>()) {}

BeastIo::~BeastIo() = default;

void BeastIo::poll() {
    impl_->io.poll();
    // A context that runs out of work stops, and later polls would run nothing until it is
    // restarted.
    if (impl_->io.stopped()) impl_->io.restart();
}

struct BeastLink::Impl {
    Impl(asio::io_context& io, Settings s, Log l) : ws(io), resolver(io), settings(std::move(s)), log(std::move(l)) {}

    websocket::stream<beast::tcp_stream> ws;
    tcp::resolver resolver;
    tcp::resolver::results_type endpoints;
    websocket::response_type answer;
    beast::flat_buffer inbox;
    Settings settings;
    Log log;
};

// The stream and resolver work on the context inside `io`, so `io` must outlive the link.
BeastLink::BeastLink(BeastIo& io, Settings settings, Log log)
    : impl_(std::make_unique<Impl>(io.impl_->io, std::move(settings), std::move(log))) {}

BeastLink::~BeastLink() = default;

void BeastLink::resolve(Done done) {
    auto& d = *impl_;
    const std::string port = std::to_string(d.settings.port);
    beast::error_code ec;
    auto address = asio::ip::make_address(d.settings.host, ec);
    if (!ec) {
        d.endpoints = tcp::resolver::results_type::create(tcp::endpoint(address, std::uint16_t(d.settings.port)),
                                                          d.settings.host, port);
        return done(std::string());
    }
    d.resolver.async_resolve(d.settings.host, port,
                             [&d, done = std::move(done)](beast::error_code rec, tcp::resolver::results_type results) {
                                 if (rec) return done("resolve: " + describe(rec));
                                 d.endpoints = std::move(results);
                                 done(std::string());
                             });
}

void BeastLink::connect(Done done) {
    auto& tcpStream = beast::get_lowest_layer(impl_->ws);
    // One deadline covers the whole attempt, however many endpoints are tried.
    tcpStream.expires_after(std::chrono::milliseconds(impl_->settings.connectTimeoutMs));
    tcpStream.async_connect(impl_->endpoints, [done = std::move(done)](beast::error_code ec, const tcp::endpoint&) {
        done(ec ? "connect: " + describe(ec) : std::string());
    });
}

void BeastLink::handshake(Done done) {
    auto& d = *impl_;
    // The connect deadline must be lifted here, or it would still run against the stream; from now
    // on the WebSocket layer keeps its own timeouts.
    beast::get_lowest_layer(d.ws).expires_never();
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = std::chrono::milliseconds(d.settings.handshakeTimeoutMs);
    // A quiet link is neither dropped nor pinged by a timer.
    timeouts.idle_timeout = websocket::stream_base::none();
    timeouts.keep_alive_pings = false;
    d.ws.set_option(timeouts);
    d.ws.set_option(websocket::stream_base::decorator([&d](websocket::request_type& request) {
        request.set(beast::http::field::origin, "*");
        request.set(beast::http::field::user_agent, "nimbo");
        // Logged after both fields are set, so the line shows them.
        d.log("handshake: " + headerText(request));
    }));
    // The write buffer's size sets the frame size: at 16384, a message of 40000 bytes goes out as
    // frames of 16384, 16384 and 7232.
    d.ws.auto_fragment(true);
    d.ws.write_buffer_bytes(d.settings.outgoingFrameBytes);
    d.ws.read_message_max(0); // the caller checks the limit as the pieces arrive
    d.ws.text(true);
    d.ws.control_callback([&d](websocket::frame_type kind, beast::string_view payload) {
        // The order must follow Beast's `frame_type` values, since `kind` is the index.
        static constexpr const char* kNames[] = {"close", "ping", "pong"};
        d.log(std::string("control frame: ") + kNames[int(kind)] + " " + std::string(payload));
    });
    d.ws.async_handshake(
        d.answer, d.settings.host + ":" + std::to_string(d.settings.port), d.settings.resource,
        [done = std::move(done)](beast::error_code ec) { done(ec ? "handshake: " + describe(ec) : std::string()); });
}

std::string BeastLink::answerText() const {
    const auto& answer = impl_->answer;
    // An untouched response would still print a default status line, so the presence of fields
    // tells whether an answer came.
    return answer.begin() != answer.end() ? headerText(answer) : std::string();
}

void BeastLink::readSome(Done done) {
    auto& d = *impl_;
    // Success may mean only part of a message, so `messageDone` has to be checked after each
    // piece.
    d.ws.async_read_some(d.inbox, kReadPiece, [&d, done = std::move(done)](beast::error_code ec, std::size_t) {
        if (!ec) return done(std::string());
        // This error means a close frame arrived, so its code and reason can be reported; a lost
        // connection takes the general branch below.
        if (ec == websocket::error::closed)
            return done("closed by the server: " + std::to_string(d.ws.reason().code) + " " +
                        std::string(d.ws.reason().reason.data(), d.ws.reason().reason.size()));
        done("read: " + describe(ec));
    });
}

std::size_t BeastLink::buffered() const { return impl_->inbox.size(); }

bool BeastLink::messageDone() const { return impl_->ws.is_message_done(); }

bool BeastLink::gotText() const { return impl_->ws.got_text(); }

std::string BeastLink::takeMessage() {
    auto& inbox = impl_->inbox;
    std::string message = beast::buffers_to_string(inbox.data());
    // Without emptying the inbox, the next message would be appended to this one.
    inbox.consume(inbox.size());
    return message;
}

void BeastLink::write(const std::string& text, Done done) {
    // The buffer only refers to `text`. Beast allows one outstanding write at a time, so the next
    // must wait for `done`.
    impl_->ws.async_write(asio::buffer(text), [done = std::move(done)](beast::error_code ec, std::size_t) {
        done(ec ? "write: " + describe(ec) : std::string());
    });
}

void BeastLink::closeWith(std::uint16_t code, Done done) {
    // The error is dropped, so `done` reports an empty text even when the closing handshake fails.
    impl_->ws.async_close(websocket::close_reason(code),
                          [done = std::move(done)](beast::error_code) { done(std::string()); });
}

void BeastLink::cancel() {
    beast::error_code ignored;
    // Pending operations still complete, with an error, in a later poll. Closing the socket sends
    // no close frame.
    impl_->resolver.cancel();
    beast::get_lowest_layer(impl_->ws).socket().close(ignored);
}

} // namespace platform
