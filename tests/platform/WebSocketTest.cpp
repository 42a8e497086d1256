/*
 * Runs the client WebSocket against a test peer that does what text commands tell it and reports
 * the frames, headers and closes it saw. Handlers write into the fixture's fields, and mostly run
 * inside poll(), so a test sends something and pumps until a field changes. The cases cover the
 * handshake, framing, size limits, closing from either side, broken frames and failed connections.
 * Tests that connect more than once reset the fields first, because an old value would end the
 * next wait at once.
 */
#include "NetPeer.h"
#include "platform/desktop/BeastWebSocket.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using platform::BeastWebSocket;
using platform::WebSocket;

/// A client socket against the `ws` peer, with everything that it reported.
struct WebSocketFixture : ::testing::Test {
    // Declared before the socket, so the peer is still there when the socket is destroyed.
    test::NetPeer peer;
    BeastWebSocket socket;
    bool opened = false;
    std::vector<std::string> messages;
    // Only lengths are kept, since the binary handler is given no content.
    std::vector<std::size_t> binaries;
    // Empty until the close handler runs, then holds its reason, which may itself be an empty
    // string.
    std::optional<std::string> closed;
    std::vector<std::string> logLines;

    void SetUp() override { ASSERT_EQ(peer.error(), ""); }

    // The handlers capture the fixture, so they may be used only while it lives. Each call returns
    // a fresh set, which a test can alter before connecting.
    WebSocket::Handlers handlers() {
        return {.onOpen = [this] { opened = true; },
                .onMessage = [this](const std::string& text) { messages.push_back(text); },
                .onBinary = [this](std::size_t bytes) { binaries.push_back(bytes); },
                .onClose = [this](const std::string& reason) { closed = reason; },
                .onLog = [this](const std::string& line) { logLines.push_back(line); }};
    }
    bool pump(const std::function<bool()>& done) {
        return test::pumpUntil([this] { socket.poll(); }, done);
    }
    void open() {
        socket.connect("127.0.0.1", peer.wsPort, "/ws", handlers());
        // Waiting for either result lets a refused connection fail at once with its reason instead
        // of running into the time limit.
        ASSERT_TRUE(pump([this] { return opened || closed; }));
        ASSERT_TRUE(opened) << *closed;
    }
    void sendAndWait(const std::string& text) {
        // Counts text and binary together, so a reply of either kind ends the wait, and so does a
        // close. Replies from earlier sends are left out by comparing with the count before.
        const auto before = messages.size() + binaries.size();
        ASSERT_TRUE(socket.send(text));
        ASSERT_TRUE(pump([&] { return messages.size() + binaries.size() > before || closed; }));
    }
    bool logged(const std::string& part) const {
        for (const auto& line : logLines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(WebSocketFixture, HandshakeAsTheServerSeesItAndEcho) {
    EXPECT_FALSE(socket.send("early")) << "nothing is sent before the link is open";
    open();
    sendAndWait("xin chào");
    ASSERT_EQ(messages, std::vector<std::string>{"xin chào"});

    auto report = peer.report();
    eng::JsonView headers(report["headers"]);
    EXPECT_EQ(eng::JsonView(report)["url"].str(), "/ws");
    EXPECT_EQ(headers["origin"].str(), "*");
    EXPECT_EQ(headers["host"].str(), "127.0.0.1:" + std::to_string(peer.wsPort));
    EXPECT_EQ(headers["sec-websocket-version"].str(), "13");
    EXPECT_FALSE(headers.has("sec-websocket-protocol"));
    EXPECT_TRUE(logged("connect ws://127.0.0.1:"));
    EXPECT_TRUE(logged("handshake: GET /ws HTTP/1.1"));
    EXPECT_TRUE(logged("answer: HTTP/1.1 101"));
}

// The expected split is 40000 = 16384 + 16384 + 7232.
TEST_F(WebSocketFixture, LongMessagesGoOutInMaskedFramesOf16384) {
    open();
    const std::string text(40000, 'm');
    sendAndWait(text);
    ASSERT_EQ(messages, std::vector<std::string>{text});

    auto report = peer.report();
    std::vector<std::tuple<int, int, int, int>> frames; // fin, opcode, masked, length
    for (const auto& f : report["frames"]) frames.emplace_back(f["fin"], f["opcode"], f["masked"], f["len"]);
    // Only the first frame carries the text opcode 1; the others are continuations with opcode 0,
    // and only the last has fin set. Client frames must be masked.
    const std::vector<std::tuple<int, int, int, int>> expected = {
        {0, 1, 1, 16384}, {0, 0, 1, 16384}, {1, 0, 1, 40000 - 2 * 16384}};
    EXPECT_EQ(frames, expected);
}

TEST_F(WebSocketFixture, PingsAreAnsweredAndBinaryIsOnlyMeasured) {
    open();
    ASSERT_TRUE(socket.send("ping hello"));
    // A ping gives the message handlers nothing to report, so the wait watches the log instead of
    // using sendAndWait().
    ASSERT_TRUE(pump([&] { return logged("control frame: ping hello"); }));
    sendAndWait("binary");
    sendAndWait("after");
    EXPECT_EQ(binaries, std::vector<std::size_t>{5});
    EXPECT_EQ(messages, std::vector<std::string>{"after"});
    auto report = peer.report();
    // A pong must carry the payload of the ping it answers.
    EXPECT_EQ(report["pongs"], eng::Json::array({"hello"}));
}

TEST_F(WebSocketFixture, MessageLimitHoldsWhetherSentWholeOrInPieces) {
    struct Case {
        std::string command;
        bool fits;
    };
    // Taken from the default limits, so the cases stay at the edge, exactly the limit and one byte
    // over, if the default changes.
    const std::size_t limit = platform::WebSocketLimits{}.incomingMessageBytes;
    const std::vector<Case> cases = {{"big " + std::to_string(limit), true},
                                     {"big " + std::to_string(limit + 1), false},
                                     {"pieces " + std::to_string(limit + 1), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        opened = false;
        closed.reset();
        messages.clear();
        open();
        // Ends with the message when it fits and with the close when it does not.
        sendAndWait(c.command);
        if (c.fits) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].size(), limit);
            // The link is still open in this case and has to be closed before the next round
            // connects the same socket.
            socket.close();
        } else {
            EXPECT_TRUE(messages.empty());
            ASSERT_TRUE(closed);
            EXPECT_FALSE(socket.isOpen());
        }
        // The handler may run before the peer has seen the close frame, so the peer's report is
        // asked for until it shows one.
        ASSERT_TRUE(pump([&] { return peer.report()["closes"].size() == 1; }));
        // 1000 is the normal close code, 1009 the one for a message that is too big.
        EXPECT_EQ(peer.report()["closes"][0], c.fits ? 1000 : 1009);
        // Clears the peer's list so that the next round can again wait for exactly one close.
        peer.resetReport();
    }
}

TEST_F(WebSocketFixture, CloseRunsItsHandlerAtOnceAndSends1000) {
    open();
    socket.close();
    // No poll() in between: close() has to call the handler before it returns.
    ASSERT_TRUE(closed);
    EXPECT_EQ(*closed, "closed by the client");
    socket.close(); // again: nothing
    EXPECT_FALSE(socket.isOpen());
    ASSERT_TRUE(pump([&] { return peer.report()["closes"].size() == 1; }));
    EXPECT_EQ(peer.report()["closes"][0], 1000);

    // Closed by the server, the same object connects again from inside its close handler.
    opened = false;
    closed.reset();
    open();
    int closes = 0;
    // The first link's close handler reconnects with this plain set, so the second link neither
    // counts closes nor reconnects again.
    auto again = handlers();
    auto first = handlers();
    first.onClose = [&](const std::string& reason) {
        ++closes;
        closed = reason;
        socket.connect("127.0.0.1", peer.wsPort, "/ws", again);
    };
    socket.close();
    opened = false;
    socket.connect("127.0.0.1", peer.wsPort, "/ws", first);
    ASSERT_TRUE(pump([&] { return opened; }));
    socket.send("bye");
    // opened is still true from the first link, so it is isOpen() after one counted close that
    // shows the second link is up.
    ASSERT_TRUE(pump([&] { return closes == 1 && opened && socket.isOpen(); }));
    EXPECT_NE(closed->find("4000"), std::string::npos) << *closed;

    // Closing while the attempt is still under way ends it at once, and nothing follows.
    socket.close();
    opened = false;
    closed.reset();
    // This port never answers the handshake, which keeps the attempt pending until close() ends
    // it.
    socket.connect("127.0.0.1", peer.silentPort, "/ws", handlers());
    socket.close();
    EXPECT_EQ(closed, "closed by the client");
    closed.reset();
    // There is no event to wait for, so a fixed number of polls gives a late handler the chance to
    // show itself.
    for (int i = 0; i < 50; ++i) socket.poll();
    EXPECT_FALSE(opened);
    EXPECT_FALSE(closed);
}

TEST_F(WebSocketFixture, ProtocolErrorsDropTheLink) {
    for (const char* frame : {"reserved-opcode", "reserved-bit", "masked-by-server"}) {
        SCOPED_TRACE(frame);
        opened = false;
        closed.reset();
        messages.clear();
        open();
        ASSERT_TRUE(socket.send(std::string("raw ") + frame));
        // Each broken frame breaks a rule of the protocol, so it must end the link and never reach
        // the message handler.
        ASSERT_TRUE(pump([&] { return closed.has_value(); }));
        EXPECT_TRUE(messages.empty());
        EXPECT_FALSE(socket.isOpen());
    }
}

TEST_F(WebSocketFixture, FailedAttemptsCloseWithoutOpening) {
    struct Case {
        std::string name;
        int port;
        std::string resource;
    };
    // A port that nothing listens on: the peer's own, closed by the time of the attempt.
    int refusedPort = 0;
    {
        // The peer's port is free again once this block ends, so connecting to it is refused.
        test::NetPeer gone;
        refusedPort = gone.httpPort;
    }
    const std::vector<Case> cases = {{"refused", refusedPort, "/ws"},
                                     {"not a WebSocket server", peer.httpPort, "/ws"},
                                     {"no answer to the handshake", peer.silentPort, "/ws"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The short limit matters for the silent port, where only the timeout can end the attempt.
        BeastWebSocket quick({.handshakeTimeoutMs = 300});
        opened = false;
        closed.reset();
        quick.connect("127.0.0.1", c.port, c.resource, handlers());
        // A second connect() must not disturb the attempt already running.
        quick.connect("127.0.0.1", c.port, c.resource, handlers()); // during an attempt: nothing
        ASSERT_TRUE(test::pumpUntil([&] { quick.poll(); }, [&] { return closed.has_value(); }));
        EXPECT_FALSE(opened);
        EXPECT_FALSE(quick.isOpen());
    }
}

TEST_F(WebSocketFixture, HostNamesResolveWithoutBlocking) {
    socket.connect("localhost", peer.wsPort, "/ws", handlers());
    // localhost may name ::1 first, where the peer does not listen: the next address is tried.
    ASSERT_TRUE(pump([this] { return opened || closed; }));
    ASSERT_TRUE(opened) << *closed;
    sendAndWait("hi");
    EXPECT_EQ(messages, std::vector<std::string>{"hi"});
}
