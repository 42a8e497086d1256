#pragma once

#include "engine/core/Json.h"
#include "game/view/BaseScreen.h"

namespace eng {
class TextInput;
}

namespace game {

/// The mailbox's reading panel: a message's body by the inbox rules, in white, selectable and
/// copyable, never editable.
class MailReadItem final : public BaseScreen {
public:
    MailReadItem(float width, float height);
    void sendData(const eng::Json& message);
    [[nodiscard]] eng::TextInput& box() const { return *box_; }

private:
    eng::Ref<eng::TextInput> box_;
};

} // namespace game
