#pragma once

#include "engine/core/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The client's one logging function, and the masking that keeps secrets out of every line.
class Console {
public:
    /// Writes the message as one line to the diagnostic output.
    static void log(std::string_view message);
    /// The same at the debug level, for what comes with each message, request, event or load step:
    /// kept only when debug lines are on (`debugging`), so that the terminal shows what matters.
    static void debug(std::string_view message);
    [[nodiscard]] static bool debugging();

    /// A copy of `value` in which every secret is written as "***", at any depth: passwords, tokens,
    /// store receipts and signatures, card serials and numbers, gift codes and one-time codes, and the
    /// members named in `alsoSecret`.
    static eng::Json masked(const eng::Json& value, const std::vector<std::string_view>& alsoSecret = {});
    /// The JSON text of outside `text` with its secrets masked, or, when it does not parse, only its
    /// length ("<N bytes, not JSON>"), since it may hold anything.
    static std::string maskedText(std::string_view text, const std::vector<std::string_view>& alsoSecret = {});
    /// An HTTP outcome ({status, data: the body's text, ...}) as a log line shows it: a body that is
    /// JSON becomes that JSON with its secrets masked, any other body only its length.
    static eng::Json maskedOutcome(const eng::Json& outcome, const std::vector<std::string_view>& alsoSecret = {});
};

} // namespace game
