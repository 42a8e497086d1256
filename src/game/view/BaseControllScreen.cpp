/*
 * Gives each controller the shared ClientToServer and makes it invisible from construction.
 */
#include "game/view/BaseControllScreen.h"

#include "game/controller/server/ClientToServer.h"

namespace game {

BaseControllScreen::BaseControllScreen() : clientToServer(ClientToServer::getInstall()) { setVisible(false); }

} // namespace game
