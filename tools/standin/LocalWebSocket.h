#pragma once

#include "Standin.h"

#include "platform/Net.h"

#include <deque>
#include <memory>

namespace standin {

/// A client WebSocket that reaches a `Standin` in the same process, for tests on the client's
/// clock. It behaves as a network would: the attempt, requests and answers each cross on a later
/// `poll()`, never inside the call that caused them. The `Standin` outlives it.
class LocalWebSocket final : public platform::WebSocket {
public:
    explicit LocalWebSocket(Standin& standin) : standin_(standin) {}
    ~LocalWebSocket() override;

    void connect(const std::string& host, int port, const std::string& resource, Handlers handlers) override;
    bool send(const std::string& text) override;
    void close() override;
    [[nodiscard]] bool isOpen() const override { return state_ == State::Open; }
    void poll() override;

    /// The stand-in's id of the current link, 0 when there is none.
    [[nodiscard]] LinkId link() const { return link_; }
    /// Makes the next attempt fail, as if no server listened.
    void refuseNextConnect() { refuseNext_ = true; }

private:
    enum class State { Closed, Connecting, Open };
    /// What the stand-in sent, waiting for the next poll; shared with the link's functions so that
    /// they stay safe after this socket has gone.
    struct Inbox {
        std::deque<std::string> messages;
        bool closedByServer = false;
        bool alive = true;
    };
    void end(const std::string& reason);

    Standin& standin_;
    State state_ = State::Closed;
    Handlers handlers_;
    LinkId link_ = 0;
    bool refuseNext_ = false;
    std::deque<std::string> outbox_;
    std::shared_ptr<Inbox> inbox_;
};

} // namespace standin
