/*
 * Accepts HTTP and WebSocket connections on two loopback ports and passes what they carry to one
 * `Standin`. `listen` binds both ports and starts an accept loop on each; an accepted socket gets
 * a session that lives through the shared pointers in its pending handlers. An HTTP GET tries the
 * static files first, then `Standin::http`; a WebSocket becomes a link that carries texts both
 * ways. Nothing moves until `runFor` or `poll` runs the io_context, so the handlers run on the
 * caller's thread. The `Standin` must outlive the server.
 */
#include "StandinServer.h"
#include "StaticFiles.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <deque>
#include <optional>

namespace standin {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

// 1,048,576 bytes, the limit for an HTTP body and for one WebSocket message alike.
constexpr std::size_t kMaxRequestBytes = 1 << 20;
constexpr auto kHttpIdle = std::chrono::seconds(30);

/// One HTTP connection: requests in turn, kept alive while the client asks for it.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(tcp::socket socket, Standin& standin, const StaticFiles* files)
        : stream_(std::move(socket)), standin_(standin), files_(files) {}

    // A parser handles one message, so each request gets a fresh one, while `buffer_` stays
    // because it may already hold the start of the next request. The deadline is renewed here, so
    // a kept-alive connection that stays silent for 30 seconds ends with an error.
    void read() {
        parser_.emplace();
        parser_->body_limit(kMaxRequestBytes);
        stream_.expires_after(kHttpIdle);
        http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec) return self->shut();
            self->answer();
        });
    }

private:
    void answer() {
        const auto& request = parser_->get();
        std::optional<HttpAnswer> file;
        if (files_ && request.method() == http::verb::get) file = files_->get(request.target());
        const HttpAnswer a =
            file ? std::move(*file)
                 : standin_.http(std::string(request.method_string()), std::string(request.target()), request.body());
        // async_write keeps a reference to the response, so the handler below holds it until the
        // write is done.
        auto response = std::make_shared<http::response<http::string_body>>(http::int_to_status(unsigned(a.status)),
                                                                            request.version());
        response->set(http::field::server, "standin");
        if (!a.contentType.empty()) response->set(http::field::content_type, a.contentType);
        for (const auto& [name, value] : a.headers) response->set(name, value);
        response->keep_alive(request.keep_alive());
        response->body() = a.body;
        // Comes after the body is set, as it derives Content-Length from it.
        response->prepare_payload();
        http::async_write(stream_, *response, [self = shared_from_this(), response](beast::error_code ec, std::size_t) {
            if (ec || !response->keep_alive()) return self->shut();
            self->read();
        });
    }
    void shut() {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    }

    beast::tcp_stream stream_;
    Standin& standin_;
    const StaticFiles* files_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
};

/// One WebSocket connection: the upgrade on "/ws", then a link of the stand-in.
class WsSession : public std::enable_shared_from_this<WsSession> {
public:
    WsSession(tcp::socket socket, Standin& standin) : ws_(std::move(socket)), standin_(standin) {}
    // Reports a link still open when the session goes without a failed read, as when the
    // io_context is destroyed with handlers pending.
    ~WsSession() {
        if (link_) standin_.closed(link_);
    }

    void start() {
        beast::get_lowest_layer(ws_).expires_after(kHttpIdle);
        http::async_read(ws_.next_layer(), buffer_, upgrade_,
                         [self = shared_from_this()](beast::error_code ec, std::size_t) {
                             if (ec) return;
                             self->accept();
                         });
    }

private:
    void accept() {
        if (upgrade_.target() != "/ws" || !websocket::is_upgrade(upgrade_)) return refuseUpgrade();
        // The WebSocket stream has its own timeouts, set next; the 30-second deadline of the
        // upgrade would otherwise cut a working link.
        beast::get_lowest_layer(ws_).expires_never();
        ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        ws_.read_message_max(kMaxRequestBytes);
        ws_.async_accept(upgrade_, [self = shared_from_this()](beast::error_code ec) {
            if (ec) return;
            std::weak_ptr<WsSession> weak = self;
            self->link_ = self->standin_.open({.send =
                                                   [weak](const std::string& text) {
                                                       if (auto s = weak.lock()) s->queue(text);
                                                   },
                                               .close =
                                                   [weak](bool cut) {
                                                       if (auto s = weak.lock()) s->end(cut);
                                                   }});
            self->read();
        });
    }

