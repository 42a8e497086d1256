/*
 * Takes a phone number and sends it to the server as one of two requests, then closes without
 * waiting for the reply. The button and the Enter key both lead to `_clickXacNhan`, so the checks
 * there hold for either way.
 */
#include "game/view/thongtincanhan/ScreenDialogCapNhatSDT.h"

#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/AccountRequests.h"
#include "game/model/MainData.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr float kPhoneInputW = 400, kPhoneButtonW = 185, kPhoneButtonH = 66;
}

ScreenDialogCapNhatSDT::ScreenDialogCapNhatSDT() {
    PopupFrame::build(*this, kWidth, kHeight, eng::Markup("Cập nhật SĐT"), false);
    txtMobile = PopupFrame::input(kPhoneInputW, "", "Nhập SĐT", "ScreenDialogNewBgInputText");
    txtMobile->setRestrict("+0-9");
    txtMobile->setMaxChars(30);
    txtMobile->setSelectable(true);
    txtMobile->setPosition((kWidth - kPhoneInputW) / 2, 120);
    listen(*txtMobile, eng::events::ENTER, [this](const eng::Event&) { _clickXacNhan(); });
    addChild(txtMobile);
    confirm_ = Widgets::skinned("HomeBtn3", kPhoneButtonW, kPhoneButtonH, ControllLanguage::getInstall().getData("82"));
    // Placed from the bottom edge: 330 - 66 - 30 puts the button at y 234.
    confirm_->setPosition((kWidth - kPhoneButtonW) / 2, kHeight - kPhoneButtonH - 30);
    confirm_->onTriggered([this] { _clickXacNhan(); });
    addChild(confirm_);
}

void ScreenDialogCapNhatSDT::_clickXacNhan() {
    const std::string number = txtMobile->text();
    // The dialog stays open on an empty input, with nothing sent.
    if (number.empty()) return;
    auto& link = ClientToServer::getInstall();
    // The verified flag is read at the press, so a change of the player record while the dialog is
    // open still picks the right request.
    link.senData(mainData.player().is_verify ? SendHkRegisterChangePhoneNumber::begin(number)
                                             : SendHkRegisterVerifyPhoneNumber::begin(number));
    // The close comes last, as the dialog may be released by it; no member is used afterwards.
    dispatch(CLOSE);
}

} // namespace game
