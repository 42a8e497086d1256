#pragma once

#include "game/view/dialog/TextDialog.h"

#include <string>
#include <string_view>

namespace game {

/// A two-button question: Cancel and OK. Each press first asks to close, then reports exactly one
/// choice; the close control counts as Cancel. The content is plain text, shown as written.
class DialogConfirm final : public TextDialog {
public:
    static constexpr std::string_view OK = "dialog_confirm_ok";
    static constexpr std::string_view CANCLE = "dialog_confirm_canle";

    explicit DialogConfirm(const std::string& content);
};

} // namespace game
