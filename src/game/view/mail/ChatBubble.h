#pragma once

#include "engine/display/NineSlice.h"
#include "game/view/BaseScreen.h"
#include "game/view/mail/ChatMessage.h"

namespace eng {
class Label;
class NineSlice;
} // namespace eng

namespace game {

/// A row of the operator chat as wide as the list, holding one bubble: the player's on the right
/// (`ChatUser`), an operator's on the left (`ChatAdmin`). A message up to 690 wide on one line makes
/// a bubble 50 high; a longer one wraps at 690 and the bubble grows. The text is plain.
class ChatBubble : public BaseScreen {
public:
    static constexpr float kWrapAt = 690, kLineH = 50;
    /// Sizes the bubble to `message`.
    void setup(const ChatMessage& message);
    [[nodiscard]] float bubbleWidth() const { return bubbleW_; }
    [[nodiscard]] float bubbleHeight() const { return bubbleH_; }
    [[nodiscard]] std::string text() const;

protected:
    ChatBubble(bool user, float rowWidth);
    [[nodiscard]] eng::Rect contentBounds() const override { return {0, 0, rowW_, bubbleH_}; }
    [[nodiscard]] bool hasContent() const override { return true; }

private:
    void place();

    bool user_;
    float rowW_, bubbleW_ = 0, bubbleH_ = kLineH;
    eng::Ref<eng::NineSlice> background_;
    eng::Ref<eng::Label> text_;
};

class ChatUser final : public ChatBubble {
public:
    explicit ChatUser(float rowWidth = 760) : ChatBubble(true, rowWidth) {}
};

class ChatAdmin final : public ChatBubble {
public:
    explicit ChatAdmin(float rowWidth = 760) : ChatBubble(false, rowWidth) {}
};

} // namespace game
