/*
 * Runs a login through the phone's bridge for whichever dialog asks, keeping no state of its own.
 * The wait lives in two listeners that the dialog holds on the bridge, one for success and one for
 * failure, and whichever fires first removes both.
 */
#include "game/view/login/FacebookPress.h"

#include "game/controller/device/LoginFbMobile.h"
#include "game/controller/event/EventGame.h"
#include "game/model/MainData.h"
#include "game/view/BaseScreen.h"
#include "game/view/ControllLoading.h"

namespace game {

void FacebookPress::begin(BaseScreen& dialog) {
    ControllLoading::getInstall().showLoading();
    auto& bridge = LoginFbMobile::getInstall();
    // A second press would otherwise add a second pair of listeners, and one success would be
    // pushed twice.
    bridge.removeListeners(dialog);
    // The handlers hold the dialog weakly, so waiting for the bridge does not keep it alive.
    eng::WeakRef<BaseScreen> weak(&dialog);
    dialog.listen(bridge, LoginFbMobile::LOGIN_COMPLETE, [weak](const eng::Event& e) {
        auto* view = weak.get();
        if (!view) return;
        LoginFbMobile::getInstall().removeListeners(*view);
        const eng::JsonView d(e.data);
        const eng::Json data = {{"username", d["username"].str()},
                                {"user_id", d["user_id"].str()},
                                {"access_token", d["access_token"].str()}};
        // Closing may release the last other reference to the dialog, so this one holds it until
        // the handler ends.
        eng::Ref<BaseScreen> keep(view);
        view->dispatch(BaseScreen::CLOSE);
        EventGame::getInstall().PushEvent(EventGame::LOGIN_DANG_NHAP_WITH_FB, data);
    });
    dialog.listen(bridge, LoginFbMobile::LOGIN_ERROR, [weak](const eng::Event&) {
        if (auto* view = weak.get()) LoginFbMobile::getInstall().removeListeners(*view);
        // The overlay is hidden even when the dialog is already gone, since it does not belong to
        // the dialog.
        ControllLoading::getInstall().hideLoading();
    });
    bridge.login();
}

void FacebookPress::stop(BaseScreen& dialog) {
    // Only a phone has the bridge; asking for it elsewhere would make one.
    if (MainData::getInstall().isMobile) LoginFbMobile::getInstall().removeListeners(dialog);
}

} // namespace game
