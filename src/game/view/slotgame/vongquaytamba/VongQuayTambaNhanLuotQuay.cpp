/*
 * Lays out the claim popup and carries the claim through one request and its reply.
 * _clickXacNhan() sends the captcha's id and the typed answer, and _getData() picks out the reply
 * by its callId. A refusal leads back to a fresh captcha, a grant to the wheel and the closing of
 * the popup.
 */
#include "game/view/slotgame/vongquaytamba/VongQuayTambaNhanLuotQuay.h"

#include "engine/text/Unicode.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/SlotRequests.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllMiniGame.h"
#include "game/view/dialog/CaptchaField.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr float kClaimTextY = 96, kClaimTextH = 32, kClaimPictureY = 140, kClaimRefreshGap = 20, kClaimInputY = 240,
                kClaimInputW = 354, kClaimConfirmY = 312, kClaimConfirmW = 195, kClaimConfirmH = 56;
}

VongQuayTambaNhanLuotQuay::VongQuayTambaNhanLuotQuay() {
    auto& language = ControllLanguage::getInstall();
    // Upper case comes before the escape; the other way round the escape sequences would be
    // changed as well.
    close_ =
        PopupFrame::build(*this, WIDTH, HEIGHT, eng::Markup::escape(eng::unicode::toUpper(language.getData("331"))));
    auto hint = Widgets::add(*this, Widgets::label(22, 0x2A0408, eng::Align::Center, WIDTH - 60, kClaimTextH));
    hint->setText(language.getData("330"));
    hint->setPosition(30, kClaimTextY);

    captcha_ = addChild<CaptchaField>(CaptchaField::Options{
        .prompt = "89", .inputWidth = kClaimInputW, .onFailure = CaptchaField::OnFailure::Wait, .tapSound = false});
    // The picture centred, the answer under it.
    const float pictureX = (WIDTH - CaptchaField::kPictureW) / 2;
    captcha_->setPosition(pictureX, kClaimPictureY);
    // The input is placed relative to the captcha field, not the popup, so the field's own top is
    // taken off: 240 - 140 gives 100.
    captcha_->input().setPosition((CaptchaField::kPictureW - kClaimInputW) / 2, kClaimInputY - kClaimPictureY);
    refresh_ = Widgets::add(*this, Widgets::picture("PopupRefreshCaptcha"));
    refresh_->setPosition(pictureX + CaptchaField::kPictureW + kClaimRefreshGap,
                          kClaimPictureY + (CaptchaField::kPictureH - refresh_->height()) / 2);
    refresh_->onTriggered([this] { captcha_->_clickRefesh(); });

    confirm_ = Widgets::skinned("HomeBtn3", kClaimConfirmW, kClaimConfirmH, language.getData("82"));
    confirm_->setPosition((WIDTH - kClaimConfirmW) / 2, kClaimConfirmY);
    confirm_->onTriggered([this] { _clickXacNhan(); });
    addChild(eng::Ref<eng::Node>(confirm_));
    captcha_->govern(*confirm_);
}

void VongQuayTambaNhanLuotQuay::_clickXacNhan() {
    // Disabled as soon as it is tapped, so one answer is not sent twice while the reply is on its
    // way.
    confirm_->setEnabled(false);
    // No check of the answer: the server judges an empty one too.
    ClientToServer::getInstall().senData(SendWheel2ReceiveFreeSpin::begin(captcha_->captchaId(), captcha_->answer()));
}

void VongQuayTambaNhanLuotQuay::_getData(const eng::Event& event) {
    const eng::JsonView message = event.view();
    // Messages that carry a method, or belong to another call, are not the answer to this claim
    // and are left alone.
    if (message.has("method") || message["callId"].str() != "140") return;
    if (!message["success"].boolean()) return captcha_->sendGetCaptchar();
    ControllDialog::getInstall().addMessErr(ControllLanguage::getInstall().getMarkup("44"));
    ControllMiniGame::getInstall()._showVongQuay();
    ClientToServer::getInstall().senData(SendWheel2GetHistory::begin());
    // Comes last, because a listener may drop the popup on CLOSE and nothing after it should then
    // touch a member.
    dispatch(CLOSE);
}

} // namespace game
