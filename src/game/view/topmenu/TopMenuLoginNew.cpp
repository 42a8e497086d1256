#include "game/view/topmenu/TopMenuLoginNew.h"

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "game/Config/ConfigGameCode.h"
#include "game/controller/device/LoginFbMobile.h"
#include "game/controller/event/EventGame.h"
#include "game/model/MainData.h"
#include "game/view/ControllLoading.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/topmenu/SoundToggle.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr float kButtonY = 8, kSoundX = 1062, kSoundY = 9;
constexpr float kFacebookX = 372, kLoginX = 538, kRegisterX = 704, kShopX = 870;
} // namespace

TopMenuLoginNew::TopMenuLoginNew() {
    addChild<eng::Image>(getTexture("SelectGameBgTopMenuLogin"));
    facebook_ = Widgets::picture("SelectGameButtonDNFB");
    addChild(facebook_);
    facebook_->setPosition(kFacebookX, kButtonY);
    facebook_->onTriggered([this] { loginWithFacebook(); });
    login_ = Widgets::picture("SelectGameButtonDangNhap");
    addChild(login_);
    login_->setPosition(kLoginX, kButtonY);
    login_->onTriggered([] { ControllScreenDialog::getInstall().addLogin(); });
    register_ = Widgets::picture("SelectGameButtonDangKy");
    addChild(register_);
    register_->setPosition(kRegisterX, kButtonY);
    register_->onTriggered([] { ControllScreenDialog::getInstall().addRegister(); });
    shop_ = Widgets::picture("SelectGameBtnCuaHang");
    addChild(shop_);
    shop_->setPosition(kShopX, kButtonY);
    shop_->onTriggered([this] {
        mainData.nameScreenAfterLogin = std::string(ConfigGameCode::CUA_HANG);
        ControllScreenDialog::getInstall().addLogin();
    });
    // The events entry is built in the sound button's place and never shown.
    auto events = Widgets::picture("SelectGameBtnSuKien");
    addChild(events);
    events->setPosition(kSoundX, kSoundY);
    events->setVisible(false);
    events->onTriggered([] { ControllScreenDialog::getInstall().addLogin(); });
    addChild<SoundToggle>()->setPosition(kSoundX, kSoundY);
}

void TopMenuLoginNew::loginWithFacebook() {
    if (!mainData.isMobile) return;
    ControllLoading::getInstall().showLoading();
    auto& bridge = LoginFbMobile::getInstall();
    // Listeners of this form end with it, so a bar replaced meanwhile hears nothing.
    bridge.removeListeners(*this);
    // One answer each time: the login dialogs listen to the same bridge.
    listen(bridge, LoginFbMobile::LOGIN_COMPLETE, [this](const eng::Event& e) {
        LoginFbMobile::getInstall().removeListeners(*this);
        const eng::JsonView d(e.data);
        EventGame::getInstall().PushEvent(EventGame::LOGIN_DANG_NHAP_WITH_FB,
                                          {{"username", d["username"].str()},
                                           {"user_id", d["user_id"].str()},
                                           {"access_token", d["access_token"].str()}});
    });
    listen(bridge, LoginFbMobile::LOGIN_ERROR, [this](const eng::Event&) {
        LoginFbMobile::getInstall().removeListeners(*this);
        ControllLoading::getInstall().hideLoading();
    });
    bridge.login();
}

} // namespace game
