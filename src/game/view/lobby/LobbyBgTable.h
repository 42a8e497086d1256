#pragma once

#include "game/view/BaseScreen.h"

namespace game {

/// The background of the lobby's table area: the frame, the felt panel and the header strip over
/// the panel's top edge.
class LobbyBgTable final : public BaseScreen {
public:
    static constexpr float kWidth = 855, kHeight = 475, kPanelW = 840, kPanelH = 413, kPanelY = 55, kStripH = 40;
    /// The strip straddles the panel's top edge, and the game's name sits on it.
    static constexpr float kStripY = kPanelY - kStripH / 2;
    LobbyBgTable();
};

} // namespace game
