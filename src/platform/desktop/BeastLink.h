#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

/// The I/O context that the desktop WebSocket's links run on; `poll()` runs what is ready.
class BeastIo {
public:
    BeastIo();
    ~BeastIo();
    BeastIo(const BeastIo&) = delete;
    BeastIo& operator=(const BeastIo&) = delete;

    void poll();

private:
    friend class BeastLink;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// One WebSocket attempt over Boost.Beast and, once it succeeds, its link: the library's side of
/// BeastWebSocket, which keeps the state, the limits and the handlers. Every step completes in
/// `BeastIo::poll()` through its `Done`, with an empty text on success and otherwise what failed,
/// ready for the log ("connect: ...", "read: ...", "closed by the server: 1000 bye").
class BeastLink {
public:
    using Done = std::function<void(const std::string& error)>;
    using Log = std::function<void(const std::string& line)>;

    struct Settings {
        std::string host;
        int port = 0;
        std::string resource;
        int connectTimeoutMs = 0;
        int handshakeTimeoutMs = 0;
        std::size_t outgoingFrameBytes = 0;
    };

    static constexpr std::uint16_t kNormalClose = 1000;
    static constexpr std::uint16_t kTooBigClose = 1009;

    BeastLink(BeastIo& io, Settings settings, Log log);
    ~BeastLink();
    BeastLink(const BeastLink&) = delete;
    BeastLink& operator=(const BeastLink&) = delete;

    /// Finds the host's addresses, on the resolver's hidden thread unless it is an address: then at
    /// once, with `done` called before this returns.
    void resolve(Done done);
    /// Opens the TCP connection to what `resolve` found.
    void connect(Done done);
    /// Sends the opening handshake (Origin "*") and reads the answer; logs the request and, from
    /// then on, every control frame.
    void handshake(Done done);
    /// The answer's header lines, once the server has answered; empty before.
    [[nodiscard]] std::string answerText() const;
    /// Reads the next piece of the current message into the inbox.
    void readSome(Done done);
    [[nodiscard]] std::size_t buffered() const;
    [[nodiscard]] bool messageDone() const;
    [[nodiscard]] bool gotText() const;
    /// The inbox as text, emptied.
    std::string takeMessage();
    /// Sends `text` as one message; it must stay alive until `done`.
    void write(const std::string& text, Done done);
    /// Starts the closing handshake with `code`.
    void closeWith(std::uint16_t code, Done done);
    /// Drops the attempt or the link at once: a pending resolve or connection is cancelled.
    void cancel();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
