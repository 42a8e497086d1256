/*
 * Builds two popups: a transfer form that validates its input and hands it on as an event, and a
 * static page of conditions. The form does not talk to the server itself; its confirm handler
 * pushes the texts to the event bus, so something must be listening there when it is pressed. The
 * page only lays out language text and has no handlers of its own.
 */
#include "game/view/giaodichkim/GiaoDichViz.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/MainData.h"
#include "game/view/dialog/CaptchaField.h"
#include "game/view/dialog/FormCheck.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/giaodichkim/AgencyForm.h"

namespace game {

namespace {
// Rows fall at y 100, 176 and 252. The note in the third row is 110 high and so ends at 362, which
// leaves 18 before the captcha at 380; a taller note or a wider step has to move the captcha and
// the button too.
constexpr float kTransferLabelX = 50, kTransferLabelW = 170, kTransferInputX = 230, kTransferInputW = 480,
                kTransferRowY = 100, kTransferRowStep = 76;
constexpr float kTransferNoteH = 110, kTransferCaptchaY = 380, kTransferConfirmY = 500;
constexpr float kTransferBodyW = 570, kTransferBodyH = 260;
} // namespace

GiaoDichViz::GiaoDichViz() {
    auto& language = ControllLanguage::getInstall();
    PopupFrame::build(*this, kWidth, kHeight, language.getMarkup("111"));
    AgencyForm::label(*this, kTransferLabelX, kTransferRowY, kTransferLabelW, language.getData("115"));
    recipient_ = AgencyForm::input(*this, kTransferInputX, kTransferRowY, kTransferInputW, language.getData("118"));
    AgencyForm::label(*this, kTransferLabelX, kTransferRowY + kTransferRowStep, kTransferLabelW,
                      language.getData("116"));
    amount_ = AgencyForm::input(*this, kTransferInputX, kTransferRowY + kTransferRowStep, kTransferInputW,
                                language.getData("119"));
    AgencyForm::label(*this, kTransferLabelX, kTransferRowY + 2 * kTransferRowStep, kTransferLabelW,
                      language.getData("117"));
    note_ = AgencyForm::input(*this, kTransferInputX, kTransferRowY + 2 * kTransferRowStep, kTransferInputW,
                              language.getData("120"));
    // The shared helper makes the same input for each row, so the note is switched to several
    // lines and given its own height afterwards.
    note_->setMultiline(true);
    note_->resize(kTransferInputW, kTransferNoteH);
    captcha_ = AgencyForm::captcha(*this, kTransferInputX, kTransferCaptchaY, "281",
                                   kTransferInputW - CaptchaField::kPictureW - CaptchaField::kGap);
    confirm_ = AgencyForm::confirm(*this, *captcha_, kWidth / 2, kTransferConfirmY, [this] { _clickXacNhan(); });
}

// The recipient and the amount must be filled in, the note may stay empty. The captcha is looked
// at only once both fields pass, and any failure leaves the form open with what was typed.
void GiaoDichViz::_clickXacNhan() {
    mainData.playSound("button_click");
    if (!FormCheck().require(recipient_->text(), "30").require(amount_->text(), "31").passes() ||
        !captcha_->checkAnswer())
        return;
    // The amount travels as text: it is neither parsed nor range-checked here, only required. The
    // push comes before the close, while the fields are still there to be read.
    EventGame::getInstall().PushEvent(EventGame::TransferMoney, {{"targetPlayerId", recipient_->text()},
                                                                 {"moneyAmount", amount_->text()},
                                                                 {"note", note_->text()},
                                                                 {"captchaId", captcha_->captchaId()},
                                                                 {"captchaDigits", captcha_->answer()}});
    dispatch(CLOSE);
}

DieuKienXacThuc::DieuKienXacThuc() {
    auto& language = ControllLanguage::getInstall();
    PopupFrame::build(*this, kWidth, kHeight, language.getMarkup("307"));
    // The text block is centred, (660 − 570) / 2 = 45 from the left, and runs from y 110 to 370
    // within the height of 420.
    auto body = ThemeGame::promptFactoryLoginLeftMultiLine(kTransferBodyW, kTransferBodyH);
    body->field().setFormat(
        ThemeGame::changeStyleText(AgencyForm::kInk, 22, "Arial", eng::Align::Left, eng::VAlign::Top));
    body->field().setLeading(12);
    // The text is set as markup, so tags in the language entry act as formatting instead of
    // showing as characters.
    body->setMarkup(language.getMarkup("114"));
    body->setPosition((kWidth - kTransferBodyW) / 2, 110);
    addChild(body);
}

} // namespace game
