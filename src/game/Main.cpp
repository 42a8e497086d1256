/*
 * Puts the client's shared views on the display root and sends the first requests. Construction
 * only installs defaults that views may rely on; attaching the layers, asking the server and
 * choosing the first screen wait for `start`.
 */
#include "game/Main.h"

#include "engine/ui/ControlDefaults.h"
#include "game/Config/ConfigNameScreen.h"
#include "game/controller/http/ControllHttpServer.h"
#include "game/view/ControlTopMenu.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllLoading.h"
#include "game/view/ControllMiniGame.h"
#include "game/view/ControllScreen.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/effect/ExtendedTransisions.h"

namespace game {

Main::Main() {
    ExtendedTransisions::RegisterDefaults();
    eng::ControlDefaults::get().label = [] {
        return eng::make<eng::TextField>(eng::TextFormat{.color = eng::Color::rgb(0), .align = eng::Align::Left});
    };
}

void Main::start() {
    // The flag is set before any layer is touched, so a second call, even one made from within the
    // first, adds no layer twice and repeats no request.
    if (started_) return;
    started_ = true;
    addChild(eng::Ref<eng::Node>(&ControllScreen::getInstall()));
    addChild(eng::Ref<eng::Node>(&ControlTopMenu::getInstall()));
    addChild(eng::Ref<eng::Node>(&ControllMiniGame::getInstall()));
    addChild(eng::Ref<eng::Node>(&ControllScreenDialog::getInstall()));
    addChild(eng::Ref<eng::Node>(&ControllLoading::getInstall()));
    addChild(eng::Ref<eng::Node>(&ControllDialog::getInstall()));
    auto& http = ControllHttpServer::getInstall();
    http.getSlotMoneyPerLine();
    http.getBanks();
    http.getListEvent();
    // The layers are already attached here, so what these calls show appears at once in its place
    // in the stack.
    ControlTopMenu::getInstall().addTopMenu();
    ControllMiniGame::getInstall().showLogin();
    ControllScreen::getInstall().changeScreen(ConfigNameScreen::SELECT_GAME);
}

} // namespace game
