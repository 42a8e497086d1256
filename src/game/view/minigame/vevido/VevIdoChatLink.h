#pragma once

#include "engine/core/Json.h"
#include "game/controller/game/minigame/VevIdoRecords.h"

#include <optional>

namespace eng {
class TextInput;
} // namespace eng

namespace game {

/// What both Ror Ere chats say to the server and read from it, without going through the Ror Ere
/// controller.
struct VevIdoChatLink {
    /// Sends the field's line under the player's display name and empties the field; an empty field
    /// sends nothing.
    static void send(eng::TextInput& field);
    /// The line of a chat push: a "VevidoChat" push whose sender name and message are both texts.
    [[nodiscard]] static std::optional<VevIdoChatLine> pushed(eng::JsonView message);
    /// Logs the server's refusal of a line that was sent, if `message` is one.
    static void logRefusal(eng::JsonView message);
};

} // namespace game
