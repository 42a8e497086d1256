#pragma once

#include "game/view/slotgame/zuravomini/ZurAvoItem.h"

namespace game {

/// A face of the floating Zed Eza window.
class MiniGameZurAvoItem final : public ZurAvoItem {
public:
    explicit MiniGameZurAvoItem(int index)
        : ZurAvoItem({"ZurAvoMiniBgBtnZurAvo", "ZurAvoMiniBgBtnZurAvoWin", "ZurAvoMini", 8, 125}, index) {}
};

} // namespace game
