#pragma once

#include "engine/core/Json.h"
#include "support/Pump.h"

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

} // namespace test
