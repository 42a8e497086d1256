#pragma once

#include "engine/core/Json.h"
#include "game/view/BaseScreen.h"
#include "game/view/mail/ChatMessage.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace eng {
class Button;
class List;
class TextInput;
} // namespace eng

namespace game {

/// The chat with the operators, in the mailbox's right-hand area: the conversation as bubbles (the
/// opening greeting, then up to 20 messages fetched once when it reaches the stage, then what the
/// player sends), an input and a send button. Sending appends the player's bubble at once; a refused
/// send takes that message's own bubble away again. Answers are not pushed: they show at the next
/// opening.
class MailFeedbackAdmin final : public BaseScreen {
public:
    static constexpr float kWidth = 760, kHeight = 505;
    MailFeedbackAdmin();
    ~MailFeedbackAdmin() override;

    void sendMessage();
    void buildListMessage(eng::JsonView msgs);
    [[nodiscard]] const std::vector<ChatMessage>& messages() const { return messages_; }
    [[nodiscard]] eng::List& list() const { return *_list; }
    [[nodiscard]] eng::TextInput& input() const { return *_input; }
    [[nodiscard]] eng::Button& sendButton() const { return *_sendButton; }

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;

private:
    void append(ChatMessage message, std::uint64_t serial = 0);
    void refresh();

    std::vector<ChatMessage> messages_;
    /// Which message each bubble shows: 0 for all but the player's sends, which wait for their reply.
    std::vector<std::uint64_t> serials_;
    std::deque<std::uint64_t> unanswered_;
    std::uint64_t nextSerial_ = 1;
    eng::Ref<eng::List> _list;
    eng::Ref<eng::TextInput> _input;
    eng::Ref<eng::Button> _sendButton;
};

} // namespace game
