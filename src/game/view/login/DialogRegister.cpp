/*
 * Lays out the registration form, with four fields on the left and an invitation on the right, and
 * pushes the checked input as a registration event. Both register buttons and Enter in the phone
 * field end in pressRegister, so the checks stand in one place. Enter in the other fields moves
 * the focus down the form. Facebook takes a path of its own, which depends on the platform.
 * Leaving the stage cancels the delayed press and the Facebook wait.
 */
#include "game/view/login/DialogRegister.h"

#include "engine/display/Image.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "game/Config/ConfigFlatform.h"
#include "game/PlatformServices.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/model/MainData.h"
#include "game/model/Settings.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllLoading.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/login/FacebookPress.h"
#include "game/view/widget/Widgets.h"

#include "platform/Page.h"

namespace game {

namespace {
// Rows start at 96, 192, 288 and 384. Of the 96 in a row the caption and its gap take 28, which
// leaves 68 for the input and the space below it.
constexpr float kFormX = 40, kFormFieldW = 360, kFormLabelH = 26, kFormFirstY = 96, kFormRowH = 96;
constexpr float kFormButtonW = 172, kFormButtonH = 66, kFormButtonsY = 498;
// The panel starts 20 to the right of the fields, which end at 40 + 360 = 400.
constexpr float kRegisterSideX = 420, kRegisterSideY = 104, kRegisterSideW = 315, kRegisterSideH = 400,
                kRegisterSideInset = 22;
constexpr std::string_view kRegisterNoPhone =
    "Bạn chưa nhập số điện thoại. Bạn nên nhập đúng số điện thoại để nhận khuyến mại";

std::string registerText(std::string_view id) { return ControllLanguage::getInstall().getData(id); }
} // namespace

// Adds a caption with an input 28 below it and returns the input, so the caller can still set a
// password mode or a character limit.
eng::Ref<eng::TextInput> DialogRegister::field(float y, std::string_view label, std::string_view prompt) {
    auto caption = Widgets::label(20, 0x4D080F, eng::Align::Left, kFormFieldW, kFormLabelH, true);
    caption->setText(label);
    caption->setPosition(kFormX, y);
    addChild(caption);
    auto input = PopupFrame::input(kFormFieldW, "", prompt);
    input->setPosition(kFormX, y + kFormLabelH + 2);
    addChild(input);
    return input;
}

DialogRegister::DialogRegister() {
    PopupFrame::build(*this, kWidth, kHeight, eng::Markup::escape(eng::unicode::toUpper(registerText("48"))));
    user_ = field(kFormFirstY, registerText("45"), registerText("49"));
    pass_ = field(kFormFirstY + kFormRowH, registerText("46"), registerText("50"));
    pass_->setPassword(true);
    repeat_ = field(kFormFirstY + 2 * kFormRowH, registerText("51"), registerText("51"));
    repeat_->setPassword(true);
    phone_ = field(kFormFirstY + 3 * kFormRowH, "Nhập số điện thoại", "Nhập số điện thoại");
    // Allows digits and a plus sign, so a number can be typed with its country prefix.
    phone_->setRestrict("+0-9");
    listen(*user_, eng::events::ENTER, [this](const eng::Event&) { pass_->focus(); });
    listen(*pass_, eng::events::ENTER, [this](const eng::Event&) { repeat_->focus(); });
    listen(*repeat_, eng::events::ENTER, [this](const eng::Event&) { phone_->focus(); });
    // Enter in the last field submits after a delay. A repeated Enter restarts the wait, so it
    // does not add a second press.
    listen(*phone_, eng::events::ENTER, [this](const eng::Event&) {
        phone_->blur();
        cancelTimer(enterPress_);
        enterPress_ = after(kEnterPressMs, [this] { pressRegister(); });
    });

    register_ = Widgets::skinned("HomeBtn1", kFormButtonW, kFormButtonH, eng::unicode::toUpper(registerText("48")));
    register_->setPosition(kFormX, kFormButtonsY);
    addChild(register_);
    register_->onTriggered([this] {
        mainData.playSound("button_click");
        pressRegister();
    });
    facebook_ = Widgets::picture("HomeBtnLoginFb");
    // Placed from the right edge of the fields: 40 + 360 - 172 - 6 = 222, which leaves 10 after
    // the register button's end at 212.
    facebook_->setPosition(kFormX + kFormFieldW - kFormButtonW - 6, kFormButtonsY);
    addChild(facebook_);
    facebook_->onTriggered([this] {
        mainData.playSound("button_click");
        pressFacebook();
    });

    addChild<eng::Image>(getTexture("PopupBgPopup3"))->setPosition(kRegisterSideX, kRegisterSideY);
    // The inset counts on both sides: 315 - 2 * 22 = 271.
    const float textW = kRegisterSideW - 2 * kRegisterSideInset;
    auto invite = Widgets::label(22, 0x4D080F, eng::Align::Center, textW, 150);
    invite->field().setWordWrap(true);
    invite->setText(registerText("162"));
    invite->setPosition(kRegisterSideX + kRegisterSideInset, kRegisterSideY + 60);
    addChild(invite);
    auto sideButton = Widgets::skinned("HomeBtn2", 220, kFormButtonH, registerText("161"));
    // Centred in the panel: 420 + (315 - 220) / 2 = 467.5.
    sideButton->setPosition(kRegisterSideX + (kRegisterSideW - 220) / 2, kRegisterSideY + 222);
    addChild(sideButton);
    sideButton->onTriggered([this] {
        mainData.playSound("button_click");
        pressRegister();
    });
    auto promise = Widgets::label(24, 0x8F5010, eng::Align::Center, textW, 80, true);
    promise->field().setWordWrap(true);
    promise->setText(registerText("163"));
    promise->setPosition(kRegisterSideX + kRegisterSideInset, kRegisterSideY + 300);
    addChild(promise);
}

void DialogRegister::_removeFromStage() {
    cancelTimer(enterPress_);
    FacebookPress::stop(*this);
}

// The checks run from the top field down and stop at the first failure, so one message shows at a
// time and the form stays open with its input. The timer is dropped first, as a click could
// otherwise be followed by the press that Enter had set.
void DialogRegister::pressRegister() {
    cancelTimer(enterPress_);
    enterPress_ = 0;
    auto& dialogs = ControllDialog::getInstall();
    auto toast = [&](std::string_view message) { dialogs.addMessErr(eng::Markup::escape(message)); };
    if (user_->text().empty()) return toast(registerText("38"));
    if (pass_->text().empty()) return toast(registerText("39"));
    // Comes after the empty test, so two empty passwords are reported as missing and do not pass
    // as equal.
    if (pass_->text() != repeat_->text()) return toast(registerText("40"));
    if (phone_->text().empty()) return toast(kRegisterNoPhone);
    const eng::Json data = {{"username", user_->text()}, {"passwork", pass_->text()}, {"mobile", phone_->text()}};
    // The push and CLOSE both run listeners that may release the dialog, so a reference is held
    // until the end.
    eng::Ref<DialogRegister> self(this);
    EventGame::getInstall().PushEvent(EventGame::REGISTER_WITH_USER, data);
    dispatch(CLOSE);
    ControllLoading::getInstall().showLoading();
}

// On mobile the shared Facebook flow takes over, and _removeFromStage stops it. On the web the
// page is asked to redirect, with the app id and the site passed along. Elsewhere, or without an
// available page, nothing happens, and the overlay is not shown, as there would be no answer to
// hide it.
void DialogRegister::pressFacebook() {
    if (mainData.isMobile) return FacebookPress::begin(*this);
    if (mainData.flatform != ConfigFlatform::WEB) return;
    auto* page = PlatformServices::getInstall().page;
    if (!page || !page->available()) return;
    ControllLoading::getInstall().showLoading();
    page->call("redirect_fb", {mainData.FB_APP_ID, Settings::getInstall().site});
}

} // namespace game