    void refuseUpgrade() {
        auto response = std::make_shared<http::response<http::string_body>>(http::status::not_found, 11);
        response->body() = "WebSocket on /ws only";
        response->prepare_payload();
        http::async_write(ws_.next_layer(), *response,
                          [self = shared_from_this(), response](beast::error_code, std::size_t) {
                              beast::error_code ignored;
                              beast::get_lowest_layer(self->ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
                          });
    }

    void read() {
        ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec) {
                // The id is zeroed as it is passed on, so the destructor does not report the same
                // link again.
                if (self->link_) self->standin_.closed(std::exchange(self->link_, 0));
                return;
            }
            std::string text = beast::buffers_to_string(self->buffer_.data());
            self->buffer_.consume(self->buffer_.size());
            self->read();
            // Binary messages, and texts that arrive after `end` has zeroed the link, are dropped.
            if (self->link_ && self->ws_.got_text()) self->standin_.receive(self->link_, text);
        });
    }

    // The stream allows one write at a time, so the front of `outbox_` is the text being written.
    // Of three texts queued in a row, the first makes the size 1 and starts `write`; the other two
    // wait, and each completed write pops its text and starts the next.
    void queue(const std::string& text) {
        if (closing_) return;
        outbox_.push_back(text);
        if (outbox_.size() == 1) write();
    }

    void write() {
        ws_.async_write(asio::buffer(outbox_.front()), [self = shared_from_this()](beast::error_code ec, std::size_t) {
            // A failed write leaves its text at the front, so the size cannot be 1 again and
            // `queue` starts no further write.
            if (ec) return;
            self->outbox_.pop_front();
            if (!self->outbox_.empty()) return self->write();
            if (self->closing_) self->closeNow();
        });
    }

    /// The stand-in ended the link: at once when cut, else after what is queued has gone.
    void end(bool cut) {
        link_ = 0;
        if (cut) {
            beast::error_code ignored;
            beast::get_lowest_layer(ws_).socket().close(ignored);
            return;
        }
        closing_ = true;
        // With texts still queued, the handler of the last write closes instead.
        if (outbox_.empty()) closeNow();
    }
    void closeNow() {
        ws_.async_close(websocket::close_code::normal, [self = shared_from_this()](beast::error_code) {});
    }

    websocket::stream<beast::tcp_stream> ws_;
    Standin& standin_;
    beast::flat_buffer buffer_;
    http::request<http::string_body> upgrade_;
    LinkId link_ = 0;
    std::deque<std::string> outbox_;
    bool closing_ = false;
};

template <class Session>
void acceptLoop(tcp::acceptor& acceptor, Standin& standin, const StaticFiles* files) {
    // The session has no owner but the handlers it starts. After an error other than an abort the
    // loop goes on, so one failed accept does not end the service.
    acceptor.async_accept([&acceptor, &standin, files](beast::error_code ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted) return;
        if (!ec) {
            if constexpr (std::is_same_v<Session, HttpSession>)
                std::make_shared<Session>(std::move(socket), standin, files)->read();
            else
                std::make_shared<Session>(std::move(socket), standin)->start();
        }
        acceptLoop<Session>(acceptor, standin, files);
    });
}

} // namespace

struct StandinServer::Impl {
    explicit Impl(Standin& s) : standin(s) {}
    // Declared before the acceptors built on it, so it is destroyed after them, and the pending
    // handlers go with it.
    asio::io_context io{1};
    Standin& standin;
    tcp::acceptor http{io};
    tcp::acceptor ws{io};
    std::unique_ptr<StaticFiles> files;

    static bool bind(tcp::acceptor& acceptor, int port, const char* flag, std::string& error) {
        const tcp::endpoint at(asio::ip::make_address_v4("127.0.0.1"), static_cast<unsigned short>(port));
        // Each step runs if those before it succeeded, so `ec` keeps the first failure for the
        // message.
        beast::error_code ec;
        acceptor.open(at.protocol(), ec);
        if (!ec) acceptor.set_option(asio::socket_base::reuse_address(true), ec);
        if (!ec) acceptor.bind(at, ec);
        if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
        if (!ec) return true;
        if (ec == asio::error::address_in_use)
            error = "port " + std::to_string(port) + " is already in use; choose another with " + flag;
        else
            error = "cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + ec.message();
        return false;
    }
};

StandinServer::StandinServer(Standin& standin) : impl_(std::make_unique<Impl>(standin)) {}

StandinServer::~StandinServer() = default;

bool StandinServer::listen(Ports ports, std::string& error) {
    if (!Impl::bind(impl_->http, ports.http, "--http-port", error)) return false;
    if (!Impl::bind(impl_->ws, ports.ws, "--ws-port", error)) return false;
    acceptLoop<HttpSession>(impl_->http, impl_->standin, impl_->files.get());
    acceptLoop<WsSession>(impl_->ws, impl_->standin, nullptr);
    return true;
}

bool StandinServer::serveFiles(const std::string& folder, std::string& error) {
    auto files = std::make_unique<StaticFiles>(folder, error);
    if (!files->serving()) return false;
    // `listen` copies the raw pointer into its accept loop, which is why the folder has to be set
    // before.
    impl_->files = std::move(files);
    return true;
}

StandinServer::Ports StandinServer::ports() const {
    // Reads the bound ports, so a requested 0 comes back as the port chosen; an acceptor that is
    // not open yields 0.
    beast::error_code ec;
    return {.http = impl_->http.local_endpoint(ec).port(), .ws = impl_->ws.local_endpoint(ec).port()};
}

void StandinServer::runFor(int ms) {
    impl_->io.run_for(std::chrono::milliseconds(ms));
    // A context that ran out of work stays stopped, and later runs would return at once without
    // serving.
    if (impl_->io.stopped()) impl_->io.restart();
}

void StandinServer::poll() {
    impl_->io.poll();
    if (impl_->io.stopped()) impl_->io.restart();
}

} // namespace standin
