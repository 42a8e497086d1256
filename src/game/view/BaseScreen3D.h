#pragma once

#include "game/view/BaseScreen.h"

namespace game {

/// The base of a view that turns in three dimensions. Its subscription to the server is kept as a
/// controller's is: a second one is logged and changes nothing.
class BaseScreen3D : public BaseScreen {
public:
    void addEventServer() override { addEventServerOnce(); }
    void removeEventServer() override { removeEventServerOnce(); }
};

} // namespace game
