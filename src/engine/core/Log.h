#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// Where diagnostic lines go: standard error by default, or a test's capture. Lines of the debug
/// level (each message, request, event and load step) are dropped unless debug lines are on.
class Log {
public:
    using Sink = std::function<void(std::string_view)>;

    void write(std::string_view line);
    void debug(std::string_view line) {
        if (debug_) write(line);
    }
    /// Replaces the sink; an empty one restores standard error.
    void setSink(Sink sink) { sink_ = std::move(sink); }
    void setDebug(bool on) { debug_ = on; }
    [[nodiscard]] bool debugOn() const { return debug_; }

private:
    Sink sink_;
    bool debug_ = false;
};

/// Writes a line to the current context's log.
void log(std::string_view line);
/// Writes a debug line to the current context's log, when its debug lines are on.
void logDebug(std::string_view line);
/// Whether the current context's log keeps debug lines, so that a caller builds none in vain.
bool debugLogged();

} // namespace eng
