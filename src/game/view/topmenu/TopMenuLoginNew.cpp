/*
 * Places four picture buttons and the sound toggle in a row; login, register and shop lead to a
 * dialog, while the Facebook button starts its own login from this screen.
 */
#include "game/view/topmenu/TopMenuLoginNew.h"

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "game/Config/ConfigGameCode.h"
#include "game/model/MainData.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/login/FacebookPress.h"
#include "game/view/topmenu/SoundToggle.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr float kButtonY = 8, kSoundX = 1062, kSoundY = 9;
// The four buttons stand 166 apart, from 372 to 870.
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
        // Records the destination before the dialog opens, so it is already in place when the
        // login completes.
        mainData.nameScreenAfterLogin = std::string(ConfigGameCode::CUA_HANG);
        ControllScreenDialog::getInstall().addLogin();
    });
    // The events entry is built in the sound button's place and never shown.
    auto events = Widgets::picture("SelectGameBtnSuKien");
    addChild(events);
    events->setPosition(kSoundX, kSoundY);
    events->setVisible(false);
    events->onTriggered([] { ControllScreenDialog::getInstall().addLogin(); });
    // Shares the place of the hidden events button and is added after it, so it lies on top.
    addChild<SoundToggle>()->setPosition(kSoundX, kSoundY);
}

void TopMenuLoginNew::loginWithFacebook() {
    // When `isMobile` is not set the press does nothing, though the button is still shown.
    if (mainData.isMobile) FacebookPress::begin(*this);
}

} // namespace game
