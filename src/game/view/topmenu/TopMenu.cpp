/*
 * Swaps the form under the ticker when a menu event names one of the two known forms, and holds
 * the controller by reference so that it outlives each stay on the stage.
 */
#include "game/view/topmenu/TopMenu.h"

#include "game/controller/event/EventGame.h"
#include "game/view/login/ControllScreenLogin.h"
#include "game/view/topmenu/SystemNoticeBar.h"
#include "game/view/topmenu/TopMenuInfoNew.h"
#include "game/view/topmenu/TopMenuLoginNew.h"

namespace game {

TopMenu::TopMenu() : controller_(eng::make<ControllScreenLogin>()) {
    show(LOGIN);
    ticker_ = addChild<SystemNoticeBar>();
    ticker_->setPosition(kTickerX, kTickerY);
}

// Defined here because the header only forward-declares the controller and ticker classes.
TopMenu::~TopMenu() = default;

void TopMenu::_addToStage() {
    addChild(controller_);
    listen(EventGame::getInstall(), EventGame::CHANG_MENU, &TopMenu::changeMenu);
}

void TopMenu::_removeFromStage() {
    removeChild(controller_.get());
    unlisten(EventGame::getInstall(), EventGame::CHANG_MENU, &TopMenu::changeMenu);
}

void TopMenu::changeMenu(const eng::Event& e) {
    // A name other than the two leaves the current form in place.
    const std::string menu = eng::JsonView(e.data)["menu"].str();
    if (menu == LOGIN) show(LOGIN);
    if (menu == INFO) show(INFO);
}

void TopMenu::show(std::string_view name) {
    if (form_) removeChild(form_.get());
    if (name == INFO)
        form_ = eng::make<TopMenuInfoNew>();
    else
        form_ = eng::make<TopMenuLoginNew>();
    // Takes a class constant instead of `name`, so the view never points into a caller's string.
    formName_ = name == INFO ? INFO : LOGIN;
    // Under the ticker, which stays on top.
    addChildAt(form_, 0);
    _width = form_->width();
}

} // namespace game
