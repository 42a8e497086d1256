#pragma once

#include "game/view/BaseControllScreen.h"

namespace game {

/// The base of a view that turns in three dimensions. It subscribes to the server as a controller
/// does: a second subscription is logged and changes nothing.
class BaseScreen3D : public BaseControllScreen {};

} // namespace game
