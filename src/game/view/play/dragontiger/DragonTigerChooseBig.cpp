#include "game/view/play/dragontiger/DragonTigerChooseBig.h"

namespace game {

DragonTigerChooseBig::DragonTigerChooseBig(std::string_view title) : DragonTigerTile(kWidth, kHeight) {
    background().setColor(eng::Color::rgb(0x000000));
    addTitle(title, true);
}

} // namespace game
