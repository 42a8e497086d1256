#pragma once

#include "engine/core/Json.h"

#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>

namespace test {

/// The network tests' peer, a node process of NetPeer.mjs on loopback. It goes with this object.
class NetPeer {
public:
    NetPeer();
    ~NetPeer();
    NetPeer(const NetPeer&) = delete;
    NetPeer& operator=(const NetPeer&) = delete;

    /// Empty when the peer started; else why not.
    [[nodiscard]] const std::string& error() const { return error_; }
    int wsPort = 0, httpPort = 0, httpsPort = 0, silentPort = 0;

    [[nodiscard]] std::string http(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(httpPort) + path;
    }
    /// What the peer saw: the handshake's headers, the client's frames, close codes and pongs.
    [[nodiscard]] eng::Json report() const;
    void resetReport() const;

private:
    pid_t pid_ = -1;
    int toPeer_ = -1;
    std::string error_;
};

/// Calls `poll` until `done` holds or `limit` passes; true when it holds. The network's own time,
/// not a clock's, is what these tests wait for.
bool pumpUntil(const std::function<void()>& poll, const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(10));

} // namespace test
