/*
 * Translates between the chat widgets and the server's messages without keeping any state.
 * Outgoing text is read from the given field. Incoming messages are checked for their kind and
 * shape before use, so a caller can pass in every server event and have the unrelated ones
 * ignored.
 */
#include "game/view/minigame/vevido/VevIdoChatLink.h"

#include "engine/ui/TextInput.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/MiniGameRequests.h"
#include "game/log/Console.h"
#include "game/model/MainData.h"

#include <string_view>

namespace game {

namespace {
constexpr std::string_view kChatPush = "VevidoChat", kChatCall = "161";
} // namespace

void VevIdoChatLink::send(eng::TextInput& field) {
    const std::string text = field.text();
    if (text.empty()) return;
    // The name is read at the moment of sending. The field is cleared without waiting for an
    // answer, so a refused line does not come back to it.
    ClientToServer::getInstall().senData(SendVevidoChat::begin(MainData::getInstall().player().display_name, text));
    field.setText("");
}

std::optional<VevIdoChatLine> VevIdoChatLink::pushed(eng::JsonView message) {
    if (message["method"].str() != kChatPush) return std::nullopt;
    eng::JsonView data = message["data"];
    // A push without a name or a text is no line.
    if (!data["senderName"].isString() || !data["message"].isString()) return std::nullopt;
    return VevIdoChatLine{data["senderName"].str(), data["message"].str()};
}

void VevIdoChatLink::logRefusal(eng::JsonView message) {
    // A reply to a call has no "method" and names its call in "callId"; only a reply to the chat
    // call that is not marked a success is logged.
    if (!message.has("method") && message["callId"].str() == kChatCall && !message["success"].boolean())
        Console::log("VevidoChat : " + message["error"]["message"].str());
}

} // namespace game
