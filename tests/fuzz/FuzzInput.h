#pragma once

#include "engine/core/Context.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace fuzz {

/// The pieces of a fuzz input between its `separator` bytes, so that one input can carry several
/// texts (a template and its arguments, the messages of a session) and stay readable in a seed file.
inline std::vector<std::string_view> split(const std::uint8_t* data, std::size_t size, char separator) {
    std::vector<std::string_view> pieces;
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (true) {
        const std::size_t end = all.find(separator, start);
        pieces.push_back(all.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

/// The bytes before the first line of an input of the target (its choices of scene and request),
/// which the JSON mutator keeps as they are. Each target that links it defines this.
extern const std::size_t kHeaderBytes;

/// Keeps the client's log out of the fuzzer's output, unless NIMBO_FUZZ_LOG is set to follow what
/// an input that broke the client did.
inline void quietLog(eng::Context& context) {
    static const bool show = std::getenv("NIMBO_FUZZ_LOG") != nullptr;
    context.logger().setSink([](std::string_view line) {
        if (show) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    });
    // Debug lines too, so that the masking of every message that they log is fuzzed with it.
    context.logger().setDebug(true);
}

/// Stops the run with `what` when a property of the client fails: a finding like a crash.
inline void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace fuzz
