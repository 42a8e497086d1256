#pragma once

#include "game/view/play/PhomPlayerView.h"

namespace game {

/// The Mậu Binh seat: the Phỏm seat with the own plate under the avatar.
class MauBinhPlayerView : public PhomPlayerView {
public:
    MauBinhPlayerView();
};

} // namespace game
