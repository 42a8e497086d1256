#pragma once

#include "game/view/BaseScreen.h"

namespace game {

/// The welcome after a new account: a title, the scrolling welcome text and the terms' check mark.
/// Its close control dispatches "close_screen".
class DialogRegisterComplete final : public BaseScreen {
public:
    static constexpr float kWidth = 1000, kHeight = 550;
    DialogRegisterComplete();
};

} // namespace game
