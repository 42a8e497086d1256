/*
 * Builds the agent application form and turns its fields into one server request. The constructor
 * lays out every widget, but the bank list is filled only when the form enters the stage, so it
 * reflects what the client holds at that moment. A press on confirm runs the field checks, then
 * the captcha check, and only when both pass sends the request and asks to be closed.
 */
#include "game/view/giaodichkim/DangKyDaiLy.h"

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Check.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/CashierRequests.h"
#include "game/view/dialog/BankPicker.h"
#include "game/view/dialog/CaptchaField.h"
#include "game/view/dialog/FormCheck.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/giaodichkim/AgencyForm.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr float kRegisterRulesX = 40, kRegisterRulesY = 96, kRegisterCheckY = 446;
constexpr float kRegisterColumnX = 430, kRegisterColumnW = 420, kRegisterFirstY = 100, kRegisterStep = 72;
// The fields stand 72 apart from y 100, so the bank row lands at 316, the captcha at 100 + 288 + 4
// = 392 and the confirm button at 488, inside the height of 590.
constexpr float kRegisterCaptchaY = kRegisterFirstY + 4 * kRegisterStep + 4, kRegisterConfirmY = kRegisterCaptchaY + 96;
} // namespace

DangKyDaiLy::DangKyDaiLy() {
    auto& language = ControllLanguage::getInstall();
    PopupFrame::build(*this, kWidth, kHeight, language.getMarkup("282"), false);
    addChild<eng::Image>(getTexture("PopupLuatDangKuCTV"))->setPosition(kRegisterRulesX, kRegisterRulesY);
    agree_ = addChild<eng::Check>(eng::make<eng::Image>(getTexture("GiaoDichVizCheckBox")),
                                  eng::make<eng::Image>(getTexture("PopupBgCheckDangKyCTV")), 10);
    auto caption = Widgets::label(20, AgencyForm::kInk, eng::Align::Left, 300, 34, true);
    caption->setText(language.getData("303"));
    agree_->setLabel(caption);
    agree_->setPosition(kRegisterRulesX + 10, kRegisterCheckY);

    holder_ = AgencyForm::input(*this, kRegisterColumnX, kRegisterFirstY, kRegisterColumnW, language.getData("283"));
    number_ = AgencyForm::input(*this, kRegisterColumnX, kRegisterFirstY + kRegisterStep, kRegisterColumnW,
                                language.getData("137"));
    address_ = AgencyForm::input(*this, kRegisterColumnX, kRegisterFirstY + 2 * kRegisterStep, kRegisterColumnW,
                                 language.getData("277"));
    // The input gets what the column of 420 leaves once the captcha picture and its gap are taken
    // off, so the whole group keeps the column's right edge.
    captcha_ = AgencyForm::captcha(*this, kRegisterColumnX, kRegisterCaptchaY, "281",
                                   kRegisterColumnW - CaptchaField::kPictureW - CaptchaField::kGap);
    confirm_ = AgencyForm::confirm(*this, *captcha_, kRegisterColumnX + kRegisterColumnW / 2, kRegisterConfirmY,
                                   [this] { _clickXacNhan(); });
    // Above the rest, so that its list opens over the fields below.
    bank_ = addChild<BankPicker>(kRegisterColumnW, language.getData("146"));
    bank_->setPosition(kRegisterColumnX, kRegisterFirstY + 3 * kRegisterStep);
}

void DangKyDaiLy::_addToStage() { bank_->fillFromBanks(); }

void DangKyDaiLy::_clickXacNhan() {
    // The short circuit matters: the captcha is checked only after the four fields pass, so an
    // incomplete form never reaches checkAnswer. Either failure returns before anything is sent
    // and leaves the form open with its input.
    if (!FormCheck()
             .require(holder_->text(), "35")
             .require(number_->text(), "37")
             .require(address_->text(), "304")
             .require(bank_->selectedItem(), "305")
             .passes() ||
        !captcha_->checkAnswer())
        return;
    // The argument order differs from the order on screen: bank, number, holder, address, then the
    // captcha pair.
    ClientToServer::getInstall().senData(SendRegisterAgency::begin(bank_->selectedItem(), number_->text(),
                                                                   holder_->text(), address_->text(),
                                                                   captcha_->captchaId(), captcha_->answer()));
    dispatch(CLOSE);
}

} // namespace game
