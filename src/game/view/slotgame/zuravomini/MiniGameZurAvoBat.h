#pragma once

#include "game/view/slotgame/zuravomini/ZurAvoBowl.h"

namespace game {

/// The bowl of the floating Zed Eza window. Its plate leaves room above the dish, so that on a stage
/// of the design height the dish of the bowl risen after a round stays whole on the stage while the
/// lifted cover has left it; at home, above the window's top edge, the cover hangs from the stage's.
class MiniGameZurAvoBat final : public ZurAvoBowl {
public:
    MiniGameZurAvoBat()
        : ZurAvoBowl({"ZurAvoMiniDia", "ZurAvoMiniBat", "ZurAvoMiniDice", 34, {{{58, 88}, {117, 88}, {87.5f, 138}}}}) {}
};

} // namespace game
