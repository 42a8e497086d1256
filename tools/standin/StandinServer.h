#pragma once

#include "Standin.h"

#include <memory>
#include <string>

namespace standin {

/// The stand-in's sockets: HTTP and the WebSocket (resource "/ws") on loopback only, in front of
/// one `Standin`. Single-threaded: `runFor` serves what is ready and returns.
class StandinServer {
public:
    struct Ports {
        int http = 2095;
        int ws = 2052;
    };
    explicit StandinServer(Standin& standin);
    ~StandinServer();
    StandinServer(const StandinServer&) = delete;
    StandinServer& operator=(const StandinServer&) = delete;

    /// Serves the files of `folder` on the HTTP port too, beside the API (see `StaticFiles`); false
    /// with a message when it is no folder. Called before `listen`.
    bool serveFiles(const std::string& folder, std::string& error);
    /// Binds both ports on 127.0.0.1 (0 picks a free one); on failure, false and a message that
    /// names the port and the flag that changes it.
    bool listen(Ports ports, std::string& error);
    [[nodiscard]] Ports ports() const;
    /// Serves for up to `ms` milliseconds.
    void runFor(int ms);
    /// Serves only what is ready, without waiting.
    void poll();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace standin
