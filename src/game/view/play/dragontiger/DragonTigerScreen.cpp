/*
 * Nothing is built until the atlas is in: entering the stage starts the load, its completion
 * creates the background and then the table over it, and both are laid out at once and again on
 * each RESIZE.
 */
#include "game/view/play/dragontiger/DragonTigerScreen.h"

#include "game/controller/event/EventGame.h"
#include "game/view/ScreenSize.h"

namespace game {

namespace {
constexpr eng::Rect kDtBgGrid{20, 20, 60, 60};
constexpr float kDtDesignWidth = 1136;
} // namespace

DragonTigerScreen::DragonTigerScreen() { addAtlas("DragonTiger"); }

void DragonTigerScreen::_addToStage() {
    listen(EventGame::getInstall(), EventGame::RESIZE, &DragonTigerScreen::_resize);
    if (!core_) loadAsset();
}

void DragonTigerScreen::_removeFromStage() {
    unlisten(EventGame::getInstall(), EventGame::RESIZE, &DragonTigerScreen::_resize);
    removeAsset();
}

void DragonTigerScreen::onCompleteResource() {
    bg = addChild<eng::NineSlice>(getTexture("DragonTigerBg"), kDtBgGrid);
    core_ = addChild<DragonTigerCore>();
    _resize();
}

void DragonTigerScreen::_resize() {
    // A RESIZE can arrive while the atlas is still loading, when bg is null as well.
    if (!core_) return;
    const auto& screen = ScreenSize::getInstall();
    bg->resize(screen.width, screen.height);
    layAcrossTop(*core_, kDtDesignWidth);
}

} // namespace game
