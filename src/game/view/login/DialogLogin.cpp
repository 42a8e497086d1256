/*
 * Lays out the login form and sends what was typed to the login controller over the event bus. The
 * button and the Enter key both end in pressLogin, Enter by way of a timer held in enterPress_.
 * Leaving the stage cancels that timer and the Facebook wait, so neither outlives the dialog.
 */
#include "game/view/login/DialogLogin.h"

#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/model/MainData.h"
#include "game/model/UserData.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllLoading.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/login/FacebookPress.h"
#include "game/view/widget/Widgets.h"

#include <string>

namespace game {

namespace {
// The field's left edge is (470 - 380) / 2 = 45.
constexpr float kLoginFieldW = 380, kLoginFieldX = (DialogLogin::kWidth - kLoginFieldW) / 2;
constexpr float kUserY = 105, kPassY = 180, kButtonsY = 262, kFacebookY = 340, kForgotY = 418;
constexpr float kLoginButtonW = 185, kLoginButtonH = 66, kLoginGap = 10;

std::string loginText(std::string_view id) { return ControllLanguage::getInstall().getData(id); }
} // namespace

DialogLogin::DialogLogin() {
    PopupFrame::build(*this, kWidth, kHeight, eng::Markup::escape(loginText("47")));

    user_ = PopupFrame::input(kLoginFieldW, "PopupIconUser", loginText("49"));
    user_->setPosition(kLoginFieldX, kUserY);
    addChild(user_);
    pass_ = PopupFrame::input(kLoginFieldW, "PopupIconPass", loginText("50"));
    pass_->setPassword(true);
    pass_->setPosition(kLoginFieldX, kPassY);
    addChild(pass_);
    if (auto stored = UserData::load(UserData::USER_NAME)) user_->setText(*stored);
    // The password arrives through a callback, perhaps after the user has begun to type, so it
    // fills the field only while that is still empty. The name is read at once and needs no such
    // test.
    UserData::load(*this, UserData::PASS_WORK, [this](std::optional<std::string> stored) {
        if (stored && pass_->text().empty()) pass_->setText(*stored);
    });
    listen(*user_, eng::events::ENTER, [this](const eng::Event&) { pass_->focus(); });
    listen(*pass_, eng::events::ENTER, [this](const eng::Event&) {
        pass_->blur();
        // A second Enter replaces the pending press, so two quick ones lead to a single login.
        cancelTimer(enterPress_);
        enterPress_ = after(kEnterPressMs, [this] { pressLogin(); });
    });

    // The two buttons and their gap take 380, as wide as the fields, so the row starts at 45 too
    // and the login button at 240.
    const float rowX = (kWidth - 2 * kLoginButtonW - kLoginGap) / 2;
    register_ = Widgets::skinned("HomeBtn2", kLoginButtonW, kLoginButtonH, eng::unicode::toUpper(loginText("48")));
    register_->setPosition(rowX, kButtonsY);
    addChild(register_);
    register_->onTriggered([this] {
        mainData.playSound("button_click");
        // The registration replaces this dialog: open it once this one has asked to close.
        eng::Ref<DialogLogin> self(this);
        dispatch(CLOSE);
        ControllScreenDialog::getInstall().addRegister();
    });
    login_ = Widgets::skinned("HomeBtn1", kLoginButtonW, kLoginButtonH, eng::unicode::toUpper(loginText("47")));
    login_->setPosition(rowX + kLoginButtonW + kLoginGap, kButtonsY);
    addChild(login_);
    login_->onTriggered([this] {
        mainData.playSound("button_click");
        pressLogin();
    });
    facebook_ = Widgets::picture("HomeBtnLoginFb");
    facebook_->setPosition((kWidth - kLoginButtonW) / 2, kFacebookY);
    addChild(facebook_);
    facebook_->onTriggered([this] {
        mainData.playSound("button_click");
        // Outside mobile the press only plays the sound.
        if (mainData.isMobile) pressFacebook();
    });
    forgot_ = eng::make<eng::Button>();
    auto forgotText = Widgets::label(20, 0x8F5010, eng::Align::Center, 0, 30, true);
    forgotText->setMarkup(eng::Markup("<u>") + eng::Markup::escape(loginText("284")) + eng::Markup("</u>"));
    forgot_->setLabel(forgotText);
    // Centred by the label's measured width, so the text has to be set before this.
    forgot_->setPosition((kWidth - forgotText->width()) / 2, kForgotY);
    addChild(forgot_);
    forgot_->onTriggered([this] {
        mainData.playSound("button_click");
        ControllScreenDialog::getInstall().addResetPassWord();
    });
}

void DialogLogin::_removeFromStage() {
    cancelTimer(enterPress_);
    stopWaiting();
}

// Dropping the pending timer first keeps a click shortly after Enter from logging in twice. An
// empty field shows a message and leaves the dialog open. The data is copied from the fields
// before CLOSE, and the overlay goes up last, after the dialog has asked to close and the event
// has been pushed.
void DialogLogin::pressLogin() {
    cancelTimer(enterPress_);
    enterPress_ = 0;
    auto& dialogs = ControllDialog::getInstall();
    if (user_->text().empty()) return dialogs.addMessErr(eng::Markup::escape(loginText("38")));
    if (pass_->text().empty()) return dialogs.addMessErr(eng::Markup::escape(loginText("39")));
    const eng::Json data = {{"username", user_->text()}, {"passwork", pass_->text()}};
    // Keeps the dialog alive if a CLOSE listener lets go of it.
    eng::Ref<DialogLogin> self(this);
    dispatch(CLOSE);
    EventGame::getInstall().PushEvent(EventGame::LOGIN_DANG_NHAP_WITH_USER, data);
    ControllLoading::getInstall().showLoading();
}

void DialogLogin::pressFacebook() { FacebookPress::begin(*this); }

void DialogLogin::stopWaiting() { FacebookPress::stop(*this); }

} // namespace game
