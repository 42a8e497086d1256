#pragma once

#include "engine/ui/Button.h"
#include "game/view/BaseScreen.h"

#include <array>

namespace game {

/// The strip of the group-bet phase along the bottom edge, aligned right: join the group pot,
/// accept every side bet, offer once the stake to all, and twice it. Every tap sends.
class BaCayBotMenu final : public BaseScreen {
public:
    enum Item : std::size_t { GopGa, GetAllBien, BienX1, BienX2 };
    BaCayBotMenu();
    [[nodiscard]] eng::Button& button(Item item) const { return *buttons_[item]; }

    static constexpr float kButtonW = 135, kButtonH = 66, kGap = 10;

private:
    void send(Item item) const;

    std::array<eng::Ref<eng::Button>, 4> buttons_;
};

} // namespace game
