#pragma once

#include "game/view/BaseScreen.h"

namespace game {

/// The spinner of the history row: a picture that turns 300 degrees a second about its centre,
/// which is the widget's origin, while it is on the stage.
class VevIdoKavo8Loading final : public BaseScreen {
public:
    VevIdoKavo8Loading();
};

} // namespace game
