#pragma once

#include "game/view/slotgame/zuravomini/ZurAvoCore.h"

namespace game {

/// The panel of the floating Zed Eza window, 760 × 600: the balance and the countdown either side
/// of the bowl, which rests above the panel's top edge, the statistics and close buttons at the top
/// right, the faces on the panel's background and the chips below them. Its close button asks the
/// window to close.
class MiniGameZurAvoCore final : public ZurAvoCore {
public:
    static constexpr float WIDTH = 760, HEIGHT = 600;
    MiniGameZurAvoCore();
};

} // namespace game
