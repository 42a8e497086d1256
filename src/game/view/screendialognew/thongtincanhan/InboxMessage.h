#pragma once

#include "engine/core/Json.h"
#include "engine/text/Markup.h"

#include <string>
#include <string_view>

namespace game {

/// The server's message to a player, {id, message_type, status, created_at, data}, as the account's
/// inbox and the mailbox show it: its title, its time and its body by its kind. Outside text goes in
/// escaped; only the operators' `content` keeps its markup.
struct InboxMessage {
    [[nodiscard]] static std::string title(eng::JsonView message);
    [[nodiscard]] static eng::Markup body(eng::JsonView message);
    /// The server's time stamp with its first "T" a blank and its first "Z" removed, not converted.
    [[nodiscard]] static std::string time(std::string_view createdAt);
    /// The message's id, whole and unwrapped.
    [[nodiscard]] static std::int64_t id(eng::JsonView message) { return message["id"].i64(); }
};

} // namespace game
