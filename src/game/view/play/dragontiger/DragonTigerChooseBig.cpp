/*
 * Sets up the large door: a dark grey background and a title.
 */
#include "game/view/play/dragontiger/DragonTigerChooseBig.h"

namespace game {

DragonTigerChooseBig::DragonTigerChooseBig(std::string_view title) : DragonTigerTile(kWidth, kHeight) {
    background().setColor(eng::Color::rgb(0x4a4a4a));
    addTitle(title, true);
}

} // namespace game
