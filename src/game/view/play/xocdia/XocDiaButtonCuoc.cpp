/*
 * Gives BetDoorTile fixed label boxes, centred across the tile: 29 on the left, 120 of label, 29
 * left of 178.
 */
#include "game/view/play/xocdia/XocDiaButtonCuoc.h"

namespace game {

namespace {
constexpr float kCuocLabelX = 29, kCuocLabelW = 120, kCuocLabelH = 35, kCuocTotalY = 5, kCuocOwnY = 80;
} // namespace

XocDiaButtonCuoc::XocDiaButtonCuoc()
    : BetDoorTile({.total = {kCuocLabelX, kCuocTotalY, kCuocLabelW, kCuocLabelH},
                   .own = {kCuocLabelX, kCuocOwnY, kCuocLabelW, kCuocLabelH},
                   .winShift = {-5, -14}}) {}

} // namespace game
