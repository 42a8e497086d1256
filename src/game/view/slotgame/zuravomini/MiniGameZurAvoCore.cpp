/*
 * Fills a layout with the floating window's positions and picture names and hands it to the shared
 * table, which does the building and the play. The two makers capture nothing, because the base
 * constructor takes plain function pointers.
 */
#include "game/view/slotgame/zuravomini/MiniGameZurAvoCore.h"

#include "game/view/slotgame/zuravomini/MiniGameZurAvoBat.h"
#include "game/view/slotgame/zuravomini/MiniGameZurAvoItem.h"

namespace game {

namespace {
ZurAvoCore::Layout floatingLayout() {
    ZurAvoCore::Layout l;
    l.size = {MiniGameZurAvoCore::WIDTH, MiniGameZurAvoCore::HEIGHT};
    l.background = "ZurAvoMiniBgVevIdo";
    l.grid = {20, 112, 720, 356};
    l.chipRow = {0, 474, 760, 120};
    l.chips = {"ZurAvoMiniXu1", "ZurAvoMiniXu2", "ZurAvoMiniXu3", "ZurAvoMiniXu4", "ZurAvoMiniXu5"};
    l.chipChosen = "ZurAvoMiniXuHover";
    l.balance = {30, 32, 226, 44};
    // The balance text starts at x 30 + 50 = 80 and keeps a width of 226 - 50 = 176.
    l.balanceIndent = 50;
    l.countdown = {516, 26, 96, 56};
    l.countdownBackdrop = "ZurAvoMiniBgDemSo";
    l.statsButton = "ZurAvoMiniBtnThongKe";
    l.stats = {622, 26, 56, 56};
    l.statsPressed = 0.95f;
    l.closeButton = "ZurAvoMiniBtnClose";
    l.close = {690, 26, 56, 56};
    l.bowlHomeTop = -105;
    l.winY = 300;
    return l;
}
} // namespace

MiniGameZurAvoCore::MiniGameZurAvoCore()
    : ZurAvoCore(
          floatingLayout(), [](int face) { return eng::Ref<ZurAvoItem>(eng::make<MiniGameZurAvoItem>(face)); },
          [] { return eng::Ref<ZurAvoBowl>(eng::make<MiniGameZurAvoBat>()); }) {}

} // namespace game
