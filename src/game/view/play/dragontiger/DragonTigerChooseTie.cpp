/*
 * Makes a single tile act as a whole door group, by answering only to KEY and reporting its own
 * tap.
 */
#include "game/view/play/dragontiger/DragonTigerChooseTie.h"

namespace game {

DragonTigerChooseTie::DragonTigerChooseTie(std::string_view title) : DragonTigerTile(kWidth, kHeight) {
    addTitle(title, true);
}

void DragonTigerChooseTie::setMoneyPlayer(std::string_view key, std::int64_t amount) {
    if (key == KEY) setMeMoney(amount);
}

void DragonTigerChooseTie::setMoneyAllPlayer(std::string_view key, std::int64_t amount) {
    if (key == KEY) setAllMoney(amount);
}

void DragonTigerChooseTie::setWin(std::string_view key) {
    // The qualified name is needed because setWin(key) hides the tile's version without arguments.
    if (key == KEY) DragonTigerTile::setWin();
}

void DragonTigerChooseTie::setDefault() {
    setAllMoney(0);
    setMeMoney(0);
    removeTweenIcon();
}

// Reports the centre in the parent's coordinates: unscaled at 508, 240 that is 568, 315.
void DragonTigerChooseTie::tapped() {
    dispatch(CHOOSE_TYPE, eng::Json{{"type", KEY},
                                    {"localX", x() + tileWidth() / 2 * scaleX()},
                                    {"localY", y() + tileHeight() / 2 * scaleY()}});
}

} // namespace game
