#pragma once

#include "engine/ui/Button.h"

namespace game {

/// The hit area of the older Ror Ere panel: a blank button of 515 × 365 over the whole panel, so that
/// the window drags from anywhere on it and no touch falls through; it also gives the panel's size.
class VevIdoMask final : public eng::Button {
public:
    static constexpr float WIDTH = 515, HEIGHT = 365;
    VevIdoMask() { resize(WIDTH, HEIGHT); }
};

} // namespace game
