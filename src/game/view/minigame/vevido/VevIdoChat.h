#pragma once

#include "engine/core/Json.h"
#include "game/view/BaseScreen.h"
#include "game/view/minigame/vevido/VevIdoChatMessage.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Button;
class ScrollContainer;
class TextInput;
} // namespace eng

namespace game {

/// The chat of the older Ror Ere panel, which adds it over its right edge: the history the panel
/// kept, then each chat push that comes while it is on the stage, and a field to send a line with
/// the player's display name (the send button only; an empty field sends nothing). The player's own
/// line shows when the server sends it back. Leaving the stage it forgets its lines. Its close
/// button dispatches "close_screen"; it never removes itself.
class VevIdoChat final : public BaseScreen {
public:
    static constexpr std::string_view USER_ITEM = "user_chat";
    static constexpr std::string_view ADMIN_ITEM = "user_chat";
    static constexpr float WIDTH = 300, HEIGHT = 360;

    VevIdoChat();
    ~VevIdoChat() override;

    /// Chat records "NAME|MESSAGE|..." appended in order; the unreadable ones are skipped.
    void setHistory(eng::JsonView chatHistory);
    void send();

    [[nodiscard]] int lineCount() const;
    [[nodiscard]] std::string line(int index) const;
    [[nodiscard]] const std::vector<VevIdoChatMessage>& messages() const { return messages_; }
    [[nodiscard]] eng::TextInput& field() const { return *txtMess; }
    [[nodiscard]] eng::Button& sendButton() const { return *btnSend_; }
    [[nodiscard]] eng::Button& closeButton() const { return *btnClose_; }

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;

private:
    void append(const std::string& name, const std::string& text);

    eng::Ref<eng::ScrollContainer> _list;
    eng::Ref<eng::TextInput> txtMess;
    eng::Ref<eng::Button> btnSend_, btnClose_;
    std::vector<VevIdoChatMessage> messages_;
};

} // namespace game
