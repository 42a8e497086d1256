#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// Where diagnostic lines go: standard error by default, or a test's capture. There are no levels.
class Log {
public:
    using Sink = std::function<void(std::string_view)>;

    void write(std::string_view line);
    /// Replaces the sink; an empty one restores standard error.
    void setSink(Sink sink) { sink_ = std::move(sink); }

private:
    Sink sink_;
};

/// Writes a line to the current context's log.
void log(std::string_view line);

} // namespace eng
