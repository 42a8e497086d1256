#pragma once

#include "game/view/BaseScreen.h"

namespace eng {
class Button;
class Label;
} // namespace eng

namespace game {

class Avatar;

/// The top bar of a logged-in player: avatar and profile entry, name, VIZ balance, the shop, the
/// bonus points and the sound toggle. It follows the player record while on the stage; the name
/// keeps the value it had when the form was built.
class TopMenuInfoNew final : public BaseScreen {
public:
    TopMenuInfoNew();

    [[nodiscard]] const std::string& money() const;
    [[nodiscard]] const std::string& name() const;

private:
    void _addToStage() override;
    void _removeFromStage() override;
    void showPlayer();

    eng::Ref<Avatar> avatar_;
    eng::Ref<eng::Label> name_, money_, bonus_;
};

} // namespace game
