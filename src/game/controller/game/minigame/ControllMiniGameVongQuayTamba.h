#pragma once

#include "game/view/BaseControllScreen.h"

namespace game {

/// The protocol controller of the wheel of fortune: it sends the spins and the package purchases
/// that the core announces on the bus, and hands the core the result push ("Wheel2Result") and a
/// refused spin (type "131"). It listens exactly while it is on the stage.
class ControllMiniGameVongQuayTamba final : public BaseControllScreen {
public:
    ControllMiniGameVongQuayTamba() { setVisible(false); }

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;

private:
    void spin();
    void exchange(const eng::Event& event);
};

} // namespace game
