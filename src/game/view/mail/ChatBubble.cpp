/*
 * Sizes and places one chat bubble around its text. Each setup measures the message on one line,
 * wraps it if it is too wide, derives the bubble's size from the result and then positions both
 * parts for the sender's side.
 */
#include "game/view/mail/ChatBubble.h"

#include "engine/display/NineSlice.h"
#include "engine/ui/Label.h"
#include "game/controller/theme/ThemeGame.h"

namespace game {

namespace {
constexpr float kEdge = 5, kTextTop = 5, kUserExtra = 35, kAdminExtra = 30, kUserRight = 20, kAdminLeft = 25;
constexpr float kWrappedExtraH = 20;
} // namespace

ChatBubble::ChatBubble(bool user, float rowWidth) : user_(user), rowW_(rowWidth) {
    background_ = addChild<eng::NineSlice>(getTexture(user ? "PopupBgChatBox2" : "PopupBgChatbox1"),
                                           eng::Rect{20, 18, 20, 14}, 60, kLineH);
    text_ = eng::make<eng::Label>(
        ThemeGame::changeStyleText(user ? 0xFFFFFF : 0xFF6633, 24, "Arial", eng::Align::Left, eng::VAlign::Top));
    addChild(text_);
}

void ChatBubble::setup(const ChatMessage& message) {
    // A bubble can be set up again with another message, so the wrap and size left by the last one
    // are cleared before measuring.
    auto& field = text_->field();
    field.setWordWrap(false);
    text_->resize(0, 0);
    text_->setText(message.message);
    float width = field.textWidth(), height = kLineH;
    // A width of exactly 690 still stays on one line.
    if (width > kWrapAt) {
        field.setWordWrap(true);
        text_->resize(kWrapAt, 0);
        // Measured again because wrapped lines can be narrower than the limit, and the bubble
        // should fit the longest of them.
        width = field.textWidth();
        height = field.textHeight() + kWrappedExtraH;
    }
    bubbleW_ = width + (user_ ? kUserExtra : kAdminExtra);
    bubbleH_ = height;
    background_->resize(bubbleW_, bubbleH_);
    place();
}

// In a row 760 wide, a player's text 200 wide gets a bubble of 235 at x 760 - 5 - 235 = 520, with
// its text at 520 + 235 - 20 - 200 = 535. The same text from an operator gets a bubble of 230 at x
// 5, with its text at 30.
void ChatBubble::place() {
    const float x = user_ ? rowW_ - kEdge - bubbleW_ : kEdge;
    background_->setPosition(x, 0);
    const float textW = text_->field().textWidth();
    text_->setPosition(user_ ? x + bubbleW_ - kUserRight - textW : x + kAdminLeft, kTextTop);
}

std::string ChatBubble::text() const { return text_->text(); }

} // namespace game
