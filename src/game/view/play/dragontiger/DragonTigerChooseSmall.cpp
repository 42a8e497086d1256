/*
 * Sets up a small door, leaving out the icon or title when its string is empty.
 */
#include "game/view/play/dragontiger/DragonTigerChooseSmall.h"

namespace game {

DragonTigerChooseSmall::DragonTigerChooseSmall(std::string_view strIcon, std::string_view title)
    : DragonTigerTile(kWidth, kHeight) {
    if (!strIcon.empty()) addIcon(strIcon);
    if (!title.empty()) addTitle(title, false);
}

} // namespace game
