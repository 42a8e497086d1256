#pragma once

#include "game/view/slotgame/zuravomini/ZurAvoItem.h"

namespace game {

/// A face (door) of the full-screen Zed Eza table.
class ZurAvoCaItem final : public ZurAvoItem {
public:
    explicit ZurAvoCaItem(int index)
        : ZurAvoItem({"ZurAvoCaBieuDoBtnChonCua", "ZurAvoCaBieuDoBtnChonCuaWin", "ZurAvoCaItem", 5, 127}, index) {}
};

} // namespace game
