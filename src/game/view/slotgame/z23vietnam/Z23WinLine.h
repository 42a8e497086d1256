#pragma once

#include "game/view/slotgame/vuvadar/VuVaDarWinLine.h"

namespace game {

/// Z23's twenty lines: Vu Va Dar's drawings, placed at the panel's origin over Z23's reel window.
class Z23WinLine final : public VuVaDarWinLine {};

} // namespace game
