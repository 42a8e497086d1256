/*
 * Moves only the own plate; scale and other plate match the Phỏm seat.
 */
#include "game/view/play/MauBinhPlayerView.h"

namespace game {

MauBinhPlayerView::MauBinhPlayerView() : PhomPlayerView(Placement{1.2f, {-30, 100}, {-38, 84}}) {}

} // namespace game
