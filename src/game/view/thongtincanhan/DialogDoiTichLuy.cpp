/*
 * Shows the exchange rules above a row with the captcha and the confirm button, and sends the
 * exchange once the captcha field accepts the answer. The server's replies come back through
 * `_getData`, which is subscribed only while the dialog is on the stage. A refusal prepares the
 * captcha for another try; a success changes nothing here.
 */
#include "game/view/thongtincanhan/DialogDoiTichLuy.h"

#include "engine/display/NineSlice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/AccountRequests.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/view/dialog/CaptchaField.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr float kRulesW = 740, kRulesY = 100, kRulesH = 270, kBonusConfirmW = 250, kBonusConfirmH = 58,
                kBonusRowY = 400;
}

DialogDoiTichLuy::DialogDoiTichLuy() {
    auto& language = ControllLanguage::getInstall();
    PopupFrame::build(*this, kWidth, kHeight, language.getMarkup("333"), false);
    // The backing is 20 wider than the rules and starts 10 to their left: 760 wide at x 20, which
    // leaves 20 free on both sides of the 800 dialog.
    addChild<eng::NineSlice>(getTexture("ScreenDialogNewBg1"), eng::Rect{20, 20, 50, 50}, kRulesW + 20, kRulesH)
        ->setPosition((kWidth - kRulesW) / 2 - 10, kRulesY - 12);
    rules_ = ThemeGame::promptFactoryLoginLeftMultiLine(kRulesW - 20);
    rules_->field().setFormat(ThemeGame::changeStyleText(0xFFFFFF, 20, "Arial", eng::Align::Left, eng::VAlign::Top));
    rules_->field().setLeading(8);
    eng::Markup text;
    // The seven texts are joined in this order with nothing put between them.
    for (auto id : {"334", "335", "336", "337", "338", "339", "340"}) text += language.getMarkup(id);
    rules_->setMarkup(text);
    rules_->setPosition((kWidth - kRulesW) / 2, kRulesY);
    addChild(rules_);

    captcha_ = addChild<CaptchaField>(CaptchaField::Options{.onFailure = CaptchaField::OnFailure::Retry});
    // Captcha block, a gap of 20 and the button are centred as one row, so a change of either
    // width moves both.
    const float rowW = captcha_->blockWidth() + 20 + kBonusConfirmW, rowX = (kWidth - rowW) / 2;
    captcha_->setPosition(rowX, kBonusRowY);
    confirm_ = Widgets::skinned("HomeBtn1", kBonusConfirmW, kBonusConfirmH, language.getData("341"));
    confirm_->setPosition(rowX + captcha_->blockWidth() + 20,
                          kBonusRowY + (CaptchaField::kPictureH - kBonusConfirmH) / 2);
    confirm_->onTriggered([this] { _clickXacNhan(); });
    addChild(confirm_);
    captcha_->govern(*confirm_);
}

void DialogDoiTichLuy::_clickXacNhan() {
    // A rejected answer ends here and no request goes out.
    if (!captcha_->checkAnswer()) return;
    ClientToServer::getInstall().senData(SendExchangeChargingBonus::begin(captcha_->captchaId(), captcha_->answer()));
}

void DialogDoiTichLuy::_getData(const eng::Event& event) {
    const eng::JsonView message = event.view();
    // Messages with a "method" are not replies to a call. Of the replies, only a failed call 164
    // passes this test.
    if (message.has("method") || message["callId"].str() != "164" || message["success"].boolean()) return;
    captcha_->clearAnswer();
    captcha_->sendGetCaptchar();
}

} // namespace game
