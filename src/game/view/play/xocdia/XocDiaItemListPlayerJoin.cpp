/*
 * Builds the fixed 56 by 56 avatar frame that takes no touches itself.
 */
#include "game/view/play/xocdia/XocDiaItemListPlayerJoin.h"

namespace game {

XocDiaItemListPlayerJoin::XocDiaItemListPlayerJoin() {
    auto frame = addChild<eng::Image>(getTexture("PlayingAvatar"));
    frame->resize(kSize, kSize);
    setTouchable(false);
}

} // namespace game
