#pragma once

#include "game/view/BaseControllScreen.h"

namespace game {

/// The lobby's controller: it asks for the game's two requirement lists as it enters the stage,
/// turns the view's events into the requests that seat the player, hands the VIZ list to the view
/// and opens the table of a seating reply.
class ControllLobby final : public BaseControllScreen {
private:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& e) override;
};

} // namespace game
