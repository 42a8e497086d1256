#include "game/view/BaseControllScreen.h"

#include "game/controller/server/ClientToServer.h"
#include "game/log/Console.h"

namespace game {

BaseControllScreen::BaseControllScreen() : clientToServer(ClientToServer::getInstall()) { setVisible(false); }

void BaseControllScreen::addEventServer() {
    if (hearsServer_) return Console::log("da ton tai event");
    hearsServer_ = true;
    BaseScreen::addEventServer();
}

void BaseControllScreen::removeEventServer() {
    hearsServer_ = false;
    BaseScreen::removeEventServer();
}

} // namespace game
