/*
 * Lays out the seven doors of one side and routes amounts, wins and taps by door key. The
 * constructor builds the tiles, places them and fills doors_, the table that the later calls
 * search or walk. A tap on a tile leaves the group as one CHOOSE_TYPE event that carries the
 * door's key and its centre.
 */
#include "game/view/play/dragontiger/DragonTigerChooseBet.h"

#include <array>

namespace game {

// The type is both the key prefix and the layout switch: "DRAGON" gets its own order, and any
// other text gets the mirrored one.
DragonTigerChooseBet::DragonTigerChooseBet(std::string_view type) {
    const std::string side(type);
    betBich = addChild<DragonTigerChooseSmall>("DragonTigerIconBich");
    betCo = addChild<DragonTigerChooseSmall>("DragonTigerIconCo");
    betRo = addChild<DragonTigerChooseSmall>("DragonTigerIconRo");
    betTep = addChild<DragonTigerChooseSmall>("DragonTigerIconTep");
    betSmall = addChild<DragonTigerChooseSmall>("", "XỈU A-6");
    betBig = addChild<DragonTigerChooseSmall>("", "TÀI 8-K");
    betBigType = addChild<DragonTigerChooseBig>(side + "<br/>1-1");
    const bool dragon = side == "DRAGON";
    // Left to right, upper row then lower: the outer edge holds spade and diamond.
    const std::array<DragonTigerChooseSmall*, 6> grid =
        dragon ? std::array<DragonTigerChooseSmall*, 6>{betBich.get(), betCo.get(),  betBig.get(),
                                                        betRo.get(),   betTep.get(), betSmall.get()}
               : std::array<DragonTigerChooseSmall*, 6>{betBig.get(),   betCo.get(),  betBich.get(),
                                                        betSmall.get(), betTep.get(), betRo.get()};
    // Index 4 falls in column 1, row 1, so it lands at x = 120 + 7 = 127 and y = 100 + 7 = 107.
    for (std::size_t i = 0; i < grid.size(); ++i)
        grid[i]->setPosition(float(i % 3) * (DragonTigerChooseSmall::kWidth + kGap),
                             float(i / 3) * (DragonTigerChooseSmall::kHeight + kGap));
    // The large tile stands under the small ones against the group's outer edge, as they do.
    const float rowWidth = 3 * DragonTigerChooseSmall::kWidth + 2 * kGap;
    // The row is 3 * 120 + 2 * 7 = 374 wide, so the large tile starts at x 0 for Dragon and at 374
    // - 315 = 59 for Tiger, with y = 2 * 107 = 214 on both.
    betBigType->setPosition(dragon ? 0 : rowWidth - DragonTigerChooseBig::kWidth,
                            2 * (DragonTigerChooseSmall::kHeight + kGap));
    const std::string prefix = "C_" + side;
    // The keys have to match the server's spelling, such as C_DRAGON_SPADE. The pointers do not
    // own the tiles; the Ref members do.
    doors_ = {{prefix, betBigType.get()},       {prefix + "_SPADE", betBich.get()},
              {prefix + "_HEART", betCo.get()}, {prefix + "_DIAMOND", betRo.get()},
              {prefix + "_CLUB", betTep.get()}, {prefix + "_SMALL", betSmall.get()},
              {prefix + "_BIG", betBig.get()}};
    for (const auto& [key, tile] : doors_) {
        listen(*tile, DragonTigerTile::CHOOSE, [this, key = key, tile = tile](const eng::Event&) {
            // The tile's centre is scaled and shifted by the group's position, which gives a point
            // in the parent's coordinates. The parent can then aim at it directly.
            dispatch(CHOOSE_TYPE, eng::Json{{"type", key},
                                            {"localX", x() + (tile->x() + tile->tileWidth() / 2) * scaleX()},
                                            {"localY", y() + (tile->y() + tile->tileHeight() / 2) * scaleY()}});
        });
    }
}

DragonTigerTile* DragonTigerChooseBet::door(std::string_view key) const {
    for (const auto& [name, tile] : doors_)
        if (name == key) return tile;
    // An unknown key is normal here: callers offer every key to every group, and the setters
    // ignore a null door.
    return nullptr;
}

void DragonTigerChooseBet::setMoneyPlayer(std::string_view key, std::int64_t amount) {
    if (auto* tile = door(key)) tile->setMeMoney(amount);
}

void DragonTigerChooseBet::setMoneyAllPlayer(std::string_view key, std::int64_t amount) {
    if (auto* tile = door(key)) tile->setAllMoney(amount);
}

void DragonTigerChooseBet::setWin(std::string_view key) {
    if (auto* tile = door(key)) tile->setWin();
}

void DragonTigerChooseBet::setDefault() {
    for (const auto& [key, tile] : doors_) {
        tile->setAllMoney(0);
        tile->setMeMoney(0);
        tile->removeTweenIcon();
    }
}

} // namespace game
