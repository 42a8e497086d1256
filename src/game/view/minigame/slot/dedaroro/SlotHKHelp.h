#pragma once

#include "engine/ui/ScrollContainer.h"
#include "game/view/BaseScreen.h"

namespace game {

/// The rules of the Zezuz Azi slot: its help picture in a scroll box under the title "Hướng dẫn".
/// The close control dispatches CLOSE.
class SlotHKHelp final : public BaseScreen {
public:
    static constexpr float WIDTH = 1000, HEIGHT = 470;

    SlotHKHelp();
    [[nodiscard]] eng::ScrollContainer& box() const { return *box_; }

private:
    eng::Ref<eng::ScrollContainer> box_;
};

} // namespace game
