#pragma once

#include "game/controller/game/minigame/ControllSlot20.h"

#include <string_view>

namespace game {

/// The protocol controller of the X2 slot: the slot controller for "slotxxx" (stake and spin), which
/// also asks once per opening for the state of an unfinished game and sends the double-up's choices:
/// take the win, small, big. Every state push reaches the views as it came. A refused guess reaches
/// them as GUESS_REFUSED, so that the choice can be made again.
class ControllMiniGameSlotX2Tamba final : public ControllSlot20 {
public:
    static constexpr std::string_view GUESS_REFUSED = "slotxxx_guess_refused";

    ControllMiniGameSlotX2Tamba();

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;

private:
    void stopPlaying();
    void selectSmall();
    void selectBig();
};

} // namespace game
