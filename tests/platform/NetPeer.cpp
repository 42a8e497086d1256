/*
 * Runs the node peer as a child process for as long as the object lives. The constructor joins two
 * pipes to the child's standard input and output, then blocks until one line of JSON brings the
 * ports. The input pipe stays open as the child's sign to keep running. Reports are fetched over
 * HTTP by a blocking curl call, apart from the client under test.
 */
#include "NetPeer.h"

#include <curl/curl.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace test {

NetPeer::NetPeer() {
    const std::filesystem::path script = std::filesystem::path(NIMBO_SOURCE_DIR) / "tests/platform/NetPeer.mjs";
    // Returning here leaves pid_ and toPeer_ at -1, so the destructor has nothing to close or
    // await.
    if (!std::filesystem::exists(std::filesystem::path(NIMBO_SOURCE_DIR) / "node_modules/ws")) {
        error_ = "npm package ws is missing: run tools/install test";
        return;
    }
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) {
        error_ = "pipe failed";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    // If the child kept its copy of in[1], its input would never reach end of file and the
    // destructor's waitpid would hang.
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string scriptText = script.string();
    char node[] = "node";
    char* argv[] = {node, scriptText.data(), nullptr};
    const int rc = posix_spawnp(&pid_, "node", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    // Without this close, a child that exits before printing a line would leave the read below
    // blocked.
    close(out[1]);
    toPeer_ = in[1];
    if (rc != 0) {
        pid_ = -1;
        close(out[0]);
        error_ = "node could not be started: run tools/install test";
        return;
    }
    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    auto ports = eng::parseJson(line);
    eng::JsonView v(ports);
    wsPort = v["ws"].i32();
    httpPort = v["http"].i32();
    httpsPort = v["https"].i32();
    silentPort = v["silent"].i32();
    if (!wsPort) error_ = "the peer did not start: " + line;
}

NetPeer::~NetPeer() {
    if (toPeer_ >= 0) close(toPeer_); // the peer ends when its input closes
    if (pid_ > 0) {
        int status = 0;
        waitpid(pid_, &status, 0);
    }
}

namespace {

std::string fetch(const std::string& url) {
    std::string body;
    CURL* e = curl_easy_init();
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(
        e, CURLOPT_WRITEFUNCTION, +[](char* d, std::size_t s, std::size_t n, void* out) {
            static_cast<std::string*>(out)->append(d, s * n);
            // curl takes any other count as a failed write and aborts the transfer.
            return s * n;
        });
    curl_easy_perform(e);
    curl_easy_cleanup(e);
    return body;
}

} // namespace

eng::Json NetPeer::report() const { return eng::parseJson(fetch(http("/report"))); }

void NetPeer::resetReport() const { fetch(http("/reset")); }

} // namespace test
