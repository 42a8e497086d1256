#include "game/view/play/xocdia/XocDiaButtonCuocChanLe.h"

namespace game {

namespace {
constexpr float kChanLeLabelW = 200, kChanLeLabelH = 35, kChanLePad = 10, kChanLeTotalY = 5, kChanLeOwnY = 95;

BetDoorTile::Look look(int type) {
    // The labels stand on the side of the tile that faces the bowl.
    const bool even = type == 1;
    const float x = even ? XocDiaButtonCuocChanLe::kWidth - kChanLeLabelW : 0;
    return {.total = {x, kChanLeTotalY, kChanLeLabelW, kChanLeLabelH},
            .own = {x, kChanLeOwnY, kChanLeLabelW, kChanLeLabelH},
            .padding = kChanLePad,
            .align = even ? BetDoorTile::Look::Align::Right : BetDoorTile::Look::Align::Left,
            .winShift = {-17, -13}};
}
} // namespace

XocDiaButtonCuocChanLe::XocDiaButtonCuocChanLe(int type) : BetDoorTile(look(type)) {}

} // namespace game
