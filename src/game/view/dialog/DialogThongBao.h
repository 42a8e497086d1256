#pragma once

#include "game/view/dialog/TextDialog.h"

namespace game {

/// A notice: a title, a content in markup that shrinks until it fits, and one OK. OK and the close
/// control both ask to close.
class DialogThongBao final : public TextDialog {
public:
    /// An empty title becomes text 91.
    explicit DialogThongBao(const eng::Markup& content, const eng::Markup& title = {});
};

} // namespace game
