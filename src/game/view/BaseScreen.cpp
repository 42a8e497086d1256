/*
 * Supplies what views share: MainData, texture lookup in GameAssets, the two global scales and the
 * subscription to the server's DATA event. Stage changes reach onStageChange, which passes them to
 * the _addToStage and _removeFromStage hooks.
 */
#include "game/view/BaseScreen.h"

#include "game/controller/server/ClientToServer.h"
#include "game/log/Console.h"
#include "game/model/MainData.h"
#include "game/view/GameAssets.h"

#include <string>

namespace game {

namespace {
constexpr std::string_view kFrameSuffix = "0000";
}

BaseScreen::BaseScreen() : mainData(MainData::getInstall()) {}

void BaseScreen::joinRoom(const eng::Json&) {}

void BaseScreen::addEventServer() { listen(ClientToServer::getInstall(), ClientToServer::DATA, &BaseScreen::_getData); }

void BaseScreen::removeEventServer() {
    unlisten(ClientToServer::getInstall(), ClientToServer::DATA, &BaseScreen::_getData);
}

void BaseScreen::addEventServerOnce() {
    if (hearsServer_) return Console::log("da ton tai event");
    hearsServer_ = true;
    // The call is qualified because a controller's override leads back here: a virtual call would
    // find the flag set, log and never subscribe.
    BaseScreen::addEventServer();
}

void BaseScreen::removeEventServerOnce() {
    // Cleared so that a later addEventServerOnce subscribes again.
    hearsServer_ = false;
    BaseScreen::removeEventServer();
}

eng::Ref<eng::Texture> BaseScreen::getTexture(std::string_view name) {
    return GameAssets::getInstall().texture(std::string(name) + std::string(kFrameSuffix));
}

eng::Ref<eng::Texture> BaseScreen::getTextureByName(std::string_view name) {
    return GameAssets::getInstall().texture(name);
}

void BaseScreen::scaleMvMax(eng::Node& node) const { node.setScale(float(mainData.scaleMax)); }

void BaseScreen::scaleMvMin(eng::Node& node) const { node.setScale(float(mainData.scaleMin)); }

void BaseScreen::onStageChange(bool entered) {
    if (entered)
        _addToStage();
    else
        _removeFromStage();
}

} // namespace game
