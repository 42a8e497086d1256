/*
 * Stands in for a network socket by queueing both directions and moving them only in poll().
 * connect() and send() just record what is wanted; a poll then opens the link, and later polls
 * pass on requests before delivering answers. A link finishes through end(), except on
 * destruction, which calls no handler.
 */
#include "LocalWebSocket.h"

namespace standin {

LocalWebSocket::~LocalWebSocket() {
    // Marked dead first, so that nothing sent while the link closes is queued.
    if (inbox_) inbox_->alive = false;
    if (link_) standin_.closed(link_);
}

void LocalWebSocket::connect(const std::string&, int, const std::string&, Handlers handlers) {
    if (state_ != State::Closed) return;
    handlers_ = std::move(handlers);
    state_ = State::Connecting;
}

bool LocalWebSocket::send(const std::string& text) {
    if (state_ != State::Open) return false;
    outbox_.push_back(text);
    return true;
}

void LocalWebSocket::close() {
    if (state_ == State::Closed) return;
    if (link_) standin_.closed(link_);
    end("closed by the client");
}

// The state is reset and the handlers are moved out before onClose runs, so that it may call
// connect() at once.
void LocalWebSocket::end(const std::string& reason) {
    state_ = State::Closed;
    link_ = 0;
    outbox_.clear();
    if (inbox_) inbox_->alive = false;
    inbox_.reset();
    auto onClose = std::move(handlers_.onClose);
    handlers_ = {};
    if (onClose) onClose(reason);
}

void LocalWebSocket::poll() {
    if (state_ == State::Connecting) {
        if (refuseNext_) {
            refuseNext_ = false;
            return end("connect: Connection refused");
        }
        inbox_ = std::make_shared<Inbox>();
        std::weak_ptr<Inbox> inbox = inbox_;
        link_ = standin_.open({.send =
                                   [inbox](const std::string& text) {
                                       if (auto in = inbox.lock(); in && in->alive) in->messages.push_back(text);
                                   },
                               .close =
                                   [inbox](bool) {
                                       if (auto in = inbox.lock(); in && in->alive) in->closedByServer = true;
                                   }});
        state_ = State::Open;
        if (handlers_.onOpen) handlers_.onOpen();
        return;
    }
    if (state_ != State::Open) return;
    // Requests reach the stand-in first, then what it sent comes back, each in the order sent.
    auto requests = std::move(outbox_);
    // A moved-from deque has no specified content, so it is emptied explicitly; whatever is sent
    // from here on waits for the next poll.
    outbox_.clear();
    for (const auto& text : requests) {
        if (state_ != State::Open) return;
        standin_.receive(link_, text);
    }
    // This copy keeps the queue alive if onMessage calls close(), which resets the member.
    auto inbox = inbox_;
    while (state_ == State::Open && inbox && !inbox->messages.empty()) {
        std::string text = std::move(inbox->messages.front());
        inbox->messages.pop_front();
        if (handlers_.onMessage) handlers_.onMessage(text);
    }
    // Checked after the loop, so messages sent before the close still arrive.
    if (state_ == State::Open && inbox && inbox->closedByServer) {
        link_ = 0; // the stand-in has already let the link go
        end("closed by the server");
    }
}

} // namespace standin
