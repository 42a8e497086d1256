// The stand-in server for development and the tests: loopback only, in memory, play money.
#include "Standin.h"
#include "StandinServer.h"

#include "engine/core/Context.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {
// Reads the command line, sets up the game logic with a server in front of it, and then serves
// both from one loop until a signal asks it to stop. The loop alternates between network work and
// moving the logic's clock forward, so timers of the games fire only from here. The signal
// handlers touch nothing but this flag, whose type may be written safely from a handler.
volatile std::sig_atomic_t stopRequested = 0;
}

int main(int argc, char** argv) {
    CLI::App app{"The stand-in game service, on 127.0.0.1 only: HTTP API and WebSocket, in memory, play money."};
    standin::StandinServer::Ports ports;
    standin::Options options;
    bool quiet = false;
    std::string site;
    app.add_option("--http-port", ports.http, "port of the HTTP API")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    app.add_option("--ws-port", ports.ws, "port of the WebSocket, resource /ws")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    app.add_option("--seed", options.seed, "seed of deals, dice and reels")->capture_default_str();
    app.add_option("--user", options.readyUser, "name of the ready account")->capture_default_str();
    app.add_option("--password", options.readyPassword, "password of the ready account");
    app.add_option("--site", site, "a folder whose files the HTTP port serves too, such as the web build's");
    app.add_flag("--quiet", quiet, "log nothing but errors");
    // Returns from main on --help or a bad argument, so nothing below runs with half-read options.
    CLI11_PARSE(app, argc, argv);

    options.address = "http://127.0.0.1:" + std::to_string(ports.http);
    // The shop's pictures come with the client's assets, which the build puts beside this program.
    options.shopPictures = (std::filesystem::path(argv[0]).parent_path() / "assets" / "shopitem").string();
    if (!quiet) options.log = [](const std::string& line) { std::fprintf(stderr, "standin: %s\n", line.c_str()); };
    eng::Context context;
    // The logic uses the context's clock and the server uses the logic, so they are declared in
    // this order and destroyed in reverse.
    standin::Standin logic(context.clock(), options);
    standin::StandinServer server(logic);
    std::string error;
    // Without a site the file step is skipped; if it fails, listen() is not tried, and `error` is
    // printed for whichever step failed.
    if ((!site.empty() && !server.serveFiles(site, error)) || !server.listen(ports, error)) {
        std::fprintf(stderr, "standin: %s\n", error.c_str());
        return 1;
    }
    // Port 0 passes the range check, so the messages print the ports that the server reports, not
    // those asked for.
    const auto bound = server.ports();
    std::fprintf(stderr, "standin: HTTP on http://127.0.0.1:%d, WebSocket on ws://127.0.0.1:%d/ws, account %s\n",
                 bound.http, bound.ws, options.readyUser.c_str());
    // Printed whatever `--quiet` says: it is the address to open.
    if (!site.empty()) std::printf("serving %s at http://127.0.0.1:%d/\n", site.c_str(), bound.http);
    // Output to a pipe is buffered in full, so without this a program that started the server
    // might not see the line while the loop runs.
    std::fflush(stdout);

    std::signal(SIGINT, [](int) { stopRequested = 1; });
    std::signal(SIGTERM, [](int) { stopRequested = 1; });
    // The logic's clock follows the wall clock in whole milliseconds.
    auto start = std::chrono::steady_clock::now();
    while (!stopRequested) {
        server.runFor(10);
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        // advance() takes a step, not a time: with 1250 ms elapsed and the clock at 1240, it moves
        // by 10. A slow turn is made up for in the next step.
        if (elapsed > context.clock().now()) context.clock().advance(elapsed - context.clock().now());
        context.endTurn();
    }
    return 0;
}
