/*
 * Contexts stack through gCurrent: each new one remembers the one before it and restores it on
 * destruction, so they must go in reverse order of making. Objects given to releaseLater wait in
 * graveyard_ until endTurn or the destructor. Without a context, log falls back to stderr, while
 * logDebug writes nothing.
 */
#include "engine/core/Context.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {
Context* gCurrent = nullptr;
}

Context::Context() : previous_(gCurrent) {
    calendar_ = [] {
        using namespace std::chrono;
        return std::int64_t(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    };
    gCurrent = this;
}

Context::~Context() {
    graveyard_.clear();
    // Newest first, so an instance may use the ones made before it while it goes.
    instances_.clear();
    while (!order_.empty()) order_.pop_back();
    // Takes what the instances released as they went, while current() still finds this context.
    graveyard_.clear();
    gCurrent = previous_;
}

Context& Context::current() {
    if (!gCurrent) {
        std::fputs("no engine context exists\n", stderr);
        std::abort();
    }
    return *gCurrent;
}

bool Context::exists() { return gCurrent != nullptr; }

void Context::endTurn() {
    while (!graveyard_.empty()) {
        // Moved out before anything is destroyed, since a destructor may call releaseLater: its
        // object lands in the emptied graveyard_ and goes in the next round.
        auto batch = std::move(graveyard_);
        graveyard_.clear();
        batch.clear();
    }
}

void Log::write(std::string_view line) {
    if (sink_) {
        sink_(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

void logDebug(std::string_view line) {
    if (debugLogged()) Context::current().logger().write(line);
}

bool debugLogged() { return Context::exists() && Context::current().logger().debugOn(); }

void log(std::string_view line) {
    if (Context::exists())
        Context::current().logger().write(line);
    else {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
}

} // namespace eng
