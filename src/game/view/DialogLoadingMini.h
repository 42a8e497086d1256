#pragma once

#include "game/view/BaseScreen.h"

namespace game {

/// A local busy indicator that a panel lays over its own list while it waits for a reply: a dark
/// box of the given size with a small turning icon in its centre.
class DialogLoadingMini final : public BaseScreen {
public:
    DialogLoadingMini(float width, float height);
};

} // namespace game
