#pragma once

#include "game/view/slotgame/zuravomini/ZurAvoBowl.h"

namespace game {

/// The bowl of the floating Zed Eza window. Its plate leaves room above the dish, so that the bowl
/// at home above the window's top edge shows whole on a stage of the design height.
class MiniGameZurAvoBat final : public ZurAvoBowl {
public:
    MiniGameZurAvoBat()
        : ZurAvoBowl({"ZurAvoMiniDia", "ZurAvoMiniBat", "ZurAvoMiniDice", 34, {{{58, 88}, {117, 88}, {87.5f, 138}}}}) {}
};

} // namespace game
