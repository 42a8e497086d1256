#pragma once

#include "game/view/BaseControllScreen.h"

namespace game {

/// The home screen's controller: it asks for the game catalogue each time the screen opens and
/// reads the player-data replies into the player while the screen is shown.
class ControllSelectGame final : public BaseControllScreen {
private:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& e) override;
};

} // namespace game
