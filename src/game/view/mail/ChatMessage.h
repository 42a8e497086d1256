#pragma once

#include <string>
#include <string_view>

namespace game {

/// One message of the conversation with the operators.
struct ChatMessage {
    static constexpr std::string_view TYPE_USER = "user", TYPE_ADMIN = "admin";
    explicit ChatMessage(std::string type_ = {}, std::string message_ = {})
        : type(std::move(type_)), message(std::move(message_)) {}
    std::string type;
    std::string message;
    /// The list's label for the item: always empty, the bubble shows the message itself.
    std::string label;
};

} // namespace game
