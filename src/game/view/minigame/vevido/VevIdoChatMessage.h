#pragma once

#include <string>
#include <string_view>

namespace game {

/// One message of the older Ror Ere chat as a plain value: the sender's name, the markup that shows
/// it, its kind ("user" or "admin") and a label field that carries nothing.
struct VevIdoChatMessage {
    static constexpr std::string_view TYPE_USER = "user";
    static constexpr std::string_view TYPE_ADMIN = "admin";

    explicit VevIdoChatMessage(std::string name = {}, std::string shown = {}, std::string kind = {})
        : username(std::move(name)), message(std::move(shown)), type(std::move(kind)) {}

    /// A player's message: the name in green followed by " :", and the text on a second line, both
    /// shown exactly as typed.
    [[nodiscard]] static VevIdoChatMessage user(const std::string& name, const std::string& text);

    std::string username;
    std::string message;
    std::string type;
    std::string label;
};

} // namespace game
