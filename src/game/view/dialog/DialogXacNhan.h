#pragma once

#include "game/view/dialog/TextDialog.h"

#include <string_view>

namespace game {

/// A one-button confirmation. OK reports the choice before it asks to close; the close control
/// only asks to close.
class DialogXacNhan final : public TextDialog {
public:
    static constexpr std::string_view OK = "xac_nhan_string";

    /// An empty button label becomes text 82 and an empty title text 91.
    DialogXacNhan(const eng::Markup& content, const eng::Markup& buttonLabel = {}, const eng::Markup& title = {});
};

} // namespace game
