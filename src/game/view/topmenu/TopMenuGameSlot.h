#pragma once

#include "game/view/BaseScreen.h"

namespace eng {
class Label;
}

namespace game {

class Avatar;

/// The small bar that a slot screen puts at the top of its frame: avatar, name, both balances and
/// the add-money button, following the player record while on the stage.
class TopMenuGameSlot final : public BaseScreen {
public:
    TopMenuGameSlot();

    [[nodiscard]] const std::string& money() const;

private:
    void _addToStage() override;
    void _removeFromStage() override;
    void showPlayer();

    eng::Ref<Avatar> avatar_;
    eng::Ref<eng::Label> name_, money_, testMoney_;
};

} // namespace game
