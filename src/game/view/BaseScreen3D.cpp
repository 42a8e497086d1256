/*
 * Keeps a flag beside the base subscription, so a repeated subscribe is logged and does nothing
 * until removal.
 */
#include "game/view/BaseScreen3D.h"

#include "game/log/Console.h"

namespace game {

void BaseScreen3D::addEventServer() {
    if (hearsServer_) return Console::log("da ton tai event");
    hearsServer_ = true;
    BaseScreen::addEventServer();
}

void BaseScreen3D::removeEventServer() {
    hearsServer_ = false;
    BaseScreen::removeEventServer();
}

} // namespace game
