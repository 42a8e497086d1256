#pragma once

#include "engine/display/NineSlice.h"

namespace game {

/// The dimming shade of the popup and message layers: "PopupShadow" as a nine-slice over the whole
/// stage, hidden until a modal view opens. While shown it takes every touch that would reach what
/// lies below it.
eng::Ref<eng::NineSlice> makePopupShadow();
/// Stretches a shade to the stage's current size; a shade made before the pictures had come takes
/// its picture now.
void fitPopupShadow(eng::NineSlice& shadow);

} // namespace game
