#include "platform/desktop/BeastWebSocket.h"

#include "platform/desktop/BeastLink.h"

#include <deque>

namespace platform {

/// One attempt and, if it succeeds, its link. A new `connect` makes a new one, so completions of an
/// old attempt find that they are no longer current and do nothing.
struct Connection {
    Connection(BeastIo& io, BeastLink::Settings settings, BeastLink::Log log)
        : link(io, std::move(settings), std::move(log)) {}
    BeastLink link;
    std::deque<std::string> outbox;
};

struct BeastWebSocket::Impl {
    enum class State { Closed, Connecting, Open };

    explicit Impl(WebSocketLimits l) : limits(l) {}

    // Declared first so that it goes last: pending handlers hold connections.
    BeastIo io;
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
        BeastLink::Settings settings{
            host, port, resource, limits.connectTimeoutMs, limits.handshakeTimeoutMs, limits.outgoingFrameBytes};
        auto c = std::make_shared<Connection>(io, std::move(settings), [this](const std::string& line) { log(line); });
        current = c;
        state = State::Connecting;
        log("connect ws://" + host + ":" + std::to_string(port) + resource);
        c->link.resolve([this, c](const std::string& error) {
            if (!isCurrent(c)) return;
            if (!error.empty()) return fail(c, error);
            connectTo(c);
        });
    }

    void connectTo(const std::shared_ptr<Connection>& c) {
        c->link.connect([this, c](const std::string& error) {
            if (!isCurrent(c)) return;
            if (!error.empty()) return fail(c, error);
            handshake(c);
        });
    }

    void handshake(const std::shared_ptr<Connection>& c) {
        c->link.handshake([this, c](const std::string& error) {
            if (!isCurrent(c)) return;
            if (auto answer = c->link.answerText(); !answer.empty()) log("answer: " + answer);
            if (!error.empty()) return fail(c, error);
            state = State::Open;
            read(c);
            if (handlers.onOpen) handlers.onOpen();
        });
    }

    /// Reads a message in pieces, so that one above the limit is refused by a proper close
    /// handshake: Beast's own limit tears the link down with the rest of the message unread, and
    /// the reset that follows can destroy the close frame before the server reads it.
    void read(const std::shared_ptr<Connection>& c) {
        c->link.readSome([this, c](const std::string& error) {
            if (!isCurrent(c)) return;
            if (!error.empty()) return fail(c, error);
            if (c->link.buffered() > limits.incomingMessageBytes)
                return drop(c, BeastLink::kTooBigClose,
                            "message larger than " + std::to_string(limits.incomingMessageBytes) + " bytes");
            if (!c->link.messageDone()) return read(c);
            const bool text = c->link.gotText();
            std::string message = c->link.takeMessage();
            read(c); // posted, so messages stay in order even if a handler closes the link
            if (text) {
                if (handlers.onMessage) handlers.onMessage(message);
            } else if (handlers.onBinary) {
                handlers.onBinary(message.size());
            }
        });
    }

    void write(const std::shared_ptr<Connection>& c) {
        c->link.write(c->outbox.front(), [this, c](const std::string& error) {
            if (!isCurrent(c)) return;
            if (!error.empty()) return fail(c, error);
            c->outbox.pop_front();
            if (!c->outbox.empty()) write(c);
        });
    }

    /// Ends the current connection for `reason`: state first, then the handler, which may connect again.
    void fail(std::shared_ptr<Connection> c, const std::string& reason) {
        if (!isCurrent(c)) return;
        current.reset();
        state = State::Closed;
        c->link.cancel();
        finish(reason);
    }

    /// Ends the current connection with a close frame of `code`; the handshake finishes in later polls.
    void drop(std::shared_ptr<Connection> c, std::uint16_t code, const std::string& reason) {
        if (!isCurrent(c)) return;
        current.reset();
        state = State::Closed;
        c->link.closeWith(code, [c](const std::string&) {});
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
    if (d.state == Impl::State::Open) return d.drop(d.current, BeastLink::kNormalClose, "closed by the client");
    auto c = std::move(d.current);
    d.state = Impl::State::Closed;
    c->link.cancel();
    d.finish("closed by the client");
}

bool BeastWebSocket::isOpen() const { return impl_->state == Impl::State::Open; }

void BeastWebSocket::poll() { impl_->io.poll(); }

} // namespace platform
