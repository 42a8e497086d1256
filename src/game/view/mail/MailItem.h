#pragma once

#include "engine/core/Json.h"
#include "engine/ui/ToggleButton.h"

#include <string_view>

namespace eng {
class Label;
}

namespace game {

/// A row of the mailbox's list, 275 × 75: the message's title on one line, red while unread and grey
/// once read, and its date below. The chat row is one too, with its own label and no date.
class MailItem final : public eng::ToggleButton {
public:
    static constexpr float kWidth = 275, kHeight = 75;
    static constexpr std::uint32_t kUnread = 0xE54D3B, kRead = 0x9D9D9F;
    MailItem();

    void setup(const eng::Json& message);
    /// The chat row's look: `label` alone.
    void setupChat(std::string_view label);
    void setColorRead();
    void setColorNoRead();
    [[nodiscard]] eng::Label& titleLabel() const { return *title_; }

private:
    eng::Ref<eng::Label> title_, date_;
};

} // namespace game
