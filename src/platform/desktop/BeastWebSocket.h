#pragma once

#include "platform/Net.h"

#include <memory>

namespace platform {

/// The desktop WebSocket client, over Boost.Beast on an I/O context of its own that `poll()` runs.
/// Host names are resolved on the resolver's hidden thread; everything else runs in `poll()`.
/// Incoming messages are measured as their pieces arrive; Beast does not show single frames, so the
/// limit that holds is the one per message, not the one per frame.
class BeastWebSocket final : public WebSocket {
public:
    explicit BeastWebSocket(WebSocketLimits limits = {});
    ~BeastWebSocket() override;
    BeastWebSocket(const BeastWebSocket&) = delete;
    BeastWebSocket& operator=(const BeastWebSocket&) = delete;

    void connect(const std::string& host, int port, const std::string& resource, Handlers handlers) override;
    bool send(const std::string& text) override;
    void close() override;
    [[nodiscard]] bool isOpen() const override;
    void poll() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
