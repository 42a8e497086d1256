#pragma once

#include "game/view/slotgame/zuravomini/ZurAvoBowl.h"

namespace game {

/// The bowl of the full-screen Zed Eza table.
class ZurAvoCaBat final : public ZurAvoBowl {
public:
    ZurAvoCaBat()
        : ZurAvoBowl({"ZurAvoCaBgDia", "ZurAvoCaBgBat", "ZurAvoCaDice", 27, {{{55, 64}, {115, 64}, {86, 120}}}}) {}
};

} // namespace game
