#pragma once

#include "engine/core/Json.h"
#include "game/view/BaseScreen.h"

#include <cstdint>

namespace eng {
class Button;
class Label;
} // namespace eng

namespace game {

/// An inbox card of the account dialog: the message's title and time, its body (markup, word-wrapped
/// and clipped to the card) and a delete button that asks the server at once to delete it. The card
/// shows no read state and reading it marks nothing.
class ScreenDialogCaNhanItemMail final : public BaseScreen {
public:
    static constexpr float kWidth = 800, kHeight = 150;
    ScreenDialogCaNhanItemMail();

    void setData(const eng::Json& message);
    [[nodiscard]] std::int64_t id() const { return id_; }
    [[nodiscard]] eng::Label& titleLabel() const { return *title_; }
    [[nodiscard]] eng::Button& deleteButton() const { return *delete_; }
    void _deleteMail() const;

protected:
    [[nodiscard]] eng::Rect contentBounds() const override { return {0, 0, kWidth, kHeight}; }
    [[nodiscard]] bool hasContent() const override { return true; }

private:
    std::int64_t id_ = 0;
    eng::Ref<eng::Label> title_, time_, body_;
    eng::Ref<eng::Button> delete_;
};

} // namespace game
